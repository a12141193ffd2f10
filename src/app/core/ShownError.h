#pragma once

#include <stdexcept>
#include <string>

// A refusal whose text is written for the user: errorManagement shows it as it is, where the text
// of any other error that is not the portal's would read as a network failure.
class ShownError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
