#pragma once

#include <QString>

// A user record of the local store. Kept in the schema; the client reads and writes none.
struct UserModel
{
    qint64 id = 0;
    QString userUuid;
};
