/*
 * Sorts countries and searches them by keyword. Search results are positions in the list passed
 * in, so they hold only for that same list in that same order.
 */
#include "pages/auth/CountryChoices.h"

#include <algorithm>

namespace CountryChoices {

QList<CountryModel> sortedByName(QList<CountryModel> countries)
{
    std::stable_sort(
        countries.begin(), countries.end(), [](const CountryModel& left, const CountryModel& right) {
            return left.countryName < right.countryName;
        });
    return countries;
}

QList<int> search(const QString& keyword, const QList<CountryModel>& countries)
{
    const QString wanted = keyword.toLower();
    QList<int> positions;
    for (qsizetype index = 0; index < countries.size(); ++index) {
        const CountryModel& country = countries[index];
        // The keyword "it" keeps Italy by name or by code IT, and Lithuania because its name
        // contains the letters.
        if (wanted.isEmpty() || country.countryName.toLower().contains(wanted)
            || country.countryCode.toLower().contains(wanted))
            positions.append(static_cast<int>(index));
    }
    return positions;
}

} // namespace CountryChoices
