/*
 * Reads the head of an HTTP request out of raw bytes. lengthIn tells whether the head has arrived
 * completely and how long it is; parse then takes exactly those bytes, splits them at CRLF and
 * hands the first line to readRequestLine and the others to readHeaderLine. Parsing is strict: one
 * malformed line rejects the whole head, so no partly filled result gets out.
 */
#include "server/transport/HttpRequestHead.h"

namespace {

constexpr QByteArrayView kLineEnd = "\r\n";
constexpr QByteArrayView kHeadEnd = "\r\n\r\n";

// The characters of a method or header name ("token" in HTTP's grammar).
bool isToken(QByteArrayView text)
{
    static constexpr QByteArrayView kSeparators = "!#$%&'*+-.^_`|~";
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric && !kSeparators.contains(c))
            return false;
    }
    return true;
}

bool hasControlCharacters(QByteArrayView text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The tab is the one control character let through, as it may stand inside a header value.
        if ((byte < 0x20 && c != '\t') || byte == 0x7f)
            return true;
    }
    return false;
}

bool readRequestLine(QByteArrayView line, HttpRequestHead& head)
{
    // Two spaces in a row give an empty fourth part, so only single spaces between the three parts
    // are accepted.
    const QList<QByteArray> parts = line.toByteArray().split(' ');
    if (parts.size() != 3)
        return false;
    const QByteArray& version = parts[2];
    if (!isToken(parts[0]) || !parts[1].startsWith('/') || hasControlCharacters(parts[1])
        || (version != "HTTP/1.1" && version != "HTTP/1.0"))
        return false;
    head.method = parts[0];
    head.target = parts[1];
    return true;
}

bool readHeaderLine(QByteArrayView line, HttpRequestHead& head)
{
    const qsizetype colon = line.indexOf(':');
    // Covers both a missing colon (-1) and an empty name (0).
    if (colon <= 0)
        return false;
    const QByteArrayView name = line.first(colon);
    const QByteArrayView value = line.sliced(colon + 1).trimmed();
    // A name followed by white space, or a line folded onto the previous one, is refused: both
    // let two readers of the same head disagree on what it says.
    if (!isToken(name) || hasControlCharacters(value))
        return false;
    head.headers.append({ name.toByteArray(), value.toByteArray() });
    return true;
}

} // namespace

// Names match in any case, and the first of several equal headers wins. A missing header and one
// with an empty value both give an empty result.
QByteArray HttpRequestHead::header(QByteArrayView name) const
{
    for (const auto& [headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

std::optional<qsizetype> HttpRequestHead::lengthIn(const QByteArray& received)
{
    const qsizetype end = received.indexOf(kHeadEnd);
    if (end < 0)
        return std::nullopt;
    // The closing blank line is counted: "GET / HTTP/1.1" has 14 bytes, so its head is 18 long and
    // a body would start at offset 18.
    return end + kHeadEnd.size();
}

std::optional<HttpRequestHead> HttpRequestHead::parse(QByteArrayView head)
{
    if (!head.endsWith(kHeadEnd))
        return std::nullopt;
    const QByteArrayView lines = head.first(head.size() - kHeadEnd.size());
    HttpRequestHead parsed;
    qsizetype start = 0;
    bool first = true;
    // Equality is included so that an empty last line is still read and refused; an empty head,
    // for instance, fails in readRequestLine.
    while (start <= lines.size()) {
        qsizetype end = lines.indexOf(kLineEnd, start);
        if (end < 0)
            end = lines.size();
        const QByteArrayView line = lines.sliced(start, end - start);
        // Lines are split at CRLF only, so a CR or LF left inside one stands alone and the head is
        // refused.
        if (line.contains('\n') || line.contains('\r'))
            return std::nullopt;
        const bool read = first ? readRequestLine(line, parsed) : readHeaderLine(line, parsed);
        if (!read)
            return std::nullopt;
        first = false;
        start = end + kLineEnd.size();
    }
    return parsed;
}
