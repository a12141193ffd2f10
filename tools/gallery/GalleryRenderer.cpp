/*
 * Turns one gallery sheet into a PNG without a visible window: the widget is sized to the
 * requested width, shown off screen, kept alive by the event loop until no card is loading or a
 * deadline passes, then laid out again and grabbed. Cards with the stalled address are left out of
 * that wait, since they never finish.
 */
#include "GalleryRenderer.h"

#include "GallerySections.h"
#include "ui/kit/AppCard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLayout>
#include <QPixmap>
#include <stdexcept>

namespace {

constexpr int settleMilliseconds = 10000;

// The widget's own height-for-width rule wins over its layout's; the size hint serves when neither
// depends on the width.
int heightAt(QWidget& widget, int width)
{
    if (widget.hasHeightForWidth())
        return widget.heightForWidth(width);
    if (QLayout* layout = widget.layout(); layout && layout->hasHeightForWidth())
        return layout->totalHeightForWidth(width);
    return widget.sizeHint().height();
}

void layOut(QWidget& widget, int width)
{
    widget.resize(width, qMax(1, heightAt(widget, width)));
    QCoreApplication::processEvents();
}

} // namespace

GalleryRenderer::GalleryRenderer(const QUrl& stalledUrl)
    : m_stalledUrl(stalledUrl)
{ }

bool GalleryRenderer::picturesSettled(const GallerySection& section) const
{
    const QList<AppCard*> cards = section.widget->findChildren<AppCard*>();
    return std::none_of(cards.begin(), cards.end(), [this](const AppCard* card) {
        return card->pictureState() == AppCard::PictureState::Loading && card->imageUrl() != m_stalledUrl;
    });
}

QString GalleryRenderer::render(GallerySection& section, const QString& directory, int width) const
{
    QWidget& widget = *section.widget;
    // Set before show(), so the widget is polished and laid out like a visible one while no window
    // appears.
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    layOut(widget, width);
    widget.show();
    const QDeadlineTimer deadline(settleMilliseconds);
    // On a timeout the sheet is still grabbed, with its cards in whatever state they reached.
    while (!picturesSettled(section) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Once shown and polished, sizes can differ from the first estimate.
    layOut(widget, width);
    layOut(widget, width);

    if (!QDir().mkpath(directory))
        throw std::runtime_error("cannot create the gallery folder " + directory.toStdString());
    const QString path = QDir(directory).filePath(section.name + QStringLiteral(".png"));
    if (!widget.grab().save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}
