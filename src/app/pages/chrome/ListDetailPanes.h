#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/shell/AppRoute.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class AppRouter;
class QAbstractItemView;
class QWidget;

// A page whose job is a list and a detail shows both side by side on a window wide enough for
// two readable panes: the list keeps the left part, the detail of its current row fills the
// right. Below that width the list fills the view alone and opens its detail on the stack as
// before. The detail is the page its route's own builder makes, so both layouts show the same
// page with the same actions; only its back button goes, since there is nothing to go back to.
//
// Made by the family that registers the list page, as a child of that page; the list page itself
// knows nothing of it.
class ListDetailPanes : public QObject
{
    Q_OBJECT

public:
    // From this width of the list page on, the detail shows beside it.
    static constexpr int twoPaneWidth = 1400;
    // The share of the width the detail takes.
    static constexpr double detailShare = 0.45;

    // The detail route of what the list shows now (its current row), or none when it shows
    // nothing to detail. A list without one shows beside it only the routes it opens.
    using CurrentDetail = std::function<std::optional<AppRoute>()>;

    ListDetailPanes(QWidget& list, AppRouter& router, CurrentDetail currentDetail = {});
    ~ListDetailPanes() override;

    // The routes the list opens that show beside it, instead of on the stack, while both panes show.
    void showBeside(const RouteDefinition& route);
    // What the detail pane says while the list has no current row: a translation key and its icon.
    void setPlaceholder(const QString& messageKey, AppIcon icon);
    // Follows the current row of `view`; called again whenever the list makes a new view.
    void followView(QAbstractItemView* view);

    bool isSplit() const { return m_split; }
    // The detail page while both panes show, else null.
    QWidget* detail() const;
    // The route of the detail page, also while it is hidden; none before the first.
    const std::optional<AppRoute>& detailRoute() const { return m_route; }

public Q_SLOTS:
    // The list's current row may have changed: shows its detail when it is another one.
    void follow();
    // Makes the shown detail afresh because the data under it changed, unless the user is
    // working in it (its focus would be lost mid-typing).
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool take(const AppRoute& route);
    void showDetail(const std::optional<AppRoute>& route);
    void layOut();
    // Puts the list and the shown detail side by side.
    void place();
    void dropBackButtons();

    QWidget& m_list;
    AppRouter& m_router;
    CurrentDetail m_currentDetail;
    QList<RouteDefinition> m_beside;
    QString m_placeholderKey;
    AppIcon m_placeholderIcon {};
    std::optional<AppRoute> m_route;
    QPointer<QWidget> m_pane;
    QPointer<QWidget> m_divider;
    bool m_split = false;
};
