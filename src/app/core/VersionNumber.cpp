/*
 * Turns a dotted version into one number by splitting it, parsing every piece and weighting the
 * first three. For "2.14.3" the inner sum is 14 * 1000 + 3 = 14003, and the result is 2 * 100000 +
 * 14003 = 214003.
 */
#include "core/VersionNumber.h"

#include <QList>
#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void throwTooLarge(const QString& version)
{
    throw std::out_of_range(
        QStringLiteral("version \"%1\" is too large for a 64-bit version number").arg(version).toStdString());
}

// a * factor + b, or a throw when that does not fit in 64 bits.
qint64 scaledSum(qint64 a, qint64 factor, qint64 b, const QString& version)
{
    qint64 product = 0;
    qint64 sum = 0;
    // The builtins return true on overflow, and the addition runs only when the product fitted.
    if (__builtin_mul_overflow(a, factor, &product) || __builtin_add_overflow(product, b, &sum))
        throwTooLarge(version);
    return sum;
}

} // namespace

qint64 getExtendedVersionNumber(const QString& version)
{
    const QStringList pieces = version.split(u'.');
    QList<qint64> numbers;
    for (const QString& piece : pieces) {
        // A failed conversion of digits alone means overflow, so "99999999999999999999" raises
        // out_of_range and "1a" invalid_argument. An empty piece, as in "1..2", counts as not a
        // number.
        const bool decimal = !piece.isEmpty()
            && std::all_of(piece.begin(), piece.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool fits = false;
        numbers.append(piece.toLongLong(&fits, 10));
        if (decimal && !fits)
            throwTooLarge(version);
        if (!fits) {
            throw std::invalid_argument(QStringLiteral("version \"%1\": \"%2\" is not a whole number")
                                            .arg(version, piece)
                                            .toStdString());
        }
    }
    // Checked after parsing, so "1.x" is reported for its bad piece rather than for its length.
    if (numbers.size() < 3)
        throw std::invalid_argument(
            QStringLiteral("version \"%1\" has fewer than three parts").arg(version).toStdString());
    const qint64 minorAndPatch = scaledSum(numbers[1], 1000, numbers[2], version);
    return scaledSum(numbers[0], 100000, minorAndPatch, version);
}
