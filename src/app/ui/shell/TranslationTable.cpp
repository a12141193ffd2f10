/*
 * Loads one language's message table into a translator it owns and answers key lookups from that
 * translator directly, so they do not depend on which translators the application has installed.
 */
#include "ui/shell/TranslationTable.h"

#include "core/LogCategories.h"

#include <QTranslator>

TranslationTable::TranslationTable(const QString& languageCode)
    : m_languageCode(languageCode)
    , m_translator(std::make_unique<QTranslator>())
{
    const QString file = QStringLiteral(":/i18n/veltra_%1.qm").arg(languageCode);
    if (!m_translator->load(file))
        qCCritical(lcUi) << "Translation table missing from the module:" << file;
}

// Defined here because deleting the QTranslator needs its full type, which the header only
// forward-declares.
TranslationTable::~TranslationTable() = default;

bool TranslationTable::contains(const QString& key) const
{
    return !text(key).isNull();
}

QString TranslationTable::text(const QString& key) const
{
    // Id-based tables have no context: the key is the whole lookup.
    return m_translator->translate(nullptr, key.toUtf8().constData());
}
