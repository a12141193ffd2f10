#pragma once

#include <QByteArray>
#include <chrono>
#include <optional>

// How the test server answers the requests for one path, for example
// ScriptedAnswer::json(200, R"({"data":{}})").delayedBy(2s).
struct ScriptedAnswer
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    // Waits this long after reading the request before answering.
    std::chrono::milliseconds delay { 0 };
    // Announces the whole body, sends only this many bytes of it and drops the connection.
    std::optional<qsizetype> cutAfterBytes;
    // Sends the body in pieces of this many bytes with `piecePause` before every piece but the
    // first: a slow link, or with one long pause a stalled transfer.
    std::optional<qsizetype> pieceBytes;
    std::chrono::milliseconds piecePause { 0 };

    static ScriptedAnswer json(int status, const QByteArray& body)
    {
        return with(status, "application/json", body);
    }
    static ScriptedAnswer text(int status, const QByteArray& body)
    {
        return with(status, "text/plain", body);
    }

    ScriptedAnswer delayedBy(std::chrono::milliseconds wait) const
    {
        ScriptedAnswer copy = *this;
        copy.delay = wait;
        return copy;
    }
    ScriptedAnswer cutAfter(qsizetype bytes) const
    {
        ScriptedAnswer copy = *this;
        copy.cutAfterBytes = bytes;
        return copy;
    }

    ScriptedAnswer inPieces(qsizetype bytes, std::chrono::milliseconds pause) const
    {
        ScriptedAnswer copy = *this;
        copy.pieceBytes = bytes;
        copy.piecePause = pause;
        return copy;
    }

private:
    static ScriptedAnswer with(int status, const QByteArray& contentType, const QByteArray& body)
    {
        ScriptedAnswer answer;
        answer.status = status;
        answer.contentType = contentType;
        answer.body = body;
        return answer;
    }
};
