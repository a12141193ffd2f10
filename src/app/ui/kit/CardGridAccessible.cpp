/*
 * Gives the cards of a CardGridView, which are painted rows and not widgets, accessible interfaces
 * of their own. Qt gets the view's interface from the factory; that one makes a card's interface
 * when asked for it and keeps its id by row. A card holds just the view and its row number, and
 * reads title, place and focus from the view at each call. A model reset drops the kept
 * interfaces, as a row may then stand for another card.
 */
#include "ui/kit/CardGridAccessible.h"

#include "ui/kit/CardGridView.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

class CardAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CardAccessible(CardGridView& view, int row)
        : m_view(&view)
        , m_row(row)
    { }

    // A client may hold this interface for longer than its card exists: the QPointer turns null
    // with the view, and a shorter list leaves the row past its end. The methods that read or open
    // a card test this first.
    bool isValid() const override { return m_view && m_row < m_view->cardCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid() || kind != QAccessible::Name)
            return {};
        return m_view->cards().card(m_row).title;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // cardRect is in viewport coordinates, while accessibility clients expect screen
        // coordinates.
        const QRect box = m_view->cardRect(m_row);
        return QRect(m_view->viewport()->mapToGlobal(box.topLeft()), box.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        if (!isValid())
            return state;
        const bool current = m_view->currentIndex().row() == m_row;
        // Keyboard focus belongs to the view as a whole, so a card counts as focused while it is
        // the current one and the view has the focus.
        state.focused = current && m_view->hasFocus();
        const bool inSight = m_view->viewport()->rect().intersects(m_view->cardRect(m_row));
        state.invisible = !m_view->isVisible() || !inSight;
        state.offscreen = !inSight;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && isValid())
            m_view->open(m_row);
    }

    int row() const { return m_row; }

private:
    QPointer<CardGridView> m_view;
    int m_row;
};

// The view as a list whose children are its cards, made when first asked for and dropped when
// the cards change.
class CardGridViewAccessible : public QAccessibleWidget
{
public:
    explicit CardGridViewAccessible(CardGridView& view)
        : QAccessibleWidget(&view, QAccessible::List)
        , m_view(&view)
    {
        QObject::connect(&view.cards(), &QAbstractItemModel::modelReset, &view, [this] { forgetCards(); });
    }

    ~CardGridViewAccessible() override { forgetCards(); }

    int childCount() const override { return m_view ? m_view->cardCount() : 0; }

    QAccessibleInterface* child(int index) const override
    {
        if (!m_view || index < 0 || index >= m_view->cardCount())
            return nullptr;
        // A card has no QObject by which Qt could find its interface, so the interface is
        // registered by hand and its id kept. Asking twice for row 3 thus gives the same object.
        auto known = m_cards.constFind(index);
        if (known == m_cards.cend())
            known = m_cards.insert(
                index, QAccessible::registerAccessibleInterface(new CardAccessible(*m_view, index)));
        return QAccessible::accessibleInterface(*known);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* card = dynamic_cast<const CardAccessible*>(child);
        // The parent test keeps a card of another grid from being reported under its row number
        // here.
        return card && card->parent() == this ? card->row() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!m_view)
            return nullptr;
        const QModelIndex index = m_view->indexAt(m_view->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

private:
    void forgetCards()
    {
        // Deleting by id destroys the interface itself; the hash must be emptied as well, or
        // child() would look up ids that no longer exist.
        for (const QAccessible::Id id : std::as_const(m_cards))
            QAccessible::deleteAccessibleInterface(id);
        m_cards.clear();
    }

    QPointer<CardGridView> m_view;
    mutable QHash<int, QAccessible::Id> m_cards;
};

QAccessibleInterface* cardGridFactory(const QString& className, QObject* object)
{
    // Returning null lets Qt go on to other factories. The name test is also what makes the cast
    // below valid.
    if (className == QLatin1String("CardGridView") && object && object->isWidgetType())
        return new CardGridViewAccessible(*static_cast<CardGridView*>(object));
    return nullptr;
}

} // namespace

void installCardGridAccessibility()
{
    // A function-local static is initialised once, so the call in each view's constructor does not
    // add the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(cardGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
