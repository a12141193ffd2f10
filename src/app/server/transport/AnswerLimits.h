#pragma once

#include <QtGlobal>

// How much of an answer the client reads. An answer beyond either limit is an AnswerFormatError
// and is never handed to the caller, so nothing of it can be stored.
struct AnswerLimits
{
    // The deepest nesting of arrays and objects an answer may have. The deepest answer of the
    // server API is four levels ("data", a post, its "newsItems", an item); a copy or the
    // destruction of a value recurses once per level, and this depth keeps that far inside the
    // smallest thread stack the client runs on (1 MB on Windows), sanitizers included.
    static constexpr int maxNesting = 128;

    // The most bytes of a body, as decoded, that the request accepts. The default fits every
    // account answer (a sign-in, the version, the country list) many times over.
    qint64 maxBytes = qint64(1) << 20;

    static constexpr AnswerLimits ofMegabytes(qint64 megabytes) { return { megabytes << 20 }; }
};
