#pragma once

#include <QString>
#include <exception>

// The text a page shows for any caught failure. Server error codes of 400, 403 and 404 answers
// read as their table text, 500 answers and every other error as "Network error", and failures
// without an answer (no connection) or with another status as the empty text. Never throws.
QString errorManagement(std::exception_ptr error) noexcept;

// The text shown for a server error code; "Network error" for a code the table does not know.
QString transcodingErrorOstrel(const QString& code);

// Whether a failure is the portal's own refusal: an answer with a status from 400 to 499 that
// carries the portal's error code. Every other failure (no connection, time-out, TLS, a 5xx
// answer, a 4xx page without a code from something between, a malformed answer) means the portal
// could not be asked, not that it said no. Never throws.
bool isServerRefusal(std::exception_ptr error) noexcept;
