/*
 * Splits a wide list widget in two by reserving its right contents margin and placing the detail
 * page over that space by hand. An event filter passes each resize of the list to layOut, which
 * turns the split on or off. While it is on, a row change (follow) or a route offered by the
 * router (take) ends in showDetail, which swaps the pane and has place set the geometry. m_route
 * outlives the pane, so the last detail can be built again after a narrow phase.
 */
#include "pages/chrome/ListDetailPanes.h"

#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageLayout.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppIconButton.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QTimer>
#include <cmath>

ListDetailPanes::ListDetailPanes(QWidget& list, AppRouter& router, CurrentDetail currentDetail)
    : QObject(&list)
    , m_list(list)
    , m_router(router)
    , m_currentDetail(std::move(currentDetail))
{
    setObjectName(QStringLiteral("listDetailPanes"));
    m_list.installEventFilter(this);
    m_router.setBesideHandler(&m_list, [this](const AppRoute& route) { return take(route); });
    layOut();
}

ListDetailPanes::~ListDetailPanes()
{
    // The registered lambda holds this, so an empty handler replaces it before the object goes.
    m_router.setBesideHandler(&m_list, {});
}

void ListDetailPanes::showBeside(const RouteDefinition& route)
{
    m_beside.append(route);
}

void ListDetailPanes::setPlaceholder(const QString& messageKey, AppIcon icon)
{
    m_placeholderKey = messageKey;
    m_placeholderIcon = icon;
}

void ListDetailPanes::followView(QAbstractItemView* view)
{
    // Call it once the view has its model: the connections go to the objects held now, and
    // QAbstractItemView::setModel brings a new selection model. UniqueConnection keeps a repeated
    // call from connecting twice.
    if (!view)
        return;
    if (QItemSelectionModel* selection = view->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this, &ListDetailPanes::follow,
            Qt::UniqueConnection);
    // A model reset clears the current index without emitting currentChanged, so the model is
    // followed too.
    if (QAbstractItemModel* rows = view->model()) {
        connect(rows, &QAbstractItemModel::modelReset, this, &ListDetailPanes::follow, Qt::UniqueConnection);
        connect(
            rows, &QAbstractItemModel::rowsInserted, this, &ListDetailPanes::follow, Qt::UniqueConnection);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, &ListDetailPanes::follow, Qt::UniqueConnection);
    }
    follow();
}

QWidget* ListDetailPanes::detail() const
{
    return m_split ? m_pane.data() : nullptr;
}

void ListDetailPanes::follow()
{
    if (!m_split || !m_currentDetail)
        return;
    const std::optional<AppRoute> current = m_currentDetail();
    // An equal route is not enough: after a narrow phase m_route is kept while m_pane is null, and
    // the page has to be built again.
    if (m_pane && current == m_route)
        return;
    showDetail(current);
}

void ListDetailPanes::refresh()
{
    // Queued, so a burst of changes (a quantity typed digit by digit) makes one new page.
    QTimer::singleShot(0, this, [this] {
        const QWidget* focused = QApplication::focusWidget();
        // Checked when the queued call runs, as the pane may be gone by then. A placeholder has no
        // route and is left as it is.
        if (!m_route || !m_pane || (focused && m_pane->isAncestorOf(focused)))
            return;
        showDetail(m_route);
    });
}

bool ListDetailPanes::take(const AppRoute& route)
{
    if (!m_split || !m_beside.contains(route.definition()))
        return false;
    // The route becomes m_route, so the next follow that finds another current route replaces it.
    showDetail(route);
    return true;
}

void ListDetailPanes::showDetail(const std::optional<AppRoute>& route)
{
    QWidget* previous = m_pane;
    m_route = route;
    QWidget* pane = route ? m_router.buildPage(*route)
                          : new AppEmptyState(l10n::tr(m_placeholderKey), m_placeholderIcon);
    pane->setObjectName(pane->objectName().isEmpty() ? QStringLiteral("detailPane") : pane->objectName());
    pane->setParent(&m_list);
    pane->installEventFilter(this);
    m_pane = pane;
    if (previous) {
        previous->hide();
        previous->deleteLater();
    }
    dropBackButtons();
    place();
}

void ListDetailPanes::layOut()
{
    if (m_list.width() < twoPaneWidth) {
        // One pane: the list as it always was, and no detail page made for nothing.
        m_split = false;
        m_list.setContentsMargins(0, 0, 0, 0);
        if (m_pane) {
            m_pane->hide();
            m_pane->deleteLater();
            // Cleared at once, because deleteLater leaves the QPointer set until the event loop
            // runs.
            m_pane = nullptr;
        }
        if (m_divider)
            m_divider->hide();
        return;
    }
    if (!m_split) {
        // Set first, since follow does nothing while it is false. Without a CurrentDetail follow
        // builds no pane, and the last route or the placeholder fills it.
        m_split = true;
        follow();
        if (!m_pane)
            showDetail(m_route);
        return;
    }
    place();
}

void ListDetailPanes::place()
{
    // At a width of 1400 the detail gets 630 and the list 770: the divider sits at x 770 and the
    // pane takes 629 pixels from 771.
    const int detailWidth = int(std::lround(m_list.width() * detailShare));
    const int listWidth = m_list.width() - detailWidth;
    m_list.setContentsMargins(0, 0, detailWidth, 0);
    if (!m_divider) {
        QFrame* line = PageLayout::divider();
        line->setObjectName(QStringLiteral("paneDivider"));
        line->setParent(&m_list);
        m_divider = line;
    }
    m_divider->setGeometry(listWidth, 0, 1, m_list.height());
    m_pane->setGeometry(listWidth + 1, 0, detailWidth - 1, m_list.height());
    m_pane->show();
    m_pane->raise();
    m_divider->show();
    m_divider->raise();
}

void ListDetailPanes::dropBackButtons()
{
    if (!m_pane)
        return;
    for (AppTopBar* bar : m_pane->findChildren<AppTopBar*>())
        if (AppIconButton* back = bar->backButton())
            back->hide();
}

bool ListDetailPanes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_list && event->type() == QEvent::Resize)
        layOut();
    else if (watched == m_pane && event->type() == QEvent::ChildAdded)
        // A page builds its content again once loaded or in a new language: a new top bar.
        QTimer::singleShot(0, this, &ListDetailPanes::dropBackButtons);
    else if (watched == &m_list && event->type() == QEvent::LanguageChange && m_pane && !m_route)
        QTimer::singleShot(0, this, [this] {
            // Asked again because a route may have been shown since the event, and the placeholder
            // must not replace it.
            if (!m_route)
                showDetail(std::nullopt);
        });
    return QObject::eventFilter(watched, event);
}
