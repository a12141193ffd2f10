#pragma once

#include <httplib.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace portal {

// The fields and files of one POST, form-encoded or multipart. The body is read here rather than
// by the HTTP library, whose form reader refuses bodies over 8 KiB (a long wishlist is larger).
class FormRequest
{
public:
    // Throws ApiError invalid_params for a body that is too large or cannot be read.
    static FormRequest read(const httplib::Request& request, const httplib::ContentReader& reader);

    std::optional<std::string> field(const std::string& name) const;
    const httplib::MultipartFormData* file(const std::string& name) const;

private:
    std::multimap<std::string, std::string> m_fields;
    std::vector<httplib::MultipartFormData> m_files;
};

} // namespace portal
