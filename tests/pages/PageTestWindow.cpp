/*
 * Builds the client's root view over a router of its own and drives it with simulated mouse and
 * key events. Widgets are looked up by object name inside the router's top entry, while the waits
 * poll the router's stack and the view's transition with the event loop running. Services are
 * taken from the locator once, during construction, so they have to be registered before a window
 * is made.
 */
#include "PageTestWindow.h"

#include "content/PageServices.h"
#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "core/ServiceLocator.h"
#include "main/PageRegistration.h"
#include "repository/Repository.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/kit/SnackBar.h"
#include "ui/shell/App.h"
#include "ui/shell/RouterView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Upper limit for one wait, in milliseconds. A wait ends as soon as its condition holds, so only a
// failing one takes the full 30 seconds.
constexpr int patienceMs = 30'000;
} // namespace

PageTestWindow::PageTestWindow(const QLocale& locale)
    : m_systemLocale(std::make_shared<QLocale>(locale))
    , m_window(std::make_unique<QWidget>())
    , m_router(std::make_unique<AppRouter>())
{
    // The pages are plugged in through the client's one list of families before the view
    // attaches, so the first page is the real splash.
    const ServiceLocator& locator = ServiceLocator::instance();
    registerPages(*m_router,
        PageServices { .repository = locator.get<Repository>(),
            .wishlists = locator.get<WishlistBook>(),
            .outbox = locator.get<WishlistOutbox>() });
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The callback shares ownership of the locale and dereferences it at each call, so a later
    // changeSystemLocale() is seen without rebuilding the app.
    auto* app = new App(
        *m_router, [systemLocale = m_systemLocale] { return *systemLocale; }, m_window.get());
    m_view = app->routerView();
    layout->addWidget(app);
    m_window->resize(1000, 700);
    m_window->show();
    m_window->activateWindow();
    // Focus and key input depend on an active window. A timeout is only logged, and the test goes
    // on.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("The test window did not become active");
}

// The window and its pages go before the router that listed them.
PageTestWindow::~PageTestWindow()
{
    // Members are destroyed in reverse order of declaration, which would take m_router before
    // m_window. The explicit reset lets the widgets go while the router they refer to still
    // exists.
    m_window.reset();
}

// The value is replaced before the event goes out, because handlers read it through the app's
// callback. sendEvent() delivers synchronously, so the event can live on the stack.
void PageTestWindow::changeSystemLocale(const QLocale& locale)
{
    *m_systemLocale = locale;
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

QString PageTestWindow::topName() const
{
    const QList<AppRouter::EntryInfo> stack = m_router->stack();
    if (stack.isEmpty())
        return {};
    const AppRouter::EntryInfo& top = stack.constLast();
    if (top.route)
        return top.route->text();
    if (top.kind == StackEntryKind::Page)
        return QStringLiteral("page");
    return top.kind == StackEntryKind::Dialog ? QStringLiteral("dialog") : QStringLiteral("sheet");
}

bool PageTestWindow::waitForOnlyPage(const RouteDefinition& route)
{
    return QTest::qWaitFor(
        [&] {
            const QList<AppRouter::EntryInfo> stack = m_router->stack();
            return stack.size() == 1 && stack.constFirst().route
                && stack.constFirst().route->definition() == route && m_view->runningTransition() == nullptr;
        },
        patienceMs);
}

bool PageTestWindow::waitForTransitions() const
{
    return QTest::qWaitFor([this] { return m_view->runningTransition() == nullptr; }, patienceMs);
}

// The pointer is looked up again at each poll. A dialog that is on top but not yet visible when
// time runs out also gives null.
QuestionDialog* PageTestWindow::waitForDialog()
{
    QuestionDialog* dialog = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            dialog = qobject_cast<QuestionDialog*>(m_router->top());
            return dialog && dialog->isVisible();
        },
        patienceMs);
    return shown ? dialog : nullptr;
}

bool PageTestWindow::pressDialogButton(QuestionDialog* dialog, const QString& caption)
{
    for (QPushButton* button : dialog->buttons()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

AppFormField* PageTestWindow::field(const QString& objectName) const
{
    return find<AppFormField>(objectName);
}

// A missing field is recorded as a test failure naming the field and the top entry, and control
// then returns to the caller.
void PageTestWindow::type(const QString& fieldName, const QString& text)
{
    AppFormField* target = field(fieldName);
    if (!target) {
        QTest::qFail(
            qPrintable(QStringLiteral("no field %1 on %2").arg(fieldName, topName())), __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(target->editor(), Qt::LeftButton);
    QTest::keyClicks(target->editor(), text);
}

void PageTestWindow::click(const QString& objectName)
{
    auto* control = find<QWidget>(objectName);
    if (!control) {
        QTest::qFail(
            qPrintable(QStringLiteral("no control %1 on %2").arg(objectName, topName())), __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

QString PageTestWindow::snackBarText() const
{
    SnackBar* snackBar = m_window->findChild<SnackBar*>();
    return snackBar && snackBar->isPresenting() ? snackBar->message() : QString();
}
