#pragma once

#include "ui/kit/PressableSurface.h"

#include <QImage>
#include <QPixmap>
#include <QUrl>
#include <functional>

class BusyIndicator;
class ShadowCaster;

// The picture tile of the card grids (documents, news, brands): the picture at `imageUrl`
// covering the tile, a darkening towards the bottom, an outward-arrow badge and the title in
// white at the bottom. A press anywhere, Space or Enter calls `onTap`. The picture comes from
// the shared NetworkImageCache; until it arrives the tile shows a busy indicator, and an error
// icon when it cannot be loaded or its address is not one the cache fetches (https with a host).
class AppCard : public PressableSurface
{
    Q_OBJECT

public:
    enum class PictureState { Loading, Loaded, Failed };
    Q_ENUM(PictureState)

    AppCard(std::function<void()> onTap, const QString& imageUrl, const QString& title,
        QWidget* parent = nullptr);

    PictureState pictureState() const { return m_state; }
    QString title() const { return text(); }
    QUrl imageUrl() const { return m_url; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void pictureStateChanged(AppCard::PictureState state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF body() const;
    void setPicture(const QImage& image);
    void setState(PictureState state);
    const QPixmap& coverPixmap(const QSize& pixels);

    QUrl m_url;
    PictureState m_state = PictureState::Loading;
    QImage m_picture;
    QPixmap m_cover; // the picture cut and scaled for the current size
    BusyIndicator* m_busyIndicator;
};
