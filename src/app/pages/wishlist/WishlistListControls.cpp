/*
 * Builds a search field and two combo boxes from a query and turns each change in them into a
 * signal. The query is only read, once in the constructor and again in showQuery, which writes it
 * back into the widgets. Each combo entry carries its enum value as item data, so signals and
 * lookups go by that value and not by the entry's position. An event filter on the search field
 * gives the Down key a signal of its own.
 */
#include "pages/wishlist/WishlistListControls.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/shell/Translate.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int searchIconSize = 20;
constexpr int gap = 8;

// findData gives -1 when no entry holds `current`; std::max turns that into 0, so the box then
// shows its first entry and not a blank.
QComboBox* choice(const QString& name, const QList<std::pair<const char*, int>>& entries, int current)
{
    auto* box = new QComboBox;
    box->setAccessibleName(name);
    box->setToolTip(name);
    for (const auto& [key, value] : entries)
        box->addItem(l10n::tr(key), value);
    box->setCurrentIndex(std::max(0, box->findData(current)));
    return box;
}

} // namespace

WishlistListControls::WishlistListControls(const WishlistListQuery& query, QWidget* parent)
    : QWidget(parent)
    , m_search(new QLineEdit(query.search))
{
    using Sort = WishlistListQuery::Sort;
    using Show = WishlistListQuery::Show;
    m_search->setObjectName(QStringLiteral("wishlistSearch"));
    m_search->setPlaceholderText(l10n::tr("wishlistPageSearch"));
    m_search->setAccessibleName(l10n::tr("wishlistPageSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // The field's icon and its clear button are buttons for assistive tools too: each says what it is.
    QAction* searchIcon
        = m_search->addAction(IconFont::toQIcon(AppIcons::search, activeTheme().scheme.icon, searchIconSize),
            QLineEdit::LeadingPosition);
    searchIcon->setText(m_search->accessibleName());
    // Qt makes this action itself and it is found by its internal object name, so the lookup may
    // give null; the clear button then goes without the text.
    if (auto* clear = m_search->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(l10n::tr("wishlistItemSearchClear"));
    m_search->installEventFilter(this);
    m_sort = choice(l10n::tr("wishlistSortBy"),
        { { "wishlistSortDate", int(Sort::Date) }, { "wishlistSortName", int(Sort::Name) },
            { "wishlistSortState", int(Sort::State) } },
        int(query.sort));
    m_sort->setObjectName(QStringLiteral("wishlistSort"));
    m_show = choice(l10n::tr("wishlistShow"),
        { { "wishlistShowAll", int(Show::All) }, { "wishlistShowDrafts", int(Show::Drafts) },
            { "wishlistShowWaiting", int(Show::Waiting) }, { "wishlistShowSent", int(Show::Sent) } },
        int(query.show));
    m_show->setObjectName(QStringLiteral("wishlistShow"));

    // Connected after the text and both indexes are set, so building the controls from a query
    // emits none of these signals.
    connect(m_search, &QLineEdit::textChanged, this, &WishlistListControls::searchChanged);
    connect(m_sort, &QComboBox::currentIndexChanged, this,
        [this] { Q_EMIT sortChosen(Sort(m_sort->currentData().toInt())); });
    connect(m_show, &QComboBox::currentIndexChanged, this,
        [this] { Q_EMIT showChosen(Show(m_show->currentData().toInt())); });

    // The combo boxes were made without a parent; adding them to this layout makes the widget
    // their owner.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    layout->addWidget(m_search, 1);
    layout->addWidget(m_sort);
    layout->addWidget(m_show);
}

// Setting a value that differs emits the same signal as a choice by the user. A receiver that
// already holds the query must ignore equal values, as WishlistListFilter's setters do.
void WishlistListControls::showQuery(const WishlistListQuery& query)
{
    m_search->setText(query.search);
    m_sort->setCurrentIndex(std::max(0, m_sort->findData(int(query.sort))));
    m_show->setCurrentIndex(std::max(0, m_show->findData(int(query.show))));
}

bool WishlistListControls::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the key press, so the line edit does not handle Down as well.
    if (watched == m_search && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        Q_EMIT downPressed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
