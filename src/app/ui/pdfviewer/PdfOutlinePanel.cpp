/*
 * Turns nested outline entries into a tree of model rows and reports the page of the row that is
 * clicked or entered. Each row carries its page index as item data, so a model index is enough to
 * find the target. Clicks and both Enter keys meet in requestPageOf, which ignores rows that lead
 * nowhere.
 */
#include "ui/pdfviewer/PdfOutlinePanel.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/pdfviewer/PdfOutlineDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace {

// Goes depth first: a row gets its whole subtree before it joins the parent, which then owns it.
void addEntries(QStandardItem* parent, const std::vector<PdfOutlineEntry>& entries)
{
    for (const PdfOutlineEntry& entry : entries) {
        auto* row = new QStandardItem(entry.title);
        row->setEditable(false);
        row->setData(entry.pageIndex, PdfOutlinePanel::pageIndexRole);
        addEntries(row, entry.children);
        parent->appendRow(row);
    }
}

} // namespace

PdfOutlinePanel::PdfOutlinePanel(const QString& accessibleName, QWidget* parent)
    : QTreeView(parent)
    , m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setAccessibleName(accessibleName);
    header()->hide();
    // Holds because the delegate gives every row the same height; the view can then skip measuring
    // each one.
    setUniformRowHeights(true);
    setItemDelegate(new PdfOutlineDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setIndentation(18);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // The view fills the branch column of the current row with the highlight: the rows' own tint,
    // not the platform's selection colour.
    const ColorScheme& scheme = activeTheme().scheme;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, scheme.surface);
    colours.setColor(QPalette::Text, scheme.onSurface);
    colours.setColor(QPalette::Highlight, composited(withOpacity(scheme.primary, 0.10), scheme.surface));
    colours.setColor(QPalette::HighlightedText, scheme.onSurface);
    setPalette(colours);
    connect(this, &QTreeView::clicked, this, &PdfOutlinePanel::requestPageOf);
}

void PdfOutlinePanel::setOutline(const std::vector<PdfOutlineEntry>& outline)
{
    // Deletes the previous document's rows, so outlines replace each other rather than add up.
    m_model->clear();
    addEntries(m_model->invisibleRootItem(), outline);
    // Depth 0 opens the top-level entries only: their children show, deeper levels stay folded.
    expandToDepth(0);
}

void PdfOutlinePanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        requestPageOf(currentIndex());
        return;
    }
    QTreeView::keyPressEvent(event);
}

void PdfOutlinePanel::requestPageOf(const QModelIndex& index)
{
    // No current row gives -1, like an entry without a page. Index 0 is the first page and must
    // pass.
    const int pageIndex = index.isValid() ? index.data(pageIndexRole).toInt() : -1;
    if (pageIndex >= 0)
        Q_EMIT pageRequested(pageIndex);
}
