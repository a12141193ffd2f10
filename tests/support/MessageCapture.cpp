/*
 * Hooks into Qt's message handler and category filter, which are process-wide, and puts the
 * earlier ones back on destruction. Qt takes plain functions there, so the static functions reach
 * the live object through activeCapture and the earlier filter through previousFilter.
 */
#include "MessageCapture.h"

#include <QLoggingCategory>

namespace {

MessageCapture* activeCapture = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;

} // namespace

MessageCapture::MessageCapture()
{
    Q_ASSERT_X(!activeCapture, "MessageCapture", "only one capture at a time");
    activeCapture = this;
    m_previousHandler = qInstallMessageHandler(&MessageCapture::handle);
    // QT_LOGGING_RULES outranks QLoggingCategory::setFilterRules, so switch the categories on here.
    previousFilter = QLoggingCategory::installFilter(&MessageCapture::enableClientDebug);
    m_previousFilter = previousFilter;
}

MessageCapture::~MessageCapture()
{
    QLoggingCategory::installFilter(m_previousFilter);
    qInstallMessageHandler(m_previousHandler);
    activeCapture = nullptr;
}

QStringList MessageCapture::messages() const
{
    const std::lock_guard lock(m_mutex);
    return m_messages;
}

QStringList MessageCapture::messagesOf(const char* category) const
{
    const std::lock_guard lock(m_mutex);
    QStringList found;
    // Both lists grow together under the lock, so index i in one belongs to index i in the other.
    for (qsizetype i = 0; i < m_messages.size(); ++i) {
        if (m_categories.at(i) == QLatin1String(category))
            found.append(m_messages.at(i));
    }
    return found;
}

void MessageCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageCapture* capture = activeCapture;
    if (!capture)
        return;
    {
        const std::lock_guard lock(capture->m_mutex);
        capture->m_messages.append(message);
        capture->m_categories.append(QString::fromUtf8(context.category ? context.category : "default"));
    }
    // Passed on after the lock is released, so a slow handler does not hold up readers of the
    // lists.
    if (capture->m_previousHandler)
        capture->m_previousHandler(type, context, message);
}

void MessageCapture::enableClientDebug(QLoggingCategory* category)
{
    // The earlier filter goes first: it decides for the other categories, while "veltra." debug
    // output is switched on after it.
    if (previousFilter)
        previousFilter(category);
    if (QLatin1String(category->categoryName()).startsWith(QLatin1String("veltra.")))
        category->setEnabled(QtDebugMsg, true);
}
