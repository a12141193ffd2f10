#pragma once

#include "server/api/CountryModel.h"

#include <QList>
#include <QString>

// The rules of the sign-up country list.
namespace CountryChoices {

// By country name, comparing the texts' UTF-16 code units (upper case before lower case, no
// locale collation); countries with equal names keep their order.
QList<CountryModel> sortedByName(QList<CountryModel> countries);

// The positions of the countries a typed keyword keeps, in order: every country for an empty
// keyword, else those whose lower-case name or code contains the lower-case keyword.
QList<int> search(const QString& keyword, const QList<CountryModel>& countries);

} // namespace CountryChoices
