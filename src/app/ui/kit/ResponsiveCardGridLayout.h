#pragma once

#include "ui/kit/CardGridDelegate.h"

#include <QLayout>
#include <QList>

// A layout that places its widgets by a CardGridDelegate: the columns follow the available
// width, and the height follows the columns (height-for-width), so it scrolls well.
class ResponsiveCardGridLayout : public QLayout
{
    Q_OBJECT

public:
    explicit ResponsiveCardGridLayout(const CardGridDelegate& delegate, QWidget* parent = nullptr);
    ~ResponsiveCardGridLayout() override;

    void setDelegate(const CardGridDelegate& delegate);
    const CardGridDelegate& delegate() const { return m_delegate; }
    // The geometry the tiles currently have.
    CardGridGeometry currentGeometry() const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override;

private:
    CardGridDelegate m_delegate;
    QList<QLayoutItem*> m_items;
};
