#pragma once

#include "ui/kit/ShortcutOverview.h"

#include <QList>

class QWidget;

// The shortcuts overview of the client, drawn from the shortcut table in the current language.
namespace ShortcutOverviewDialog {

// The table's shortcuts by page: first those that work everywhere, then each page in the order
// the table first names it.
QList<ShortcutOverviewSection> sections();
// Shows the overview as a dialog of the router holding `context`, unless one is already open.
void open(QWidget* context);
// Makes the overview's keys (F1, Ctrl+/) open it from anywhere in the window of `view`, a widget
// shown by the router.
void install(QWidget* view);

} // namespace ShortcutOverviewDialog
