#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/kit/PressableSurface.h"

// One destination of the bottom navigation: its icon above its label, the selected one on the
// selection pill and in brand terracotta. It is a checkable button, checked while selected, so
// assistive tools read which tab is current; their toggle action chooses it as a click does.
class NavigationDestination : public PressableSurface
{
    Q_OBJECT

public:
    NavigationDestination(AppIcon icon, const QString& label, bool selected, std::function<void()> onChosen,
        QWidget* parent = nullptr);

    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click chooses the destination without checking it: the page changes the selection.
    void nextCheckState() override { }

private:
    AppIcon m_icon;
    bool m_selected;
};
