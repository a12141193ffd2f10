#pragma once

#include <QKeySequence>
#include <QList>
#include <QStringView>
#include <functional>

class QShortcut;
class QWidget;

// The client's keyboard shortcuts, in one table: the keys of each, what it does and the pages it
// works on. The pages install them from here, their tooltips show them from here and the
// shortcuts overview lists them from here, so a shortcut added to the table is discoverable at
// once. A page family adding a shortcut adds its value and its row.
enum class AppShortcut {
    Overview,
    Back,
    Close,
    Find,
    Refresh,
    NewWishlist,
    Complete,
    Save,
    SearchEverywhere,
    GoToPage,
};

struct AppShortcutEntry
{
    AppShortcut shortcut;
    QList<QKeySequence> keys;
    // Translation keys: what the shortcut does, and the pages it works on (empty: everywhere).
    QStringView actionKey;
    QList<QStringView> pageKeys;
};

namespace AppShortcuts {

// Every shortcut, in the order the overview lists them.
const QList<AppShortcutEntry>& table();
const AppShortcutEntry& entry(AppShortcut shortcut);
QList<QKeySequence> keys(AppShortcut shortcut);
// `text` followed by the shortcut's keys in the platform's words, for a tooltip.
QString tooltip(const QString& text, AppShortcut shortcut);
// Makes `shortcut` call `action` while the focus is anywhere inside `owner`.
QShortcut* install(QWidget* owner, AppShortcut shortcut, std::function<void()> action);

} // namespace AppShortcuts
