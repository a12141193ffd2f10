#pragma once

#include "ApiError.h"

#include <httplib.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace portal {

class BodyCheck;

// A refusal decided while the body was still arriving: the rest of it was left unread.
class UnreadBodyRefusal : public ApiError
{
public:
    explicit UnreadBodyRefusal(const ApiError& error)
        : ApiError(error)
    { }
};

// The fields and files of one POST, form-encoded or multipart. The body is read here rather than
// by the HTTP library, whose form reader refuses bodies over 8 KiB (a long wishlist is larger).
class FormRequest
{
public:
    // Throws ApiError invalid_params for a body that is too large (by its declared length, before any
    // of it is read) or cannot be read. A check, when given, watches the body as it arrives; what it
    // throws is thrown as UnreadBodyRefusal when it stopped the reading before the end of the body.
    static FormRequest read(
        const httplib::Request& request, const httplib::ContentReader& reader, BodyCheck* check = nullptr);

    std::optional<std::string> field(const std::string& name) const;
    const httplib::MultipartFormData* file(const std::string& name) const;

private:
    std::multimap<std::string, std::string> m_fields;
    std::vector<httplib::MultipartFormData> m_files;
};

} // namespace portal
