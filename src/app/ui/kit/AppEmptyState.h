#pragma once

#include "ui/kit/AppIcon.h"

#include <QWidget>

class ThemedLabel;

// Stands in for an empty list: centred, at most 360 wide, a surface panel with the icon in a
// soft square above the message.
class AppEmptyState : public QWidget
{
    Q_OBJECT

public:
    AppEmptyState(const QString& message, AppIcon icon, QWidget* parent = nullptr);

    ThemedLabel* messageLabel() const { return m_message; }

private:
    ThemedLabel* m_message;
};
