#pragma once

#include <QWidget>

class ThemedLabel;

// The title bar of a modal sheet: a surface panel with the `leading` button, the title in
// terracotta taking the free width, and the `trailing` button or an equal empty space, so the
// title never runs to the edge.
class AppModalHeader : public QWidget
{
    Q_OBJECT

public:
    AppModalHeader(
        const QString& title, QWidget* leading, QWidget* trailing = nullptr, QWidget* parent = nullptr);

    ThemedLabel* titleLabel() const { return m_title; }

private:
    ThemedLabel* m_title;
};
