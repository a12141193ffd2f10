/*
 * Turns the shortcut table into titled sections and shows them as a router dialog, one at a time
 * in the whole process. install() ties the keys to open(), which builds the sections afresh so
 * that they follow the current language. The pointer behind shownOverview() is the shared state:
 * open() checks and sets it, and the close callback checks it before popping.
 */
#include "pages/chrome/ShortcutOverviewDialog.h"

#include "pages/chrome/AppShortcuts.h"
#include "ui/kit/ShortcutText.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace {

// The QPointer turns null when the overview is destroyed, so nothing has to reset it on closing
// and the next open() goes through.
QPointer<ShortcutOverview>& shownOverview()
{
    static QPointer<ShortcutOverview> shown;
    return shown;
}

} // namespace

namespace ShortcutOverviewDialog {

QList<ShortcutOverviewSection> sections()
{
    // Seeded first so that this section leads whatever the table's order is.
    QList<QStringView> pageKeys { u"shortcutsEverywhere" };
    for (const AppShortcutEntry& entry : AppShortcuts::table()) {
        for (QStringView page : entry.pageKeys) {
            if (!pageKeys.contains(page))
                pageKeys.append(page);
        }
    }
    QList<ShortcutOverviewSection> result;
    for (QStringView page : pageKeys) {
        ShortcutOverviewSection section { .title = l10n::tr(page.toString()), .rows = {} };
        for (const AppShortcutEntry& entry : AppShortcuts::table()) {
            const bool everywhere = entry.pageKeys.isEmpty();
            // An entry without page keys goes to the first section alone; one that names two pages
            // gets a row under both.
            if (everywhere ? page == u"shortcutsEverywhere" : entry.pageKeys.contains(page))
                section.rows.append(
                    { .action = l10n::tr(entry.actionKey.toString()), .keys = shortcutKeysText(entry.keys) });
        }
        result.append(std::move(section));
    }
    return result;
}

void open(QWidget* context)
{
    if (shownOverview())
        return;
    AppRouter& router = AppRouter::of(context);
    auto* overview = new ShortcutOverview(
        l10n::tr("shortcutsTitle"), l10n::tr("close"), sections(), [&router, context = QPointer(context)] {
            // The overview is modal, so what the user closed is the top entry.
            if (context && shownOverview())
                router.pop();
        });
    shownOverview() = overview;
    router.showDialog(overview);
}

void install(QWidget* view)
{
    auto* shortcut = new QShortcut(view);
    shortcut->setKeys(AppShortcuts::keys(AppShortcut::Overview));
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, view, [view] { open(view); });
}

} // namespace ShortcutOverviewDialog
