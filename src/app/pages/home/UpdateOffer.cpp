/*
 * Turns the server's version answer into an offer or into none. offeredUpdate() compares both
 * versions as numbers and reads "mandatory" after the offered one has proved greater, so a badly
 * shaped flag beside an old version raises nothing.
 */
#include "pages/home/UpdateOffer.h"

#include "core/AnswerFormatError.h"
#include "core/VersionNumber.h"

#include <stdexcept>

namespace {

QString textForm(const nlohmann::ordered_json& value)
{
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// The server's version as a number; a text that is no version, or one too large for 64 bits, is an
// answer of the wrong shape.
qint64 offeredVersionNumber(const QString& offeredVersion)
{
    try {
        return getExtendedVersionNumber(offeredVersion);
    } catch (const std::logic_error&) {
        throw AnswerFormatError("The version answer's member \"version\" is not a version number that fits "
                                "in 64 bits");
    }
}

} // namespace

std::optional<UpdateOffer> offeredUpdate(const QString& runningVersion, const nlohmann::ordered_json& version)
{
    // An absent member becomes JSON null, whose text "null" is no version, so the answer ends in
    // AnswerFormatError instead of passing for "no update".
    const auto offered = version.find("version");
    const QString offeredVersion = textForm(offered == version.end() ? nlohmann::ordered_json() : *offered);
    if (getExtendedVersionNumber(runningVersion) >= offeredVersionNumber(offeredVersion))
        return std::nullopt;
    UpdateOffer offer;
    if (const auto mandatory = version.find("mandatory");
        mandatory != version.end() && !mandatory->is_null()) {
        if (!mandatory->is_boolean())
            throw AnswerFormatError("The version answer's member \"mandatory\" is not a boolean");
        offer.mandatory = mandatory->get<bool>();
    }
    return offer;
}
