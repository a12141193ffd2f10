#pragma once

#include "ui/shell/AppRoute.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RouterView;
class QWidget;

// What one entry of the navigation stack is.
enum class StackEntryKind {
    Page, // a route's page or a plain page, filling the view
    Dialog, // a modal dialog over the entries below it
    Sheet, // a modal bottom sheet over the entries below it
};

struct BottomSheetOptions
{
    // Whether a click outside the sheet, dragging it down or Escape closes it.
    bool dismissible = true;
};

// How the view frames a modal entry of the stack.
struct ModalFrameOptions
{
    // Whether a click outside the panel, dragging a sheet down or Escape closes the entry.
    bool dismissible = true;
    // A dialog that fills the view over an almost black barrier (a picture viewer) instead of a
    // dialog card at its preferred size.
    bool fullScreen = false;
};

// Builds the page of a route from the route's argument record. The router owns the page.
using PageBuilder = std::function<QWidget*(const AppRoute& route)>;

// The registered routes and the one navigation stack of the client.
//
// The router knows no page of its own: each page family registers its routes with their page
// builders (registerRoute) and whoever registers the pages names the first one (setInitialRoute).
//
// Pages, dialogs and bottom sheets are all entries of the same stack, so pop() always closes
// whatever is on top, a progress dialog included. Once it holds a page the stack never becomes
// empty again: the initial route's page is pushed when the view attaches, a pop never removes the
// last entry, and a replaceStack() pushes its page before it removes the others.
//
// A move that opens an entry answers a QFuture that finishes when the entry leaves the stack
// (popped, or removed by replaceStack()/popToRoot()); `co_await` it to wait, or drop it.
// The router owns every widget it shows and deletes it when its entry leaves.
class AppRouter : public QObject
{
    Q_OBJECT

public:
    explicit AppRouter(QObject* parent = nullptr);
    ~AppRouter() override;

    // The router whose view shows `widget` (a page, or anything inside one). Asking for a widget
    // outside every router view is a programming error.
    static AppRouter& of(const QWidget* widget);

    // Makes the router know `route` and `builder` build its page. A route without a builder, and
    // a route never registered, shows a stand-in page that says there is nothing to show yet.
    // Routes that are never opened register without a builder. Registering a route again replaces
    // its builder (tests put their own in place of a family's). A definition whose text already
    // names a route of another kind is a programming error: it is logged and refused (false).
    bool registerRoute(const RouteDefinition& route, PageBuilder builder = {});
    // The registered routes, in the order they were first registered.
    QList<RouteDefinition> routes() const { return m_routes; }
    // The registered route whose text is `text`, or none.
    std::optional<RouteDefinition> findRoute(QStringView text) const;
    // Whether a page builder is registered for `route`.
    bool buildsPage(const RouteDefinition& route) const;
    // A new page of `route`, made by its builder (the stand-in page without one), owned by the
    // caller: for a page shown inside another rather than on the stack.
    QWidget* buildPage(const AppRoute& route) const;

    // What a page that shows some of the pages it opens beside itself (a list and its detail on
    // a wide window) does with a route pushed while it is on top: it answers true for a route it
    // took, and the router then pushes nothing. An empty handler removes the page's.
    using BesideHandler = std::function<bool(const AppRoute& route)>;
    void setBesideHandler(const QWidget* page, BesideHandler handler);

    // The route whose page the view shows when it attaches to an empty stack. Without one the
    // stack stays empty until the first push (benchmarks open only the page they measure).
    void setInitialRoute(const RouteDefinition& route) { m_initialRoute = route; }
    std::optional<RouteDefinition> initialRoute() const { return m_initialRoute; }

    // Puts the route's page on top.
    QFuture<void> push(const AppRoute& route);
    // Pushes the route's page, then removes every other entry: the new page is the only one.
    QFuture<void> replaceStack(const AppRoute& route);
    // Removes the top entry and shows the one below. The last entry stays: answers false then.
    bool pop();
    // Removes every entry above the first one.
    void popToRoot();
    // Puts a page that has no route on top, with the standard page transition.
    QFuture<void> pushPage(QWidget* page);
    // Shows `content` in a modal sheet over the current entries, 80 % of the view's height.
    QFuture<void> showBottomSheet(QWidget* content, BottomSheetOptions options = {});
    // Shows `content` as a modal dialog; a click outside it does not close it.
    QFuture<void> showDialog(QWidget* content);
    // Shows `content` as a modal dialog that fills the view over a barrier of black at 90 %.
    // Neither a click nor Escape closes it: the content offers its own close control.
    QFuture<void> showFullScreenDialog(QWidget* content);

    struct EntryInfo
    {
        StackEntryKind kind;
        std::optional<AppRoute> route; // none for plain pages, dialogs and sheets
        QWidget* content; // the page, or the dialog's or sheet's content
    };
    // The stack from bottom to top.
    QList<EntryInfo> stack() const;
    int depth() const { return static_cast<int>(m_stack.size()); }
    // The content of the top entry.
    QWidget* top() const;

Q_SIGNALS:
    // The stack changed: an entry was added or removed.
    void stackChanged();

private:
    friend class RouterView;
    struct Entry;

    void attach(RouterView* view);
    void detach(RouterView* view);
    // The view asks to close the entry shown by `frame` (a click outside a dismissible sheet, a
    // drag, Escape). Only the top entry closes.
    void dismiss(QWidget* frame);

    QFuture<void> open(
        StackEntryKind kind, std::optional<AppRoute> route, QWidget* content, ModalFrameOptions options);
    void removeEntries(size_t first, size_t last);
    void dropVanishedEntries(QObject* gone);
    QList<QWidget*> frames() const;

    QPointer<RouterView> m_view;
    QList<RouteDefinition> m_routes;
    QHash<QString, PageBuilder> m_builders; // by route text; empty for routes without a page
    std::optional<RouteDefinition> m_initialRoute;
    QHash<const QWidget*, BesideHandler> m_besideHandlers;
    std::vector<std::unique_ptr<Entry>> m_stack;
};
