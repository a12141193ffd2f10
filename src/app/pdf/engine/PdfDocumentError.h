#pragma once

#include <stdexcept>

// A PDF document that cannot be read, opened, rendered or written. The text names the file and
// what went wrong, never a password.
class PdfDocumentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
