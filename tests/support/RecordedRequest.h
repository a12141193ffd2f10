#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// One request as the test server received it.
struct RecordedRequest
{
    QByteArray method;
    // The request target as sent, query included.
    QByteArray target;
    // Header names as sent (sorted by name, not in wire order).
    QList<QPair<QByteArray, QByteArray>> headers;
    // The exact bytes of the body, multipart bodies included.
    QByteArray body;

    // The first header of that name, compared without case; empty when there is none.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [headerName, value] : headers) {
            if (headerName.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
};
