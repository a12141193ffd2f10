#pragma once

#include <stdexcept>
#include <string>

// An answer of the server that does not have the shape a repository reads (not JSON, a missing
// member, a member of the wrong type). Its text names the member, never its value.
class AnswerFormatError : public std::runtime_error
{
public:
    explicit AnswerFormatError(const std::string& what)
        : std::runtime_error(what)
    { }
};
