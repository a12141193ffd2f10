#pragma once

#include <QList>
#include <QString>

class QLocale;
class TranslationTable;

// The client's three translation tables and their place in Qt's text lookup.
//
// The lookup asks the locale's language table first, then English, then answers the key itself.
// Qt asks the most recently installed translator first and qtTrId() answers the id when no
// translator holds it, so installing English first and the locale's table on top is that
// lookup exactly.
class AppLocalization
{
public:
    struct LocaleTable
    {
        QString localeKey; // a bare language code: "en", "it", "fr"
        const TranslationTable* table = nullptr;
    };

    // "en" to English, "it" to Italian, "fr" to French, in this order. Each table is built at its
    // first use; every call answers the same tables.
    const QList<LocaleTable>& keys() const;

    // The table registered under the locale's language, or none for a language without one.
    const TranslationTable* tableFor(const QLocale& locale) const;

    // Makes `locale` the language of every text looked up from now on, replacing the tables an
    // earlier call installed. Qt then sends LanguageChange to every widget.
    void install(const QLocale& locale) const;

    static constexpr const char* fallbackLocaleKey = "en";
};
