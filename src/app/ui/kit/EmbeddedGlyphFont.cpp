/*
 * Loads icon fonts from resources and draws single glyphs from them; the family name returned by
 * family() is what font() and paint() expect.
 */
#include "ui/kit/EmbeddedGlyphFont.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <stdexcept>

namespace EmbeddedGlyphFont {

QString family(const QString& resource)
{
    static QHash<QString, QString> registered;
    if (const auto known = registered.constFind(resource); known != registered.constEnd())
        return *known;
    // A failed registration yields the id -1, for which Qt lists no families, so the one check
    // below covers both failures. A failure is not remembered, and the next call tries again.
    const QStringList families
        = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(resource));
    if (families.isEmpty())
        throw std::runtime_error("the embedded font " + resource.toStdString() + " cannot be loaded");
    registered.insert(resource, families.first());
    return families.first();
}

QFont font(const QString& family, qreal pixelSize)
{
    QFont result(family);
    // Qt rejects pixel sizes of zero or less; a size of 0.3 rounds to 0 and is raised to 1.
    result.setPixelSize(qMax(1, qRound(pixelSize)));
    result.setStyleStrategy(QFont::NoFontMerging);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

void paint(QPainter& painter, const QRectF& box, const QString& family, char16_t codepoint,
    const QColor& color, qreal pixelSize)
{
    painter.save();
    painter.setFont(font(family, pixelSize));
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, QString(QChar(codepoint)));
    painter.restore();
}

} // namespace EmbeddedGlyphFont
