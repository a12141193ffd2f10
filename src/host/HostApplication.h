#pragma once

#include <QApplication>
#include <functional>

// The application object of the host. An exception that escapes whatever handles an event would
// end the process; here it is the last line of defence instead: the event counts as unhandled,
// the failure is written to the console as one line and handed to the failure handler (the
// module's, which tells the user), and the event loop goes on.
class HostApplication : public QApplication
{
public:
    using FailureHandler = std::function<void()>;

    HostApplication(int& argc, char** argv);

    void setFailureHandler(FailureHandler handler) { m_failureHandler = std::move(handler); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void reportUnhandled(const char* description) const;

    FailureHandler m_failureHandler;
};
