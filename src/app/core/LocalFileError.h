#pragma once

#include <stdexcept>
#include <string>

// A file of the application-support directory that could not be written or removed. Its text
// names the file and the system's reason.
class LocalFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
