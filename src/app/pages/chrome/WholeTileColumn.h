#pragma once

#include "ui/kit/CardGridDelegate.h"

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps a card grid's column exactly as wide as the whole tiles its rule fits into the room the
// column's holder gives, up to `maxWidth`: the holder centres that column, so the page's one left
// edge (its title aligns to the column) is the first tile's, and the top bar's actions end where
// the last tile of a row ends. `reserved` is what the grid itself takes beside its tiles (a list
// view's scroll bar).
class WholeTileColumn : public QObject
{
    Q_OBJECT

public:
    WholeTileColumn(QWidget& holder, QWidget& grid, const CardGridDelegate& rule, int maxWidth, int reserved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QWidget& m_holder;
    QPointer<QWidget> m_grid;
    CardGridDelegate m_rule;
    int m_maxWidth;
    int m_reserved;
};
