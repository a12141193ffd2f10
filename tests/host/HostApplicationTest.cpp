// The host's last line of defence: an exception that escapes an event handler stops that event
// only. The process lives on, the handler that tells the user runs once per failure, and the
// events after it are delivered as before.
#include "HostApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <stdexcept>

namespace {

// Throws from its event handler for the events it is told to fail on.
class FailingReceiver : public QObject
{
public:
    enum Failure { None, StandardError, AnythingElse };

    Failure failure = None;
    int handled = 0;

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        switch (failure) {
        case StandardError:
            throw std::runtime_error("the store is full");
        case AnythingElse:
            throw 42;
        case None:
            break;
        }
        ++handled;
        return true;
    }
};

} // namespace

class HostApplicationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapedFailureIsReportedAndTheLoopGoesOn_data();
    void escapedFailureIsReportedAndTheLoopGoesOn();
    void failureWithoutHandlerIsOnlyStopped();
};

void HostApplicationTest::escapedFailureIsReportedAndTheLoopGoesOn_data()
{
    QTest::addColumn<int>("failure");
    QTest::newRow("a standard exception") << int(FailingReceiver::StandardError);
    QTest::newRow("an exception of any other type") << int(FailingReceiver::AnythingElse);
}

void HostApplicationTest::escapedFailureIsReportedAndTheLoopGoesOn()
{
    QFETCH(int, failure);
    auto& application = static_cast<HostApplication&>(*QCoreApplication::instance());
    int told = 0;
    application.setFailureHandler([&told] { ++told; });

    FailingReceiver receiver;
    receiver.failure = FailingReceiver::Failure(failure);
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(told, 1);
    QCOMPARE(receiver.handled, 0);

    receiver.failure = FailingReceiver::None;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(receiver.handled, 1);
    QCOMPARE(told, 1);
    application.setFailureHandler({});
}

void HostApplicationTest::failureWithoutHandlerIsOnlyStopped()
{
    FailingReceiver receiver;
    receiver.failure = FailingReceiver::StandardError;
    QEvent event(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&receiver, &event), false);
}

int main(int argc, char** argv)
{
    HostApplication application(argc, argv);
    HostApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HostApplicationTest.moc"
