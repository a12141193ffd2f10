#pragma once

#include <stdexcept>

// Raised by a repository when the server answered with a success status other than 200. Its text
// is fixed and matches no server error code, so it always reads as "Network error".
class RequestError : public std::runtime_error
{
public:
    RequestError();
};
