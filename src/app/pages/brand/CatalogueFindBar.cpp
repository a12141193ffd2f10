/*
 * Joins a text field to a filtered list of finds. Each edit goes to the model as a query, and the
 * first match becomes the current row. Enter in the field, a click or an activation in the list
 * all end in choose(), which closes the bar and then announces the find. The bar starts hidden and
 * keeps its text between openings.
 */
#include "pages/brand/CatalogueFindBar.h"

#include "pages/brand/CatalogueFindModel.h"
#include "ui/shell/Translate.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace {

constexpr int listHeight = 220;

} // namespace

CatalogueFindBar::CatalogueFindBar(CatalogueFinds finds, QWidget* parent)
    : QWidget(parent)
    , m_model(new CatalogueFindModel(std::move(finds), this))
    , m_field(new QLineEdit)
    , m_list(new QListView)
{
    m_field->setObjectName(QStringLiteral("catalogueFindField"));
    m_field->setClearButtonEnabled(true);
    // The filter sees key presses before the field does, which lets Enter and Down act on the list
    // while the user is typing.
    m_field->installEventFilter(this);
    m_list->setObjectName(QStringLiteral("catalogueFindList"));
    m_list->setModel(m_model);
    // Lets the view measure one row instead of all of them, which matters with tens of thousands
    // of finds. It holds only while every row has the same number of lines.
    m_list->setUniformItemSizes(true);
    m_list->setFixedHeight(listHeight);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(m_field);
    layout->addWidget(m_list);

    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model->setQuery(text);
        // The model's reset drops the current row, so it is set again. With no match, index(0) is
        // invalid and nothing is highlighted.
        m_list->setCurrentIndex(m_model->index(0));
    });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) { choose(index.row()); });
    hide();
}

void CatalogueFindBar::retranslate()
{
    m_field->setPlaceholderText(l10n::tr("catalogueFind"));
    m_field->setAccessibleName(l10n::tr("catalogueFind"));
    // The field's clear button is a button for assistive tools too, named by its action.
    if (auto* clear = m_field->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(l10n::tr("wishlistItemSearchClear"));
    m_list->setAccessibleName(l10n::tr("catalogueFinds"));
}

void CatalogueFindBar::open()
{
    show();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void CatalogueFindBar::close()
{
    // isHidden() tells whether the bar itself was hidden, whatever its parents' state, so closed()
    // is emitted once per opening.
    if (isHidden())
        return;
    hide();
    Q_EMIT closed();
}

bool CatalogueFindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != m_field)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Without a highlighted row this falls back to row 0; if the list is empty, choose() finds
        // nothing and the bar stays open.
        choose(m_list->currentIndex().isValid() ? m_list->currentIndex().row() : 0);
        return true;
    }
    if (key->key() == Qt::Key_Down && m_model->rowCount() > 0) {
        m_list->setFocus(Qt::TabFocusReason);
        if (!m_list->currentIndex().isValid())
            m_list->setCurrentIndex(m_model->index(0));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CatalogueFindBar::choose(int row)
{
    if (std::shared_ptr<ItemPdfModel> find = m_model->findAt(row)) {
        // Receivers get closed() before findChosen(), and the local shared pointer keeps the find
        // alive in between.
        close();
        Q_EMIT findChosen(std::move(find));
    }
}
