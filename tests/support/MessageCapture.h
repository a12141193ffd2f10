#pragma once

#include <QStringList>
#include <mutex>

class QLoggingCategory;

// Collects every message logged through Qt while it exists, with the client's own debug
// categories ("veltra.*") switched on whatever the environment says, and passes each message on
// to the handler installed before. One capture at a time.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList messages() const;
    // The captured messages of one category, for example "veltra.session".
    QStringList messagesOf(const char* category) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void enableClientDebug(QLoggingCategory* category);

    mutable std::mutex m_mutex;
    QStringList m_messages;
    QStringList m_categories;
    QtMessageHandler m_previousHandler = nullptr;
    void (*m_previousFilter)(QLoggingCategory*) = nullptr;
};
