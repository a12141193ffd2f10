#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

// One entry of a single-choice drop-down: the value the page gets back and the caption shown.
// Values are compared with QVariant's equality, so pages use plain values (ids, codes, names).
struct DropDownChoice
{
    QVariant value;
    QString caption;
};

// Which choices a typed keyword keeps, as positions in `choices`.
using ChoiceSearch = std::function<QList<int>(const QString& keyword, const QList<DropDownChoice>& choices)>;

// Keeps the choices whose caption contains the keyword, ignoring case and surrounding spaces.
QList<int> searchCaptions(const QString& keyword, const QList<DropDownChoice>& choices);
