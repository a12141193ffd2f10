#pragma once

#include <QString>

// The MD5 digest (RFC 1321) of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
QString generateMd5(const QString& text);
