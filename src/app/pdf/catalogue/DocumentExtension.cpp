/*
 * Checks an extension against explicit character ranges, as QChar::isLetterOrNumber() would also
 * accept letters outside ASCII.
 */
#include "pdf/catalogue/DocumentExtension.h"

#include <algorithm>

bool isPlainDocumentExtension(const QString& extension)
{
    const auto plain = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    };
    // all_of is true for an empty range, hence the separate test.
    return !extension.isEmpty() && std::all_of(extension.cbegin(), extension.cend(), plain);
}
