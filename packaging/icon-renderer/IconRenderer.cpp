// veltra_icon_renderer <logo.svg> <hicolor folder> <size>...
//
// Draws the logo as square PNGs for the freedesktop icon theme: <folder>/<size>x<size>/apps/veltra.png.
// The build runs it; desktops pick the size closest to what they show.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "veltra_icon_renderer: %s\n", message.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing paths into an image needs no windowing system, so no display either.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return fail(QStringLiteral("usage: veltra_icon_renderer <logo.svg> <hicolor folder> <size>..."));

    QSvgRenderer logo(arguments.at(1));
    if (!logo.isValid())
        return fail(QStringLiteral("%1 is not a drawable SVG file").arg(arguments.at(1)));

    const QDir hicolor(arguments.at(2));
    for (const QString& sizeText : arguments.mid(3)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size < 1 || size > 1024)
            return fail(QStringLiteral("%1 is no icon size (1 to 1024)").arg(sizeText));

        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        logo.render(&painter, QRectF(0, 0, size, size));
        painter.end();

        const QString folder = hicolor.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = folder + QStringLiteral("/veltra.png");
        if (!QDir().mkpath(folder) || !icon.save(file, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}
