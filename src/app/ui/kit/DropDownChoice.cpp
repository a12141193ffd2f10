/*
 * Tests each caption for the trimmed keyword and returns ascending positions; a blank keyword
 * keeps every choice.
 */
#include "ui/kit/DropDownChoice.h"

QList<int> searchCaptions(const QString& keyword, const QList<DropDownChoice>& choices)
{
    const QString wanted = keyword.trimmed();
    QList<int> positions;
    for (int index = 0; index < choices.size(); ++index) {
        if (choices[index].caption.contains(wanted, Qt::CaseInsensitive))
            positions.append(index);
    }
    return positions;
}
