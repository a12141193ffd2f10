#pragma once

#include <QString>
#include <exception>

// The text a page shows for any caught failure. Server error codes of 400, 403 and 404 answers
// read as their table text, 500 answers and every other error as "Network error", and failures
// without an answer (no connection) or with another status as the empty text. Never throws.
QString errorManagement(std::exception_ptr error) noexcept;

// The text shown for a server error code; "Network error" for a code the table does not know.
QString transcodingErrorOstrel(const QString& code);
