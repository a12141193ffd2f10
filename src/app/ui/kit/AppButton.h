#pragma once

#include "ui/kit/PressableSurface.h"

#include <QColor>
#include <functional>

class BusyIndicator;
class ShadowCaster;
struct BusyIndicatorStyle;

// The one primary action control of forms and pages: as wide as its parent allows, 56 high,
// filled with `color` (a fully transparent colour becomes translucent white), its text white on
// dark colours and terracotta on light ones. Disabled it is inert and faded. While the page is
// busy it shows a busy indicator in place of its text; the text stays its accessible name.
class AppButton : public PressableSurface
{
    Q_OBJECT

public:
    AppButton(
        const QString& text, std::function<void()> onPressed, const QColor& color, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // The look of the busy indicator (the theme's 22 x 22 white one unless a page wants another).
    void setBusyIndicatorStyle(const BusyIndicatorStyle& style);

    // The colours actually drawn, after the transparent replacement, the light/dark test and
    // the disabled fading.
    QColor backgroundColor() const;
    QColor foregroundColor() const;
    bool hasOutline() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isTransparentColor() const;
    QColor enabledBackground() const;
    QColor enabledForeground() const;
    void placeBusyIndicator();

    QColor m_color;
    bool m_busy = false;
    BusyIndicator* m_busyIndicator;
    ShadowCaster* m_shadow;
};
