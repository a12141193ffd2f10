#pragma once

#include <QAccessible>
#include <QModelIndex>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QAbstractItemView;

// What assistive tools may do with the rows of an item view, as the pointer and the keyboard do:
// Qt offers a row only a "toggle" action, which selects it and opens nothing. Installed on a
// view, it makes the view's rows list items whose press action does what Return does, and gives
// each row the controls it paints (a minus, a quantity, a plus) as child controls of their own.
class AccessibleRowActions : public QObject
{
    Q_OBJECT

public:
    // One control painted on a row.
    struct Control
    {
        // QAccessible::Button (pressed) or QAccessible::SpinBox (a whole number, set by value).
        QAccessible::Role role = QAccessible::Button;
        QString name;
        // Where it lies, in the view's viewport.
        QRect rect;
        int value = 0;
    };

    struct Handlers
    {
        // What Return on the row does.
        std::function<void(const QModelIndex& index)> activate;
        // The controls of a row, in Tab order; none when absent.
        std::function<std::vector<Control>(const QModelIndex& index)> controls;
        // A press of a row's button, by its place in controls().
        std::function<void(const QModelIndex& index, int control)> press;
        // A value set on a row's number control.
        std::function<void(const QModelIndex& index, int control, int value)> setValue;
    };

    // Gives `view`'s rows these actions (the view owns them); the first call lets Qt make the
    // interfaces of every view that has them.
    static void install(QAbstractItemView* view, Handlers handlers);
    // The actions installed on `view`, if any.
    static AccessibleRowActions* of(const QObject* view);

    const Handlers& handlers() const { return m_handlers; }
    // Runs an assistive tool's request; a failure is logged, since no exception may reach Qt.
    void run(const std::function<void()>& request) const;

private:
    AccessibleRowActions(QAbstractItemView* view, Handlers handlers);

    Handlers m_handlers;
};
