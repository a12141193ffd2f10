/*
 * Presents an item view to assistive tools as a list, its rows and the controls painted on them.
 * install() attaches the handlers to the view as a child object and registers a factory, through
 * which Qt obtains a RowListAccessible for such a view. List and rows make their children on
 * demand, register them with Qt and keep the ids, so repeated questions reach the same interface.
 * Rows and controls store no content: they ask the model or the handlers each time, and requests
 * travel back through run().
 */
#include "ui/kit/AccessibleRowActions.h"

#include "core/LogCategories.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>
#include <exception>
#include <limits>
#include <map>
#include <optional>

namespace {

const QString actionsName = QStringLiteral("accessibleRowActions");

// The parts every interface below a view shares: the view, and the row it stands for.
class RowPart : public QAccessibleInterface
{
public:
    RowPart(QAbstractItemView* view, const QModelIndex& index)
        : m_view(view)
        , m_index(index)
    { }

    // Three things can end a row's interface: the view is destroyed, the item leaves the model, or
    // the view no longer has its actions object. Methods that use the handlers check this first.
    bool isValid() const override { return m_view && m_index.isValid() && AccessibleRowActions::of(m_view); }
    // No QObject stands behind a row or a control, so these interfaces are known to Qt only by the
    // id they get on registration.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    void setText(QAccessible::Text, const QString&) override { }

protected:
    QRect globalRect(const QRect& inViewport) const
    {
        if (!isValid())
            return {};
        return QRect(m_view->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
    }
    bool isShown() const
    {
        // Only the row's rectangle is tested, so a control counts as shown as soon as a part of
        // its row lies in the viewport.
        return isValid() && m_view->isVisible()
            && m_view->visualRect(m_index).intersects(m_view->viewport()->rect());
    }
    const AccessibleRowActions::Handlers& handlers() const
    {
        // Dereferences the result of of() unchecked: call it only after isValid() has answered
        // true.
        return AccessibleRowActions::of(m_view)->handlers();
    }
    void run(const std::function<void()>& request) const
    {
        if (isValid())
            AccessibleRowActions::of(m_view)->run(request);
    }

    QPointer<QAbstractItemView> m_view;
    // Follows its item when rows move: after an insertion above, an interface made for row 3
    // stands for row 4. It turns invalid when the item is removed.
    QPersistentModelIndex m_index;
};

// One painted control of a row: a button to press or a number to set.
class RowControlAccessible : public RowPart,
                             public QAccessibleActionInterface,
                             public QAccessibleValueInterface
{
public:
    RowControlAccessible(QAbstractItemView* view, const QModelIndex& index, int control)
        : RowPart(view, index)
        , m_control(control)
    { }

    // A control can vanish while its row stays, when the handler returns a shorter list than
    // before.
    bool isValid() const override { return RowPart::isValid() && control().has_value(); }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override
    {
        const auto shown = control();
        // A control that is gone still needs some role, and Button is the default of Control as
        // well.
        return shown ? shown->role : QAccessible::Button;
    }
    QString text(QAccessible::Text t) const override
    {
        const auto shown = control();
        if (!shown)
            return {};
        if (t == QAccessible::Name)
            return shown->name;
        // Only a number control has a value to read out; a button answers with its name alone.
        if (t == QAccessible::Value && shown->role == QAccessible::SpinBox)
            return QString::number(shown->value);
        return {};
    }
    QRect rect() const override
    {
        const auto shown = control();
        return shown ? globalRect(shown->rect) : QRect();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !isShown();
        state.offscreen = state.invisible;
        state.editable = role() == QAccessible::SpinBox;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The role decides which interface is offered: a button can be pressed but has no value, a
        // spin box has a value but no press action. The role is looked up on each call, so the
        // answer follows the handler's current list.
        if (type == QAccessible::ActionInterface && role() == QAccessible::Button)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::ValueInterface && role() == QAccessible::SpinBox)
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction() || !isValid() || !handlers().press)
            return;
        // A click on a row's control makes the row the current one.
        m_view->setCurrentIndex(m_index);
        // The handler learns which control was pressed from its place in the list, so the order
        // returned by controls() must agree with what press() expects.
        run([this] { handlers().press(m_index, m_control); });
    }

    QVariant currentValue() const override
    {
        const auto shown = control();
        return shown ? QVariant(shown->value) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override
    {
        if (!isValid() || !handlers().setValue)
            return;
        // toInt() yields 0 for a value that cannot be converted, and the handler receives the
        // resulting number.
        const int number = value.toInt();
        run([this, number] { handlers().setValue(m_index, m_control, number); });
    }
    QVariant maximumValue() const override { return std::numeric_limits<int>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    std::optional<AccessibleRowActions::Control> control() const
    {
        if (!RowPart::isValid() || !handlers().controls)
            return std::nullopt;
        // The list is built anew for every question about name, role, rectangle or value, so the
        // answers are current without any change signal. The controls handler therefore runs often
        // and should be cheap and free of side effects.
        const std::vector<AccessibleRowActions::Control> controls = handlers().controls(m_index);
        // With three controls the valid numbers are 0 to 2; number 2 answers nothing once the row
        // has only two.
        if (m_control < 0 || std::size_t(m_control) >= controls.size())
            return std::nullopt;
        return controls[std::size_t(m_control)];
    }

    int m_control;
};

// One row: a list item named by the model's accessible text, pressed as Return presses it.
class RowAccessible : public RowPart, public QAccessibleActionInterface
{
public:
    RowAccessible(QAbstractItemView* view, const QModelIndex& index)
        : RowPart(view, index)
    { }

    // The row owns the interfaces it registered for its controls. Deleting by id both removes the
    // registration and destroys the object.
    ~RowAccessible() override
    {
        for (const auto& [control, id] : m_controls)
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point and the rectangles are both in screen coordinates. Where controls overlap, the
        // first in Tab order wins.
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* control = child(index);
            if (control && control->rect().contains(x, y))
                return control;
        }
        return nullptr;
    }
    int childCount() const override
    {
        return isValid() && handlers().controls ? int(handlers().controls(m_index).size()) : 0;
    }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = m_controls.find(index);
        // Made once per control number and then reused, so a tool that holds on to a control and
        // one that asks again see the same object.
        if (found == m_controls.end()) {
            found = m_controls
                        .emplace(index,
                            QAccessible::registerAccessibleInterface(
                                new RowControlAccessible(m_view, m_index, index)))
                        .first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Searches only the controls that child() has handed out; any other interface is not a
        // child of this row.
        for (const auto& [control, id] : m_controls) {
            if (QAccessible::accessibleInterface(id) == child)
                return control;
        }
        return -1;
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name) {
            const QString spoken = m_index.data(Qt::AccessibleTextRole).toString();
            // A model without accessible text for the row still gives it a name, through its
            // display text.
            return spoken.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : spoken;
        }
        if (t == QAccessible::Description)
            return m_index.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }
    QRect rect() const override { return isValid() ? globalRect(m_view->visualRect(m_index)) : QRect(); }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !isShown();
        state.offscreen = state.invisible;
        state.focusable = true;
        state.selectable = true;
        if (isValid()) {
            const bool current = m_view->currentIndex() == QModelIndex(m_index);
            // Being current and having focus are reported apart: in a view without keyboard focus
            // the current row is active but not focused.
            state.focused = current && m_view->hasFocus();
            state.active = current;
            state.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return { pressAction(), toggleAction(), setFocusAction() }; }
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        return actionName == pressAction() ? QStringList { QStringLiteral("Return") } : QStringList();
    }
    void doAction(const QString& actionName) override
    {
        if (!isValid())
            return;
        const QModelIndex index = m_index;
        QAbstractItemView* view = m_view;
        // A selected row is only deselected, while any other replaces the whole selection: with
        // row 2 selected, toggling row 5 leaves row 5 alone.
        if (actionName == toggleAction()) {
            // Selecting stays as Qt offers it: some views follow their selection.
            if (QItemSelectionModel* selection = view->selectionModel())
                selection->select(index,
                    (selection->isSelected(index) ? QItemSelectionModel::Deselect
                                                  : QItemSelectionModel::ClearAndSelect)
                        | QItemSelectionModel::Rows);
        } else if (actionName == setFocusAction()) {
            // Both calls are needed, since state() reports a row as focused only when it is
            // current and the view has the focus.
            view->setCurrentIndex(index);
            view->setFocus(Qt::OtherFocusReason);
        } else if (actionName == pressAction() && handlers().activate) {
            // The row becomes the current one first, as a click makes it.
            view->setCurrentIndex(index);
            run([this, index] { handlers().activate(index); });
        }
    }

private:
    // Ids of the controls made so far, by control number; mutable because Qt asks for children
    // through const methods.
    mutable std::map<int, QAccessible::Id> m_controls;
};

// The view as a list of its rows (first column); Qt's item-view events name a row by its number.
class RowListAccessible : public QAccessibleWidget
{
public:
    explicit RowListAccessible(QAbstractItemView* view)
        : QAccessibleWidget(view, QAccessible::List)
    { }

    ~RowListAccessible() override
    {
        for (const auto& [index, id] : m_rows)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        const QAbstractItemModel* model = view()->model();
        return model ? model->rowCount(view()->rootIndex()) : 0;
    }
    QAccessibleInterface* child(int row) const override
    {
        const QAbstractItemModel* model = view()->model();
        if (!model || row < 0 || row >= childCount())
            return nullptr;
        // Column 0 stands for the whole row, however many columns the model has.
        const QModelIndex index = model->index(row, 0, view()->rootIndex());
        // Tidying on each request keeps interfaces of removed rows from piling up without
        // listening to the model's signals.
        forgetGoneRows();
        auto found = m_rows.find(QPersistentModelIndex(index));
        if (found == m_rows.end()) {
            found = m_rows
                        .emplace(QPersistentModelIndex(index),
                            QAccessible::registerAccessibleInterface(new RowAccessible(view(), index)))
                        .first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [index, id] : m_rows) {
            // The number comes from the persistent index and not from the time of creation, so it
            // is right after rows were inserted above.
            if (QAccessible::accessibleInterface(id) == child)
                return index.isValid() ? index.row() : -1;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates, but indexAt() expects those of the viewport. A
        // hit in any column leads to the same row; empty space below the rows gives null.
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

private:
    QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(widget()); }
    // Rows whose item left the model stop answering; their interfaces go.
    void forgetGoneRows() const
    {
        for (auto row = m_rows.begin(); row != m_rows.end();) {
            if (row->first.isValid()) {
                ++row;
                continue;
            }
            QAccessible::deleteAccessibleInterface(row->second);
            // erase() returns the next entry, so the loop steps forward itself only for rows it
            // keeps.
            row = m_rows.erase(row);
        }
    }

    mutable std::map<QPersistentModelIndex, QAccessible::Id> m_rows;
};

QAccessibleInterface* RowControlAccessible::parent() const
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_view);
    // Asks the list for the row instead of storing a pointer to it, which gives the same
    // registered interface that the list hands out. When the row is gone, the list itself is the
    // answer.
    return list && m_index.isValid() ? list->child(m_index.row()) : list;
}

// A null answer leaves the object to Qt's other factories, so views without installed actions keep
// their usual interface.
QAccessibleInterface* rowActionsFactory(const QString&, QObject* object)
{
    auto* view = qobject_cast<QAbstractItemView*>(object);
    if (view && AccessibleRowActions::of(view))
        return new RowListAccessible(view);
    return nullptr;
}

} // namespace

AccessibleRowActions::AccessibleRowActions(QAbstractItemView* view, Handlers handlers)
    : QObject(view)
    , m_handlers(std::move(handlers))
{
    // of() finds this object by its name among the view's direct children, so both the name and
    // the parent are needed.
    setObjectName(actionsName);
}

void AccessibleRowActions::install(QAbstractItemView* view, Handlers handlers)
{
    // The factory serves all views, so it is registered once, by the initialisation of this static
    // on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(rowActionsFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Attached before the query below, because the factory asks of(view) and would refuse a view
    // that has no actions yet.
    new AccessibleRowActions(view, std::move(handlers));
    // Setting the view's name may have made Qt's own interface already; it goes, and the next
    // question makes this one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(view);
    // If no interface existed, the query has just made a RowListAccessible, which stays. One of
    // another type was cached by Qt and would be returned from then on, so it is removed by its
    // id.
    if (made && !dynamic_cast<RowListAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

AccessibleRowActions* AccessibleRowActions::of(const QObject* view)
{
    // Direct children only, so that a view never answers with the actions of another view nested
    // inside it.
    return view ? view->findChild<AccessibleRowActions*>(actionsName, Qt::FindDirectChildrenOnly) : nullptr;
}

// The request runs at once, in the caller's turn, and has finished or failed when this returns.
void AccessibleRowActions::run(const std::function<void()>& request) const
{
    try {
        request();
    } catch (const std::exception& error) {
        qCWarning(lcUi) << "An assistive tool's request on a row failed:" << error.what();
    } catch (...) {
        qCWarning(lcUi) << "An assistive tool's request on a row failed";
    }
}
