/*
 * Lists keyboard shortcuts in a dialog as a two-column tree, one top-level item per section with
 * its shortcuts beneath. The constructor builds the whole tree from the sections passed in, and
 * nothing here changes it later. The button and Escape both run the stored callback; the dialog
 * does not close itself.
 */
#include "ui/kit/ShortcutOverview.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ThemedLabel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int listHeight = 360;

// The returned item has no owner until the caller adds it to the tree; the rows belong to it
// through their constructor.
QTreeWidgetItem* sectionItem(const ShortcutOverviewSection& section)
{
    auto* item = new QTreeWidgetItem({ section.title });
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    item->setFirstColumnSpanned(true);
    for (const ShortcutOverviewRow& row : section.rows) {
        auto* child = new QTreeWidgetItem(item, { row.action, row.keys });
        // A screen reader reads a row by its first column; the keys belong to what it says.
        child->setData(0, Qt::AccessibleTextRole, QStringLiteral("%1, %2").arg(row.action, row.keys));
    }
    return item;
}

} // namespace

ShortcutOverview::ShortcutOverview(const QString& title, const QString& closeLabel,
    const QList<ShortcutOverviewSection>& sections, std::function<void()> onClose, QWidget* parent)
    : DialogCard(parent)
    , m_onClose(std::move(onClose))
    , m_list(new QTreeWidget(this))
{
    const VeltraTheme& theme = activeTheme();
    setObjectName(QStringLiteral("shortcutOverview"));
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.dialog.padding);
    layout->addWidget(new ThemedLabel(title, theme.dialog.title, this));

    m_list->setObjectName(QStringLiteral("shortcutList"));
    m_list->setAccessibleName(title);
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setMinimumHeight(listHeight);
    for (const ShortcutOverviewSection& section : sections)
        m_list->addTopLevelItem(sectionItem(section));
    // Runs after the sections are added because it opens only existing items, and the user cannot
    // open one with expanding switched off.
    m_list->expandAll();
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // A tree's header stretches its last section by default, which would override ResizeToContents
    // for the keys column.
    m_list->header()->setStretchLastSection(false);
    // Keyboard movement starts from the first section; an empty list has no item to make current.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    layout->addWidget(m_list, 1);

    auto* close = new QPushButton(closeLabel, this);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(closeLabel);
    close->setProperty("veltraRole", QStringLiteral("text"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, [this] { m_onClose(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    setFocusProxy(m_list);
}

void ShortcutOverview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Accepted before the callback runs, so neither the event nor the dialog is used here
        // after it.
        event->accept();
        m_onClose();
        return;
    }
    DialogCard::keyPressEvent(event);
}
