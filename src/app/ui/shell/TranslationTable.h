#pragma once

#include <QString>
#include <memory>

class QTranslator;

// One language's texts, keyed by translation key (the message ids of the l10n/*.ts files). A
// table is loaded once from the module's resources and never changes afterwards.
class TranslationTable
{
public:
    // Loads ":/i18n/veltra_<languageCode>.qm". A table that is not built into the module is a
    // build fault; the table then holds no text.
    explicit TranslationTable(const QString& languageCode);
    ~TranslationTable();
    TranslationTable(const TranslationTable&) = delete;
    TranslationTable& operator=(const TranslationTable&) = delete;

    const QString& languageCode() const { return m_languageCode; }

    bool contains(const QString& key) const;
    // The key's text, or a null string when the table does not hold the key.
    QString text(const QString& key) const;

    // The Qt translator that carries this table into the application's lookup.
    QTranslator& translator() const { return *m_translator; }

private:
    QString m_languageCode;
    std::unique_ptr<QTranslator> m_translator;
};
