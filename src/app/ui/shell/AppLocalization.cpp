/*
 * Holds one set of tables for the whole process, finds a locale's table by its language code and
 * swaps the installed translators to match. The tables are built once and not copied, since Qt
 * keeps pointers to their translators.
 */
#include "ui/shell/AppLocalization.h"

#include "ui/shell/TranslationTable.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

struct Tables
{
    TranslationTable english { QStringLiteral("en") };
    TranslationTable italian { QStringLiteral("it") };
    TranslationTable french { QStringLiteral("fr") };
    QList<AppLocalization::LocaleTable> byLocale {
        { QStringLiteral("en"), &english },
        { QStringLiteral("it"), &italian },
        { QStringLiteral("fr"), &french },
    };
};

const Tables& tables()
{
    static const Tables instance;
    return instance;
}

} // namespace

const QList<AppLocalization::LocaleTable>& AppLocalization::keys() const
{
    return tables().byLocale;
}

const TranslationTable* AppLocalization::tableFor(const QLocale& locale) const
{
    // QLocale already maps legacy codes ("iw", "in", ...) to their current form. No table is
    // registered under a language and country, so the language alone decides.
    const QString language = QLocale::languageToCode(locale.language());
    for (const LocaleTable& entry : keys()) {
        if (entry.localeKey == language)
            return entry.table;
    }
    return nullptr;
}

void AppLocalization::install(const QLocale& locale) const
{
    // Takes out all the tables, since the previous choice is not recorded; removing a translator
    // that is not installed does nothing.
    for (const LocaleTable& entry : keys())
        QCoreApplication::removeTranslator(&entry.table->translator());

    const TranslationTable* fallback = tableFor(QLocale(QLatin1String(fallbackLocaleKey)));
    QCoreApplication::installTranslator(&fallback->translator());
    // For "it", Italian goes on top of English; for "en" or a language without a table, English
    // stays alone.
    if (const TranslationTable* table = tableFor(locale); table && table != fallback)
        QCoreApplication::installTranslator(&table->translator());
}
