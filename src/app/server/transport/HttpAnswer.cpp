/*
 * Turns the raw bytes of an answer into an HttpAnswer and gives access to its payload. decode()
 * looks at the declared type first and ends in one of three states: a JSON value, a text, or an
 * empty text with a refusal. json() is the gate for reading: data() and takeData() go through it,
 * so a text or refused answer ends in the same AnswerFormatError for each of them.
 */
#include "server/transport/HttpAnswer.h"

#include "core/AnswerFormatError.h"
#include "core/JsonMembers.h"
#include "server/transport/AnswerLimits.h"

#include <QList>
#include <optional>

namespace {

using Json = nlohmann::ordered_json;

// Parameters and letter case do not count: "Application/JSON; charset=utf-8" is compared as
// "application/json". A type with a suffix, such as "application/problem+json", counts as JSON
// too.
bool declaresJson(const QByteArray& contentType)
{
    const QByteArray mimeType = contentType.split(';').constFirst().trimmed().toLower();
    return mimeType == "application/json" || mimeType == "text/json" || mimeType.endsWith("+json");
}

// The library's own document builder, stopped as soon as the nesting passes the limit: the parse
// itself does not recurse, but what is built from it would be copied and destroyed recursively.
class NestingLimitedBuilder
{
public:
    // With false the builder reports a syntax error by its return value instead of throwing, so
    // decode() can fall back to text.
    explicit NestingLimitedBuilder(Json& result)
        : m_builder(result, false)
    { }

    bool tooDeep() const { return m_tooDeep; }

    bool null() { return m_builder.null(); }
    bool boolean(bool value) { return m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return m_builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return m_builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text)
    {
        return m_builder.number_float(value, text);
    }
    bool string(Json::string_t& value) { return m_builder.string(value); }
    bool binary(Json::binary_t& value) { return m_builder.binary(value); }
    bool key(Json::string_t& value) { return m_builder.key(value); }
    bool start_object(std::size_t size) { return enter() && m_builder.start_object(size); }
    bool end_object()
    {
        --m_depth;
        return m_builder.end_object();
    }
    bool start_array(std::size_t size) { return enter() && m_builder.start_array(size); }
    bool end_array()
    {
        --m_depth;
        return m_builder.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error)
    {
        return m_builder.parse_error(position, token, error);
    }

private:
    // Counts the level before it is built: the 128th nested container is accepted, the 129th sets
    // the flag, and the false returned ends the parse.
    bool enter()
    {
        if (++m_depth <= AnswerLimits::maxNesting)
            return true;
        m_tooDeep = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    int m_depth = 0;
    bool m_tooDeep = false;
};

} // namespace

HttpAnswer HttpAnswer::decode(int status, const QByteArray& contentType, const QByteArray& body)
{
    if (declaresJson(contentType)) {
        if (body.trimmed().isEmpty())
            return { status, Json(), {} };
        std::optional<Json> json(std::in_place);
        NestingLimitedBuilder builder(*json);
        const bool parsed = Json::sax_parse(body.cbegin(), body.cend(), &builder);
        // Asked before `parsed`, because sax_parse returns false both for a syntax error and for a
        // stop at the limit.
        if (builder.tooDeep()) {
            // What was built so far is within the limit, so letting it go recurses no deeper.
            json.reset();
            return { status, QString(),
                "The answer nests deeper than " + std::to_string(AnswerLimits::maxNesting) + " levels" };
        }
        if (parsed)
            return { status, std::move(*json), {} };
    }
    return { status, QString::fromUtf8(body), {} };
}

const nlohmann::ordered_json& HttpAnswer::json() const
{
    if (const auto* json = std::get_if<nlohmann::ordered_json>(&body))
        return *json;
    throw AnswerFormatError(refusal.empty() ? std::string("The answer is not JSON") : refusal);
}

const nlohmann::ordered_json& HttpAnswer::data() const
{
    return requiredMember(json(), "data");
}

nlohmann::ordered_json HttpAnswer::takeData()
{
    // Called for its checks alone: it throws before anything is moved. Afterwards the answer still
    // has its "data" member, but the value is gone, so take it once.
    data();
    return std::move(std::get<nlohmann::ordered_json>(body).at("data"));
}
