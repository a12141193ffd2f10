#pragma once

#include <QScrollArea>

class ScrollEdgeFade;

// The scroll area of a page body: vertical only, transparent over the page background, and
// steady. The vertical bar's room is kept whether the bar shows or not, so the column never moves
// when the content starts to scroll and every page keeps the same edges. Where the content runs
// on past the top or the bottom edge it fades into the page background there, instead of being
// cut through a line.
class PageScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int fadeHeight = 24;

    explicit PageScrollArea(QWidget* content, QWidget* parent = nullptr);

    // The width kept at the right for the vertical bar, shown or not.
    static int barRoom();

    // Whether the content fades out at the top (it runs on above) and at the bottom.
    bool fadesAtTop() const;
    bool fadesAtBottom() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void followContentHeight();
    void keepBarRoom();
    void placeFades();

    ScrollEdgeFade* m_topFade;
    ScrollEdgeFade* m_bottomFade;
};
