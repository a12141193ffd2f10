#pragma once

#include <QString>
#include <exception>

// The text of a caught error for the debug log: its what(), or a fixed text for an error that
// carries none. Never the text a page shows (that is errorManagement's).
QString describeError(const std::exception_ptr& error);
