#include "core/SafeFileName.h"

#include <QRegularExpression>

namespace {

// Names Windows keeps for devices, whatever the extension.
bool isReservedOnWindows(const QString& base)
{
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"), QRegularExpression::CaseInsensitiveOption);
    return reserved.match(base).hasMatch();
}

} // namespace

QString safeFileBase(const QString& text)
{
    QString base;
    for (const QChar character : text) {
        const bool forbidden = character.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(character);
        base.append(forbidden ? u'_' : character);
    }
    // Windows drops trailing dots and spaces, and a name of dots only means a folder.
    while (base.endsWith(u'.') || base.endsWith(u' '))
        base.chop(1);
    base = base.trimmed();
    if (isReservedOnWindows(base.section(u'.', 0, 0)))
        base.prepend(u'_');
    return base;
}
