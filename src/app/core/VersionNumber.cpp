#include "core/VersionNumber.h"

#include <QList>
#include <stdexcept>

qint64 getExtendedVersionNumber(const QString& version)
{
    const QStringList pieces = version.split(u'.');
    QList<qint64> numbers;
    for (const QString& piece : pieces) {
        bool ok = false;
        numbers.append(piece.toLongLong(&ok, 10));
        if (!ok) {
            throw std::invalid_argument(QStringLiteral("version \"%1\": \"%2\" is not a whole number")
                                            .arg(version, piece)
                                            .toStdString());
        }
    }
    if (numbers.size() < 3)
        throw std::invalid_argument(
            QStringLiteral("version \"%1\" has fewer than three parts").arg(version).toStdString());
    return numbers[0] * 100000 + numbers[1] * 1000 + numbers[2];
}
