#pragma once

#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

// The animation of a page change, painted from snapshots over the view so that the real pages
// are never wrapped in graphics effects. It lets every mouse event through to the page below
// and deletes itself when it ends.
class PageTransition : public QWidget
{
    Q_OBJECT

public:
    enum class Style {
        Fade, // the new page's opacity follows the animation from 0 to 1 (tab routes)
        Standard, // fade while sliding a short way up (plain pages)
    };
    Q_ENUM(Style)

    // The incoming page appears over a picture of what was shown before.
    static PageTransition* enter(QWidget* view, const QPixmap& before, const QPixmap& incoming, Style style);
    // The outgoing page fades away over the real page below it.
    static PageTransition* exit(QWidget* view, const QPixmap& outgoing, Style style);

    Style style() const { return m_style; }
    // Jumps to the end and goes away (a newer move replaces this one).
    void finish();

    static int durationMilliseconds(Style style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PageTransition(QWidget* view, QPixmap base, QPixmap layer, Style style, bool entering);

    QPixmap m_base;
    QPixmap m_layer;
    Style m_style;
    bool m_entering;
    QVariantAnimation m_progress;
};
