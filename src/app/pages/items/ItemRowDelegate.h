#pragma once

#include <QStyledItemDelegate>
#include <functional>

class QuantityController;

// Draws a row of the item list: the item code (small, one line) above the item name (one line,
// elided, whole in the tool tip), and at the end the quantity box: a red minus, the quantity in an outlined
// field and a green plus, as the quantity steppers of the other wishlist pages look. Every row has the same
// height, so that a list of a hundred thousand rows lays out at once.
//
// The quantity of one row at a time is edited in a real quantity field, the view's editor, placed
// over the painted one.
class ItemRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum class Part { None, Minus, Quantity, Plus };
    // The looks of a whole row: the current row (after a click or a key) and the row under the
    // mouse are tinted lightly, so that every text and icon of the row stays legible.
    enum class RowState { Rest, Hovered, Current };

    struct Hooks
    {
        // The part of a row under the mouse (None for other rows): drawn with the hover look.
        std::function<Part(const QModelIndex& index)> hoveredPart;
        // The text state the editor of a row shows and edits (made when the row has none).
        std::function<QuantityController*(const QModelIndex& index)> textStateOf;
        // Every edit in the editor, with the new text.
        std::function<void(const QModelIndex& index, const QString& text)> quantityTyped;
    };

    explicit ItemRowDelegate(Hooks hooks, QObject* parent = nullptr);

    // The height of every row.
    static int rowHeight();
    // Where a row in `rowRect` draws each part of its quantity box.
    static QRect partArea(const QRect& rowRect, Part part);
    static Part partAt(const QRect& rowRect, const QPoint& position);
    // The tint a row in `state` lays over the surface it lies on (transparent at rest).
    static QColor stateTint(RowState state);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The whole name of a row whose name is elided.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintTexts(QPainter& painter, const QModelIndex& index, const QRect& textArea) const;
    void paintQuantityBox(QPainter& painter, const QModelIndex& index, const QRect& rowRect) const;

    Hooks m_hooks;
};
