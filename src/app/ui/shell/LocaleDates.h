#pragma once

#include <QDate>
#include <QString>

namespace LocaleDates {

// The date as the interface's language writes it in full, without the day of the week:
// "4 January 2027", "4 gennaio 2027", "4 janvier 2027".
QString longDate(QDate date);

} // namespace LocaleDates
