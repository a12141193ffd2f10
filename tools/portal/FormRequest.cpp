#include "FormRequest.h"

#include "ApiError.h"

namespace portal {

namespace {
constexpr std::size_t maxFormBytes = 32u << 20;
constexpr std::size_t maxMultipartBytes = 256u << 20;
} // namespace

FormRequest FormRequest::read(const httplib::Request& request, const httplib::ContentReader& reader)
{
    FormRequest form;
    // A request without either header has no body (RFC 9112); the reader would wait for one.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        return form;
    }
    std::size_t received = 0;
    bool complete = false;
    if (request.is_multipart_form_data()) {
        std::vector<httplib::MultipartFormData> parts;
        complete = reader(
            [&](const httplib::MultipartFormData& header) {
                parts.push_back(header);
                return true;
            },
            [&](const char* data, std::size_t length) {
                received += length;
                if (received > maxMultipartBytes || parts.empty()) {
                    return false;
                }
                parts.back().content.append(data, length);
                return true;
            });
        for (auto& part : parts) {
            if (part.filename.empty()) {
                form.m_fields.emplace(part.name, std::move(part.content));
            } else {
                form.m_files.push_back(std::move(part));
            }
        }
    } else {
        std::string body;
        complete = reader([&](const char* data, std::size_t length) {
            received += length;
            if (received > maxFormBytes) {
                return false;
            }
            body.append(data, length);
            return true;
        });
        httplib::Params params;
        httplib::detail::parse_query_text(body, params);
        form.m_fields.insert(params.begin(), params.end());
    }
    if (!complete) {
        throw ApiError::invalidParams();
    }
    return form;
}

std::optional<std::string> FormRequest::field(const std::string& name) const
{
    const auto found = m_fields.find(name);
    if (found == m_fields.end()) {
        return std::nullopt;
    }
    return found->second;
}

const httplib::MultipartFormData* FormRequest::file(const std::string& name) const
{
    for (const auto& part : m_files) {
        if (part.name == name) {
            return &part;
        }
    }
    return nullptr;
}

} // namespace portal
