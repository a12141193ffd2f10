#include "ui/kit/AppIcon.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <stdexcept>

namespace AppIcons {

std::span<const NamedIcon> catalogue()
{
#define VELTRA_NAME_APP_ICON(name, codepoint) NamedIcon { #name, AppIcon { codepoint } },
    static const auto icons = std::to_array<NamedIcon>({ VELTRA_APP_ICONS(VELTRA_NAME_APP_ICON) });
#undef VELTRA_NAME_APP_ICON
    return icons;
}

} // namespace AppIcons

namespace IconFont {

QString family()
{
    static const QString registered = [] {
        const int id
            = QFontDatabase::addApplicationFont(QStringLiteral(":/veltra/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            throw std::runtime_error("the embedded icon font MaterialIcons-Regular.ttf cannot be loaded");
        return families.first();
    }();
    return registered;
}

QFont font(qreal pixelSize)
{
    QFont result(family());
    result.setPixelSize(qMax(1, qRound(pixelSize)));
    result.setStyleStrategy(QFont::NoFontMerging);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

void paint(QPainter& painter, const QRectF& box, AppIcon icon, const QColor& color, qreal pixelSize)
{
    if (icon.isNull())
        return;
    painter.save();
    painter.setFont(font(pixelSize));
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, QString(QChar(icon.codepoint)));
    painter.restore();
}

QIcon toQIcon(AppIcon icon, const QColor& color, int pixelSize)
{
    QIcon result;
    for (const qreal ratio : { 1.0, 2.0 }) {
        QPixmap pixmap(QSize(pixelSize, pixelSize) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint(painter, QRectF(0, 0, pixelSize, pixelSize), icon, color, pixelSize);
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace IconFont
