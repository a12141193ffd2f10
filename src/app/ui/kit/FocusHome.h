#pragma once

#include <Qt>

class QWidget;

// Where the keyboard focus goes when a page or a part of one arrives: the first control that Tab
// reaches inside it. Bars around the content (the top bar, the tab bar) mark themselves as
// passed over, so the focus lands on what the page is for rather than on its back button.
namespace FocusHome {

// Marks `bar` and everything in it as passed over by firstTabStop.
void passOver(QWidget* bar);
// Marks a bar's control (the back button) as the home only when the bars hold no other: on a
// page without content, its own actions come first.
void lastResort(QWidget* control);
// Whether `widget` lies in a bar inside `container` that firstTabStop passes over.
bool isPassedOver(const QWidget* widget, const QWidget* container);
// The first shown, enabled control inside `container` that takes Tab focus, in Tab order;
// null when there is none.
QWidget* firstTabStop(const QWidget* container);
// Puts the focus on firstTabStop(container); answers whether there was one.
bool focusFirstTabStop(const QWidget* container, Qt::FocusReason reason = Qt::OtherFocusReason);

} // namespace FocusHome
