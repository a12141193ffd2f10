#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// The keys of a shortcut as the platform writes them ("Ctrl+N", "⌘N"), alternatives joined the
// way menus join them.
QString shortcutKeysText(const QList<QKeySequence>& keys);
// The tooltip of a control that a shortcut also triggers: its text, then the keys in brackets, so
// the pointer user learns the shortcut where the action is.
QString textWithShortcut(const QString& text, const QList<QKeySequence>& keys);
