#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// What the version check offers the user: a newer version, which may be mandatory.
struct UpdateOffer
{
    // Only the download button is offered, and the program closes once the page is open.
    bool mandatory = false;

    bool operator==(const UpdateOffer&) const = default;
};

// Compares the running version with the server's version object ({"version": ..., "mandatory":
// ...}) by their extended version numbers: an offer only when the server's is greater. The
// offered version is the text form of "version" (a JSON text as it is, any other value as JSON).
// An absent or null "mandatory" counts as false. Throws AnswerFormatError for an offered version that
// is not three dotted integers or does not fit in 64 bits, and for a "mandatory" that is not a
// boolean; std::invalid_argument when the running version is malformed.
std::optional<UpdateOffer> offeredUpdate(
    const QString& runningVersion, const nlohmann::ordered_json& version);
