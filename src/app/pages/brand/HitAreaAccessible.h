#pragma once

#include "pages/brand/HitAreaHover.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <vector>

// What assistive tools see of the marked codes of a shown catalogue page, which are painted on the
// page and are no widgets: the hit-area overlay (HitAreaHover) is a group named for them, with one
// push button per area on screen. A button is named by the item's code and name, lies where the
// area shows and its press action clicks the area, as a mouse click on the code does. The buttons
// follow the page, the zoom and the indexing; one that went out of view stops being valid.
class HitAreaAccessible : public QAccessibleWidget
{
public:
    explicit HitAreaAccessible(HitAreaHover* hover);
    ~HitAreaAccessible() override;

    // Lets Qt make this interface for every HitAreaHover; the first call installs it.
    static void installFactory();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    struct CodeButton
    {
        HitAreaHover::AreaKey key;
        QAccessible::Id id;
    };

    HitAreaHover* hover() const;
    // Brings the buttons in line with the areas on screen: those still shown keep their interface,
    // so an assistive tool's reference to them stays good.
    void updateButtons() const;

    mutable std::vector<CodeButton> m_buttons;
};
