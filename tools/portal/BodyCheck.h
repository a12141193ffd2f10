#pragma once

#include <cstddef>
#include <string>

namespace portal {

// Watches a request body while it arrives, so that a request can be refused before the rest of its
// body is read. Either call may throw ApiError to refuse it.
class BodyCheck
{
public:
    virtual ~BodyCheck() = default;

    // A text field is complete (a multipart part that is no file, or a form pair), in body order.
    virtual void fieldComplete(const std::string& name, const std::string& value) = 0;
    // `total` bytes of the body have arrived so far.
    virtual void bytesReceived(std::size_t total) = 0;
};

} // namespace portal
