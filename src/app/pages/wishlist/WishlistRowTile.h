#pragma once

#include <QWidget>

class QAbstractButton;
struct WishlistItemModel;

// One row of a wishlist's rows on the chart and in the chart detail sheet: a leading control
// (the camera button of a custom row) or an empty space as wide as one, the item's name over its
// code, and the trailing controls. The row takes the keyboard focus itself, so that
// WishlistRowList can move it from row to row; Enter on the row focuses its entry control (the
// quantity field), and + or - (main keys or keypad) press its more or less button from the row or
// from any control in it.
class WishlistRowTile : public QWidget
{
    Q_OBJECT

public:
    // The controls the keys reach; any of them may be null.
    struct Keys
    {
        QWidget* entry = nullptr;
        QAbstractButton* less = nullptr;
        QAbstractButton* more = nullptr;
    };

    // `leading` may be null; the row takes over both controls.
    WishlistRowTile(const WishlistItemModel& row, QWidget* leading, QWidget* trailing, Keys keys,
        QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Keys m_keys;
};
