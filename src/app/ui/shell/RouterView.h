#pragma once

#include "ui/shell/AppRouter.h"
#include "ui/shell/PageTransition.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

// Shows the navigation stack of an AppRouter: the topmost page fills the view, the dialogs and
// sheets above it lie over it in stack order, and everything below the topmost page is hidden.
// Page changes are animated; keyboard focus moves to the new top entry and comes back to where it
// was when that entry closes.
class RouterView : public QWidget
{
    Q_OBJECT

public:
    // Attaches to `router`; a router without pages then shows its initial page.
    explicit RouterView(AppRouter& router, QWidget* parent = nullptr);
    ~RouterView() override;

    AppRouter& router() const { return *m_router; }

    // The animation running now, if any.
    PageTransition* runningTransition() const { return m_transition; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class AppRouter;

    // The widget that stands for an entry in the view: the page itself, or an overlay around
    // the dialog's or sheet's content.
    QWidget* frameFor(StackEntryKind kind, QWidget* content, ModalFrameOptions options);
    // Shows the frames (bottom to top) by the rule above.
    void arrange(const QList<QWidget*>& frames);
    void focusTop(QWidget* top);
    QPixmap snapshot();
    void playEnter(const QPixmap& before, QWidget* page, PageTransition::Style style);
    void playExit(const QPixmap& outgoing, PageTransition::Style style);
    void finishTransition();

    QPointer<AppRouter> m_router;
    QPointer<PageTransition> m_transition;
    // Where the focus was in each frame when another entry covered it.
    QHash<QWidget*, QPointer<QWidget>> m_savedFocus;
};
