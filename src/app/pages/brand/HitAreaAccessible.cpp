/*
 * Exposes the marked codes of the overlay to assistive tools as a group of push buttons. The
 * factory gives Qt a HitAreaAccessible for the overlay, and that makes one CodeButtonAccessible
 * per shown area. No signal keeps the buttons current: each child query first calls updateButtons,
 * which compares them with the overlay's areas. A button keeps just a guarded pointer and a key
 * and looks its area up on every question, so it can outlast both the area and the overlay.
 */
#include "pages/brand/HitAreaAccessible.h"

#include "ui/shell/Translate.h"

#include <QPointer>
#include <QWindow>
#include <algorithm>

namespace {

// One marked code as a push button. It holds no widget of its own: it reads its area from the
// overlay each time it is asked, and is invalid once the overlay or the area is gone.
class CodeButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CodeButtonAccessible(HitAreaHover* hover, HitAreaHover::AreaKey key)
        : m_hover(hover)
        , m_key(key)
    { }

    // The guarded pointer turns null when the overlay is destroyed, and area gives null for a key
    // that no longer has an area.
    bool isValid() const override { return m_hover && m_hover->area(m_key); }
    // There is no QObject behind a button, so Qt cannot find its interface by object; it is
    // registered and found by identifier instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_hover ? m_hover->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_hover); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text t) const override
    {
        // The area is fetched anew and used only within this call, as the overlay may replace its
        // areas between two questions.
        const PdfItemHitArea* area = m_hover ? m_hover->area(m_key) : nullptr;
        if (!area)
            return {};
        if (t == QAccessible::Description)
            return m_hover->areaDescription(m_key);
        if (t != QAccessible::Name)
            return {};
        return area->item->itemCode + QStringLiteral(", ") + area->item->itemName;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRectF shown = m_hover->viewportRect(m_key);
        // Assistive tools work in screen coordinates, while the overlay gives the rectangle in its
        // own.
        return QRect(m_hover->mapToGlobal(shown.topLeft().toPoint()), shown.size().toSize());
    }

    QAccessible::State state() const override
    {
        // A button can be asked after its area scrolled out of view or its page was hidden, so
        // what shows is worked out on each call.
        QAccessible::State state;
        const bool shown = isValid() && m_hover->isVisible()
            && m_hover->viewportRect(m_key).intersects(QRectF(m_hover->rect()));
        state.invisible = !shown;
        state.offscreen = !shown;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the action base matters because the caller gets a bare void pointer: the
        // second base lies at another address than the object's start.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& actionName) override
    {
        // The area may have gone since the tool read the action, in which case the press is
        // ignored.
        if (actionName == pressAction() && isValid())
            m_hover->press(m_key);
    }

private:
    QPointer<HitAreaHover> m_hover;
    HitAreaHover::AreaKey m_key;
};

QAccessibleInterface* hitAreaFactory(const QString& className, QObject* object)
{
    // Qt offers the class names of many objects to a factory; null for the others leaves them to
    // the remaining factories and Qt's own interfaces.
    if (className == QLatin1String("HitAreaHover") && object && object->isWidgetType())
        return new HitAreaAccessible(static_cast<HitAreaHover*>(object));
    return nullptr;
}

} // namespace

HitAreaAccessible::HitAreaAccessible(HitAreaHover* hover)
    : QAccessibleWidget(hover, QAccessible::Grouping)
{ }

HitAreaAccessible::~HitAreaAccessible()
{
    // The buttons were registered with QAccessible, which holds them until they are deleted by
    // identifier.
    for (const CodeButton& button : m_buttons)
        QAccessible::deleteAccessibleInterface(button.id);
}

void HitAreaAccessible::installFactory()
{
    // A static local is initialised once, so further calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(hitAreaFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

HitAreaHover* HitAreaAccessible::hover() const
{
    return static_cast<HitAreaHover*>(widget());
}

QString HitAreaAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? l10n::tr("catalogueCodes") : QAccessibleWidget::text(t);
}

// Rebuilds the list in the overlay's order and reuses the interface of each area that is still
// shown. With buttons A, B, C and shown areas B, D, B is moved over with its identifier, D is
// registered as new, and A and C are left behind and deleted. It is const because Qt's child
// queries are, hence the mutable list.
void HitAreaAccessible::updateButtons() const
{
    const std::vector<HitAreaHover::AreaKey> shown = hover()->shownAreas();
    std::vector<CodeButton> buttons;
    buttons.reserve(shown.size());
    for (const HitAreaHover::AreaKey& key : shown) {
        const auto kept = std::find_if(
            m_buttons.begin(), m_buttons.end(), [&](const CodeButton& b) { return b.key == key; });
        if (kept != m_buttons.end()) {
            buttons.push_back(*kept);
            // Taking the kept button out means that m_buttons ends up holding just those whose
            // area is gone.
            m_buttons.erase(kept);
        } else {
            buttons.push_back(
                { key, QAccessible::registerAccessibleInterface(new CodeButtonAccessible(hover(), key)) });
        }
    }
    for (const CodeButton& gone : m_buttons)
        QAccessible::deleteAccessibleInterface(gone.id);
    m_buttons = std::move(buttons);
}

int HitAreaAccessible::childCount() const
{
    updateButtons();
    return int(m_buttons.size());
}

QAccessibleInterface* HitAreaAccessible::child(int index) const
{
    updateButtons();
    // The list may have shrunk since the tool asked for the count, so an old index gets null.
    if (index < 0 || std::size_t(index) >= m_buttons.size())
        return nullptr;
    return QAccessible::accessibleInterface(m_buttons[std::size_t(index)].id);
}

int HitAreaAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    updateButtons();
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        // Compares the interfaces themselves; one whose area has left the screen was deleted by
        // the update and is not found.
        if (QAccessible::accessibleInterface(m_buttons[index].id) == child)
            return int(index);
    }
    return -1;
}

QAccessibleInterface* HitAreaAccessible::childAt(int x, int y) const
{
    updateButtons();
    // The point comes in screen coordinates. Where no area lies under it the key is empty, the
    // search below matches nothing and the answer is null.
    const std::optional<HitAreaHover::AreaKey> key = hover()->areaAt(hover()->mapFromGlobal(QPointF(x, y)));
    const auto button = std::find_if(
        m_buttons.begin(), m_buttons.end(), [&](const CodeButton& b) { return key && b.key == *key; });
    return button != m_buttons.end() ? QAccessible::accessibleInterface(button->id) : nullptr;
}
