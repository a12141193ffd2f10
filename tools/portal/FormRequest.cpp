/*
 * Reads a POST body chunk by chunk, keeps it in memory and splits it into fields and files. While
 * it arrives, each chunk passes through a CheckedReading, which counts bytes against the limit and
 * lets an optional check refuse early. Multipart bodies report a field when the next part begins,
 * form-encoded ones when FormPairScanner meets the closing "&". Errors found on the way are held
 * back and thrown once the library's reader has returned.
 */
#include "FormRequest.h"

#include "BodyCheck.h"

#include <charconv>

namespace portal {

namespace {

constexpr std::size_t maxFormBytes = 32u << 20;
constexpr std::size_t maxMultipartBytes = 256u << 20;

// Gives nothing for a missing header and also for a number that is not digits to the end: "12abc"
// stops at "a". The caller then counts it as 0 and relies on the running count of received bytes
// instead.
std::optional<std::size_t> declaredLength(const httplib::Request& request)
{
    if (!request.has_header("Content-Length")) {
        return std::nullopt;
    }
    const std::string text = request.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return length;
}

// Runs the check from inside the library's reading callbacks, which must not throw: a refusal is
// kept, and the callback answers false to stop the reading.
class CheckedReading
{
public:
    CheckedReading(BodyCheck* check, std::size_t maxBytes)
        : m_check(check)
        , m_maxBytes(maxBytes)
    { }

    bool received(std::size_t length)
    {
        m_received += length;
        // Bodies sent without a declared length are caught here. No refusal is recorded, so finish
        // sees only an incomplete body and throws invalid_params.
        if (m_received > m_maxBytes) {
            return false;
        }
        return run([&] { m_check->bytesReceived(m_received); });
    }

    bool fieldComplete(const std::string& name, const std::string& value)
    {
        return run([&] { m_check->fieldComplete(name, value); });
    }

    // After the reading: throws what the check refused, or invalid_params for a body not read whole.
    void finish(bool complete) const
    {
        // A refusal can also come from the last field, after the whole body was read. Nothing is
        // left to drain then, so it is thrown as a plain ApiError; otherwise the type tells the
        // caller that bytes are still waiting.
        if (m_refusal) {
            if (complete) {
                throw *m_refusal;
            }
            throw UnreadBodyRefusal(*m_refusal);
        }
        if (!complete) {
            throw ApiError::invalidParams();
        }
    }

private:
    template <typename Work> bool run(Work work)
    {
        // Without a check everything passes. After a first refusal the check is not asked again,
        // so the first reason is the one reported.
        if (!m_check || m_refusal) {
            return !m_refusal;
        }
        try {
            work();
            return true;
        } catch (const ApiError& error) {
            m_refusal = error;
            return false;
        }
    }

    BodyCheck* m_check;
    std::size_t m_maxBytes;
    std::size_t m_received = 0;
    std::optional<ApiError> m_refusal;
};

// Hands the check each pair of a form body as soon as it is complete (it ends with "&", or the body
// does). Each byte is searched once, however long a value runs.
class FormPairScanner
{
public:
    bool scan(const std::string& body, CheckedReading& reading)
    {
        // With "token=a" and then "b&data=x", the first call finds no "&" and moves the search to
        // 7. The second finds it at 8, reports "token=ab" and starts the next pair at 9. The body
        // must be the same growing text in every call, because both positions are offsets into it.
        for (auto end = body.find('&', m_searchFrom); end != std::string::npos;
             end = body.find('&', m_searchFrom)) {
            if (!pairComplete(body.substr(m_pairStart, end - m_pairStart), reading)) {
                return false;
            }
            m_pairStart = m_searchFrom = end + 1;
        }
        m_searchFrom = body.size();
        return true;
    }

    // The last pair has no "&" behind it, so it is reported only once the body is known to be
    // complete.
    void finish(const std::string& body, CheckedReading& reading) const
    {
        pairComplete(body.substr(m_pairStart), reading);
    }

private:
    static bool pairComplete(const std::string& pair, CheckedReading& reading)
    {
        if (pair.empty()) {
            return true;
        }
        // A pair without "=" is a name with an empty value: substr up to npos takes the whole
        // pair. Splitting comes before decoding, so an encoded "%3D" in a name or value is not
        // taken for the separator.
        const auto equals = pair.find('=');
        const std::string name = httplib::detail::decode_url(pair.substr(0, equals), true);
        const std::string value = equals == std::string::npos
            ? std::string()
            : httplib::detail::decode_url(pair.substr(equals + 1), true);
        return reading.fieldComplete(name, value);
    }

    std::size_t m_pairStart = 0;
    std::size_t m_searchFrom = 0;
};

} // namespace

FormRequest FormRequest::read(
    const httplib::Request& request, const httplib::ContentReader& reader, BodyCheck* check)
{
    FormRequest form;
    // A request without either header has no body (RFC 9112); the reader would wait for one.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        return form;
    }
    const bool multipart = request.is_multipart_form_data();
    const std::size_t maxBytes = multipart ? maxMultipartBytes : maxFormBytes;
    if (declaredLength(request).value_or(0) > maxBytes) {
        throw ApiError::invalidParams();
    }
    CheckedReading reading(check, maxBytes);
    bool complete = false;
    if (multipart) {
        std::vector<httplib::MultipartFormData> parts;
        // A part is known to be complete only when the next header arrives or the body ends. Parts
        // with a file name are files and are not shown to the check as fields.
        const auto previousFieldComplete = [&] {
            return parts.empty() || !parts.back().filename.empty()
                || reading.fieldComplete(parts.back().name, parts.back().content);
        };
        complete = reader(
            [&](const httplib::MultipartFormData& header) {
                if (!previousFieldComplete()) {
                    return false;
                }
                parts.push_back(header);
                return true;
            },
            [&](const char* data, std::size_t length) {
                if (parts.empty()) {
                    // Content before any part header has nowhere to go, so the reading stops.
                    return false;
                }
                parts.back().content.append(data, length);
                return reading.received(length);
            });
        if (complete) {
            // No header follows the last part, so it is reported here. The result can be ignored,
            // as a refusal is kept for finish.
            previousFieldComplete();
        }
        for (auto& part : parts) {
            if (part.filename.empty()) {
                form.m_fields.emplace(part.name, std::move(part.content));
            } else {
                form.m_files.push_back(std::move(part));
            }
        }
    } else {
        std::string body;
        FormPairScanner pairs;
        complete = reader([&](const char* data, std::size_t length) {
            body.append(data, length);
            // The limit is tested before the pairs are scanned. Without a check the scan is
            // skipped, since parse_query_text below splits the whole body anyway.
            return reading.received(length) && (!check || pairs.scan(body, reading));
        });
        if (complete && check) {
            pairs.finish(body, reading);
        }
        httplib::Params params;
        httplib::detail::parse_query_text(body, params);
        form.m_fields.insert(params.begin(), params.end());
    }
    // Must run before the form is returned: up to here it may hold only part of a body, and this
    // is what throws in that case.
    reading.finish(complete);
    return form;
}

std::optional<std::string> FormRequest::field(const std::string& name) const
{
    // When a name was sent more than once, the multimap may give any of its values.
    const auto found = m_fields.find(name);
    if (found == m_fields.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Gives the first file of that name. The pointer leads into this form and is valid only as long as
// the form lives.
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
