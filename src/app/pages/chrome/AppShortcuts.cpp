/*
 * Holds the shortcut table and the functions that read it. Looking up an entry searches the table
 * by enum value; the key list, the tooltip text and the installed shortcut all go through that
 * lookup, so they agree on the keys. Installing only binds keys to a widget: the page names in a
 * row are descriptive and do not restrict where a shortcut can be installed.
 */
#include "pages/chrome/AppShortcuts.h"

#include "ui/kit/ShortcutText.h"

#include <QShortcut>
#include <QWidget>
#include <algorithm>

namespace AppShortcuts {

const QList<AppShortcutEntry>& table()
{
    // Built once on the first call, so references to its rows stay valid. The text keys are views
    // of string literals, which outlive the list. Complete has two sequences because Qt tells the
    // main Return key from the keypad's Enter.
    static const QList<AppShortcutEntry> entries {
        { AppShortcut::Overview, { QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_Slash) },
            u"shortcutOverview", {} },
        // The platform's first Back binding only: its others (Backspace) edit text in the forms.
        { AppShortcut::Back, { QKeySequence(QKeySequence::Back) }, u"shortcutBack", {} },
        { AppShortcut::Close, { QKeySequence(Qt::Key_Escape) }, u"shortcutClose", {} },
        { AppShortcut::NewWishlist, { QKeySequence(Qt::CTRL | Qt::Key_N) }, u"wishlistAdd",
            { u"wishlistPage" } },
        { AppShortcut::SearchEverywhere, { QKeySequence(Qt::CTRL | Qt::Key_K) }, u"searchEverywhere",
            { u"homePage" } },
        { AppShortcut::Refresh, { QKeySequence(Qt::Key_F5) }, u"shortcutRefresh",
            { u"newsPage", u"documentPage", u"wishlistItemPage" } },
        { AppShortcut::Find, { QKeySequence(Qt::CTRL | Qt::Key_F) }, u"shortcutFind",
            { u"newsPage", u"wishlistItemPage", u"shortcutCatalogue" } },
        { AppShortcut::Complete,
            { QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter) },
            u"wishlistDone", { u"wishlistChart" } },
        { AppShortcut::Save, { QKeySequence(Qt::CTRL | Qt::Key_S) }, u"itemSaveButton",
            { u"wishlistCustomItemPage", u"profileChangePassword" } },
        // The document viewer's controls, below the pages, bind the same keys themselves.
        { AppShortcut::GoToPage, { QKeySequence(Qt::CTRL | Qt::Key_G) }, u"shortcutGoToPage",
            { u"shortcutCatalogue", u"shortcutDocument" } },
    };
    return entries;
}

const AppShortcutEntry& entry(AppShortcut shortcut)
{
    const QList<AppShortcutEntry>& entries = table();
    const auto found = std::find_if(entries.begin(), entries.end(),
        [shortcut](const AppShortcutEntry& candidate) { return candidate.shortcut == shortcut; });
    // Each enum value needs a row in the table before it is looked up; the assertion checks this
    // in debug builds only.
    Q_ASSERT(found != entries.end());
    return *found;
}

QList<QKeySequence> keys(AppShortcut shortcut)
{
    return entry(shortcut).keys;
}

QString tooltip(const QString& text, AppShortcut shortcut)
{
    return textWithShortcut(text, keys(shortcut));
}

// The owner is the shortcut's parent and also the connection's context, so both end with it and
// the action may capture the owner. Every key of the row triggers the same action. Install a
// shortcut once per owner: Qt treats two enabled shortcuts with the same keys in the same focus
// scope as ambiguous and does not emit activated for them.
QShortcut* install(QWidget* owner, AppShortcut shortcut, std::function<void()> action)
{
    auto* installed = new QShortcut(owner);
    installed->setKeys(keys(shortcut));
    installed->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(installed, &QShortcut::activated, owner, std::move(action));
    return installed;
}

} // namespace AppShortcuts
