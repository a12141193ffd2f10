/*
 * Keeps pages, dialogs and sheets on one stack and mirrors each change to the attached view.
 * Openings go through open(), which needs that view and ties a promise to the new entry.
 * Deliberate closings go through removeEntries(), while widgets destroyed elsewhere arrive at
 * dropVanishedEntries() through their destroyed signal. All three finish by handing the view the
 * frames that remain and emitting stackChanged(), so listeners find the stack already up to date.
 */
#include "ui/shell/AppRouter.h"

#include "core/LogCategories.h"
#include "ui/shell/MissingPage.h"
#include "ui/shell/ModalOverlay.h"
#include "ui/shell/RouterView.h"

#include <QPromise>
#include <QWidget>
#include <algorithm>

// One stack entry. Both widget pointers are guarded because either widget can be destroyed from
// outside; `route` is empty for anything opened without one.
struct AppRouter::Entry
{
    StackEntryKind kind;
    std::optional<AppRoute> route;
    QPointer<QWidget> content;
    QPointer<QWidget> frame;
    QPromise<void> completion;
};

namespace {

// The answer for a navigation that opened no entry: whoever awaits it continues instead of waiting
// for a removal that never comes.
QFuture<void> finishedFuture()
{
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

// An entry without a route gets the standard transition, as does any route that is not a tab.
PageTransition::Style transitionOf(const std::optional<AppRoute>& route)
{
    return route && route->kind() == RouteKind::Tab ? PageTransition::Style::Fade
                                                    : PageTransition::Style::Standard;
}

} // namespace

AppRouter::AppRouter(QObject* parent)
    : QObject(parent)
{ }

// Entries still on the stack finish their futures as their promises go.
AppRouter::~AppRouter() = default;

// The walk starts at the widget itself and follows its parents, so a page not yet placed in a view
// ends in qFatal(), which aborts the program.
AppRouter& AppRouter::of(const QWidget* widget)
{
    for (const QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (const auto* view = qobject_cast<const RouterView*>(ancestor))
            return view->router();
    }
    qFatal("AppRouter::of: the widget is not shown by a router view");
}

bool AppRouter::registerRoute(const RouteDefinition& route, PageBuilder builder)
{
    // Builders are stored by name, so a second definition under a known name would take over the
    // first one's page. The whole definition is compared; an equal one passes and only its builder
    // is replaced.
    const std::optional<RouteDefinition> known = findRoute(route.name());
    if (known && *known != route) {
        qCCritical(lcUi) << "Two routes are named" << route.name() << "; the second was not registered";
        return false;
    }
    Q_ASSERT_X(!builder || route.kind != RouteKind::NeverOpened, "AppRouter::registerRoute",
        "this route is never opened and builds no page");
    if (!known)
        m_routes.append(route);
    // A never-opened route is stored with an empty builder even where the assertion is compiled
    // out, so buildsPage() answers false for it.
    m_builders.insert(
        route.name(), route.kind == RouteKind::NeverOpened ? PageBuilder() : std::move(builder));
    return true;
}

std::optional<RouteDefinition> AppRouter::findRoute(QStringView text) const
{
    for (const RouteDefinition& route : m_routes) {
        if (text == route.name())
            return route;
    }
    return std::nullopt;
}

bool AppRouter::buildsPage(const RouteDefinition& route) const
{
    const auto builder = m_builders.constFind(route.name());
    // The last comparison rejects a definition that merely shares its name with a registered one.
    return builder != m_builders.cend() && *builder && findRoute(route.name()) == route;
}

QFuture<void> AppRouter::push(const AppRoute& route)
{
    if (route.kind() == RouteKind::NeverOpened) {
        Q_ASSERT_X(
            false, "AppRouter::push", "this route is never opened; its page is shown without the router");
        qCCritical(lcUi) << "Navigation to a route that is never opened was ignored:" << route.text();
        return finishedFuture();
    }
    // The handler is looked up by the top entry's content, so a dialog over the page suspends it.
    // It runs before buildPage(), so a route it takes never has a page built here.
    const auto beside = m_besideHandlers.constFind(top());
    if (beside != m_besideHandlers.cend() && (*beside)(route))
        return finishedFuture();
    return open(StackEntryKind::Page, route, buildPage(route), {});
}

QFuture<void> AppRouter::replaceStack(const AppRoute& route)
{
    // With three entries, `below` is 3 and a push makes four; removing indices 0 to 2 leaves the
    // new page alone. If the push opened nothing, the size is unchanged and the old stack stays.
    const size_t below = m_stack.size();
    QFuture<void> future = push(route);
    if (m_stack.size() > below)
        removeEntries(0, below);
    return future;
}

bool AppRouter::pop()
{
    if (m_stack.size() <= 1)
        return false;
    removeEntries(m_stack.size() - 1, m_stack.size());
    return true;
}

void AppRouter::popToRoot()
{
    if (m_stack.size() > 1)
        removeEntries(1, m_stack.size());
}

QFuture<void> AppRouter::pushPage(QWidget* page)
{
    // Without a route there is no handler to ask and no builder to run; the router takes over
    // `page` as it is.
    return open(StackEntryKind::Page, std::nullopt, page, {});
}

QFuture<void> AppRouter::showBottomSheet(QWidget* content, BottomSheetOptions options)
{
    return open(StackEntryKind::Sheet, std::nullopt, content, { .dismissible = options.dismissible });
}

QFuture<void> AppRouter::showDialog(QWidget* content)
{
    return open(StackEntryKind::Dialog, std::nullopt, content, { .dismissible = false });
}

QFuture<void> AppRouter::showFullScreenDialog(QWidget* content)
{
    return open(StackEntryKind::Dialog, std::nullopt, content, { .dismissible = false, .fullScreen = true });
}

QList<AppRouter::EntryInfo> AppRouter::stack() const
{
    QList<EntryInfo> entries;
    for (const auto& entry : m_stack)
        entries.append({ entry->kind, entry->route, entry->content });
    return entries;
}

QWidget* AppRouter::top() const
{
    return m_stack.empty() ? nullptr : m_stack.back()->content.data();
}

void AppRouter::attach(RouterView* view)
{
    Q_ASSERT_X(!m_view, "AppRouter::attach", "a router is shown by one view");
    // Set before the push below, since open() refuses to work without a view.
    m_view = view;
    if (m_stack.empty() && m_initialRoute)
        push(AppRoute(*m_initialRoute));
}

void AppRouter::detach(RouterView* view)
{
    // A view that is no longer the attached one must not clear its successor.
    if (m_view == view)
        m_view = nullptr;
}

void AppRouter::dismiss(QWidget* frame)
{
    // The size check also protects back() on an empty stack. A request from a covered frame is
    // ignored.
    if (m_stack.size() > 1 && m_stack.back()->frame == frame)
        pop();
}

void AppRouter::setBesideHandler(const QWidget* page, BesideHandler handler)
{
    if (handler)
        m_besideHandlers.insert(page, std::move(handler));
    else
        m_besideHandlers.remove(page);
}

QWidget* AppRouter::buildPage(const AppRoute& route) const
{
    if (!buildsPage(route.definition()))
        return new MissingPage(route);
    QWidget* page = m_builders.value(route.text())(route);
    // A name chosen by the builder is kept; otherwise the page can be found by its route's text.
    if (page->objectName().isEmpty())
        page->setObjectName(route.text());
    return page;
}

QFuture<void> AppRouter::open(
    StackEntryKind kind, std::optional<AppRoute> route, QWidget* content, ModalFrameOptions options)
{
    Q_ASSERT_X(content, "AppRouter::open", "nothing to show");
    if (!m_view) {
        Q_ASSERT_X(false, "AppRouter::open", "the router has no view to show pages in");
        qCCritical(lcUi) << "Navigation before the root view exists was ignored";
        // The router owns `content` from the call on, so it is deleted even when it cannot be
        // shown.
        delete content;
        return finishedFuture();
    }

    // Taken before the new frame exists, so the enter transition starts from what was on screen.
    const QPixmap before = kind == StackEntryKind::Page ? m_view->snapshot() : QPixmap();
    auto entry = std::make_unique<Entry>();
    entry->kind = kind;
    entry->route = std::move(route);
    entry->content = content;
    entry->frame = m_view->frameFor(kind, content, options);
    entry->completion.start();
    QFuture<void> future = entry->completion.future();
    connect(entry->frame, &QObject::destroyed, this, &AppRouter::dropVanishedEntries);
    connect(content, &QObject::destroyed, this, &AppRouter::dropVanishedEntries);
    if (auto* overlay = qobject_cast<ModalOverlay*>(entry->frame.data())) {
        connect(overlay, &ModalOverlay::dismissRequested, this, [this, overlay] { dismiss(overlay); });
    }
    // Read from the entry because `route` was moved into it, and before the entry itself moves
    // onto the stack.
    const PageTransition::Style style = transitionOf(entry->route);
    m_stack.push_back(std::move(entry));

    m_view->arrange(frames());
    if (kind == StackEntryKind::Page)
        m_view->playEnter(before, content, style);
    Q_EMIT stackChanged();
    return future;
}

// Removes the half-open range from `first` up to but not including `last`. The stack must not be
// empty, as its top is read first. Only a page leaving from the top plays an exit; in
// replaceStack() the new page is on top, so its enter transition is left alone.
void AppRouter::removeEntries(size_t first, size_t last)
{
    const bool topLeaves = last == m_stack.size();
    const Entry& top = *m_stack.back();
    const bool animateExit = topLeaves && top.kind == StackEntryKind::Page && m_view;
    const QPixmap outgoing = animateExit ? m_view->snapshot() : QPixmap();
    const PageTransition::Style style = transitionOf(top.route);

    // The entries leave the stack before any promise finishes, so a continuation started by
    // finish() already sees the shortened stack.
    std::vector<std::unique_ptr<Entry>> leaving(
        std::make_move_iterator(m_stack.begin() + first), std::make_move_iterator(m_stack.begin() + last));
    m_stack.erase(m_stack.begin() + first, m_stack.begin() + last);
    for (const auto& entry : leaving) {
        if (entry->content)
            disconnect(entry->content, nullptr, this, nullptr);
        // Disconnected first, or the later deletion would call dropVanishedEntries() for an entry
        // already handled.
        if (entry->frame) {
            disconnect(entry->frame, nullptr, this, nullptr);
            entry->frame->hide();
            entry->frame->deleteLater();
        }
        entry->completion.finish();
    }

    if (m_view) {
        m_view->arrange(frames());
        if (animateExit)
            m_view->playExit(outgoing, style);
    }
    Q_EMIT stackChanged();
}

void AppRouter::dropVanishedEntries(QObject* gone)
{
    // A page or content deleted by someone else than the router (a page closed itself, the
    // window went away): its entry leaves the stack, and an overlay left empty goes with it.
    // A widget announces its end while pointers to it still answer it, hence the comparison.
    const auto vanished = [gone](const auto& entry) {
        return !entry->content || !entry->frame || entry->content == gone || entry->frame == gone;
    };
    for (const auto& entry : m_stack) {
        if (!vanished(entry))
            continue;
        // The widget being destroyed must not be scheduled for deletion again.
        if (entry->frame && entry->frame != gone)
            entry->frame->deleteLater();
        // Finished explicitly, because a promise destroyed unfinished marks its future as
        // cancelled.
        entry->completion.finish();
    }
    std::erase_if(m_stack, vanished);
    if (m_view)
        m_view->arrange(frames());
    Q_EMIT stackChanged();
}

QList<QWidget*> AppRouter::frames() const
{
    QList<QWidget*> frames;
    for (const auto& entry : m_stack) {
        // A frame destroyed from outside can still have its entry on the stack for a moment.
        if (entry->frame)
            frames.append(entry->frame);
    }
    return frames;
}
