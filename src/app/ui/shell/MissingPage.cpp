/*
 * Shows a translated empty-state message in place of a page and offers the keyboard a way back
 * through the router. The page takes the focus whenever it is shown, since its shortcuts depend on
 * that.
 */
#include "ui/shell/MissingPage.h"

#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
constexpr int pageInsets = 24;
} // namespace

MissingPage::MissingPage(const AppRoute& route, QWidget* parent)
    : QWidget(parent)
    , m_emptyState(new AppEmptyState(l10n::tr("pageEmpty"), AppIcons::inbox))
{
    setObjectName(route.text());
    setAccessibleDescription(route.text());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppPageBackground(
        m_emptyState, QMargins(pageInsets, pageInsets, pageInsets, pageInsets), true, false, this));

    setFocusPolicy(Qt::StrongFocus);
    for (const QKeySequence& keys : { QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Back) }) {
        auto* back = new QShortcut(keys, this);
        // This context makes the keys work only while the focus is on this page or inside it, so
        // they do not fire for other entries of the stack.
        back->setContext(Qt::WidgetWithChildrenShortcut);
        // The router keeps its last entry, so the first page stays where it is.
        connect(back, &QShortcut::activated, this, [this] { AppRouter::of(this).pop(); });
    }
}

void MissingPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFocus();
}

QString MissingPage::message() const
{
    return m_emptyState->messageLabel()->text();
}

void MissingPage::changeEvent(QEvent* event)
{
    // The label holds text that is already translated, so it has to be looked up again when the
    // language changes.
    if (event->type() == QEvent::LanguageChange)
        m_emptyState->messageLabel()->setText(l10n::tr("pageEmpty"));
    QWidget::changeEvent(event);
}
