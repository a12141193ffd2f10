#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out in rows that wrap when the width runs out, each row centred, with the
// same spacing between widgets and between rows. Widgets keep their preferred size.
class CentredWrapLayout : public QLayout
{
public:
    explicit CentredWrapLayout(int spacing, QWidget* parent = nullptr);
    ~CentredWrapLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items inside `area` (only measures when `apply` is false); answers the height used.
    int arrange(const QRect& area, bool apply) const;

    QList<QLayoutItem*> m_items;
    int m_gap;
};
