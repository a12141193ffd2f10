#pragma once

#include "pages/news/NewsPictureSource.h"
#include "ui/kit/PressableSurface.h"

#include <functional>

class BusyIndicator;

// A news post's picture on the detail page: scaled to fit inside and centred on a soft
// background, in a box 1.6 times as wide as high with rounded top corners. While it loads a busy
// indicator turns in its middle; a picture that cannot be loaded (or none at all) shows the
// broken-image icon. A click, Enter or Space opens it full-screen (`onOpen`).
class NewsPicture : public PressableSurface
{
    Q_OBJECT

public:
    NewsPicture(const QString& imageUrl, const QString& accessibleName, std::function<void()> onOpen,
        QWidget* parent = nullptr);

    NewsPictureSource::State state() const { return m_source->state(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showState();

    NewsPictureSource* m_source;
    BusyIndicator* m_busyIndicator;
};
