#include "pages/chrome/Page.h"

#include "core/ErrorDescription.h"
#include "core/LogCategories.h"
#include "pages/chrome/PageLayout.h"
#include "server/ErrorManagement.h"
#include "ui/kit/FocusHome.h"
#include "ui/kit/SnackBar.h"
#include "ui/shell/Translate.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

Page::Page(QWidget* parent)
    : QWidget(parent)
    , m_layout(PageLayout::tightColumn(this))
{ }

QString Page::errorText(const QString& key)
{
    return key.isEmpty() ? QString() : l10n::tr(key);
}

bool Page::runReportingFailure(QWidget* context, const std::function<void()>& change)
{
    try {
        change();
        return true;
    } catch (...) {
        showSnackBar(context, errorManagement(std::current_exception()));
        return false;
    }
}

QString Page::failureText(std::exception_ptr failure)
{
    const QString text = errorManagement(std::move(failure));
    return text.isEmpty() ? SnackBar::emptyMessageText.toString() : text;
}

std::function<void(std::exception_ptr failure)> Page::failureReport(QWidget* context)
{
    return [shownIn = QPointer(context)](std::exception_ptr failure) {
        if (shownIn)
            showSnackBar(shownIn, errorManagement(failure));
        else
            qCWarning(lcStore) << "A change made on a page that has gone failed:" << describeError(failure);
    };
}

namespace {

// An operation without a result, as one that answers that it ended, so both kinds share one runner.
QCoro::Task<bool> answeringItEnded(QCoro::Task<> operation)
{
    co_await std::move(operation);
    co_return true;
}

} // namespace

QCoro::Task<bool> Page::runOperation(QCoro::Task<> operation, FailureHandler onFailure)
{
    const std::optional<bool> ended
        = co_await runOperation(answeringItEnded(std::move(operation)), std::move(onFailure));
    co_return ended.has_value();
}

void Page::operationFailed(std::exception_ptr error, const FailureHandler& onFailure)
{
    setLoading(false);
    if (!onFailure || onFailure(error))
        showSnackBar(this, errorManagement(error));
}

void Page::rebuild()
{
    QWidget* previous = m_content;
    // A rebuild (the end of loading, a language change) must not drop the focus of the page the
    // user is on: it goes to the control of the same name, or to the page's first control.
    QWidget* focused = QApplication::focusWidget();
    const bool holdsFocus = previous && isVisible()
        && (!focused || focused == this || previous->isAncestorOf(focused) || focused->isAncestorOf(this));
    // A bar's control that held the focus only because the content had none yet (while loading)
    // gives it up to the content's first control once there is one.
    const bool heldForLackOfContent = focused && previous && FocusHome::isPassedOver(focused, previous)
        && FocusHome::firstTabStop(previous) == focused;
    const QString focusedName
        = focused && previous && previous->isAncestorOf(focused) && !heldForLackOfContent
        ? focused->objectName()
        : QString();
    m_builtLanguage = QLocale().name();
    m_content = build();
    m_layout->addWidget(m_content);
    // A layout would only show it from the event loop; the page shows it in the same frame.
    m_content->show();
    if (holdsFocus) {
        auto* same = focusedName.isEmpty() ? nullptr : m_content->findChild<QWidget*>(focusedName);
        if (same && same->isVisible() && same->isEnabled() && (same->focusPolicy() & Qt::TabFocus))
            same->setFocus(Qt::OtherFocusReason);
        else
            FocusHome::focusFirstTabStop(this);
    }
    if (previous) {
        // Qt is still handing the language change to the page's children: the old content
        // leaves the tree now and is deleted once that is over.
        previous->hide();
        previous->setParent(nullptr);
        previous->deleteLater();
    }
}

void Page::changeEvent(QEvent* event)
{
    // Qt also reports a language change when the same tables are installed again (the root view
    // installs them once the first page exists); only a new language needs a new build.
    if (event->type() == QEvent::LanguageChange && m_content && QLocale().name() != m_builtLanguage) {
        keepState();
        rebuild();
    }
    QWidget::changeEvent(event);
}

void Page::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_firstFrameScheduled)
        return;
    m_firstFrameScheduled = true;
    // Queued, so the page is drawn before its own work starts.
    QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
}
