/*
 * Builds a sheet around a list view and reports the position of the picked entry. ChoiceModel
 * serves the texts together with the check state, for the delegate to draw and for accessibility
 * tools to read. Clicks and activations both end in choose(), which emits the choice and then pops
 * the sheet from the router; the close button pops it without emitting.
 */
#include "pages/items/ItemChoiceSheet.h"

#include "pages/chrome/PageLayout.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppModalHeader.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/TextListDelegate.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

constexpr int sheetPadding = 8;
constexpr qreal panelRadius = 28;

// The entries with the check mark, and the accessible text that tells which one is current.
class ChoiceModel : public QStringListModel
{
public:
    ChoiceModel(const QStringList& entries, std::optional<int> checked, QObject* parent)
        : QStringListModel(entries, parent)
        , m_checked(checked)
    { }

    // The string list has no value of its own for the check and accessibility roles, so both are
    // answered here. With "Red" and "Blue" and checked 1, the accessible texts are "Red" and "Blue
    // ✓". Without a checked entry every row reports false.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const bool checked = m_checked && index.row() == *m_checked;
        if (role == TextListDelegate::CheckedRole)
            return checked;
        if (role == Qt::AccessibleTextRole)
            return checked ? QStringListModel::data(index, Qt::DisplayRole).toString() + QStringLiteral(" ✓")
                           : QStringListModel::data(index, Qt::DisplayRole);
        return QStringListModel::data(index, role);
    }

    // Leaves out the editing and drag-and-drop flags that a string list model gives its entries by
    // default.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    std::optional<int> m_checked;
};

} // namespace

ItemChoiceSheet::ItemChoiceSheet(
    const QString& title, const QStringList& entries, std::optional<int> checked, QWidget* parent)
    : QWidget(parent)
    , m_list(new QListView)
{
    setObjectName(QStringLiteral("itemChoiceSheet"));
    m_list->setObjectName(QStringLiteral("choiceList"));
    m_list->setAccessibleName(title);
    // The view takes ownership of neither its model nor its delegate, so both get the list as
    // parent and are deleted with it.
    m_list->setModel(new ChoiceModel(entries, checked, m_list));
    m_list->setItemDelegate(new TextListDelegate(m_list));
    // The view measures one entry and uses that size for the rest, so the entries must all be
    // equally high.
    m_list->setUniformItemSizes(true);
    // Without tracking, the view gets mouse moves only while a button is pressed, and entries
    // could not react to hovering.
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Must come after setModel(), which replaces the selection model and so drops the current
    // index. Arrow keys then start from the checked entry.
    if (checked)
        m_list->setCurrentIndex(m_list->model()->index(*checked, 0));
    connect(m_list, &QListView::clicked, this, &ItemChoiceSheet::choose);
    connect(m_list, &QListView::activated, this, &ItemChoiceSheet::choose);

    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = PageLayout::tightColumn(this);
    auto* closeButton
        = new AppIconButton(AppIcons::close, l10n::tr("close"), [this] { AppRouter::of(this).pop(); });
    closeButton->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(new AppModalHeader(title, closeButton));
    auto* panel = new AppSurfaceCard(m_list, QMargins(0, sheetPadding, 0, sheetPadding), panelRadius);
    panel->setMargin(QMargins(16, 0, 16, 16));
    layout->addWidget(panel, 1);
    // Focus given to the sheet goes on to the list, so the keyboard works there at once.
    setFocusProxy(m_list);
}

void ItemChoiceSheet::choose(const QModelIndex& index)
{
    // A click may also activate the entry: the sheet closes once.
    if (!index.isValid() || m_closing)
        return;
    // Set before the signal, so that a second call arriving while receivers run is already turned
    // away.
    m_closing = true;
    // The row equals the position in the entries passed to the constructor. Emitting comes before
    // the pop, so receivers run while the sheet is still up.
    Q_EMIT chosen(index.row());
    AppRouter::of(this).pop();
}
