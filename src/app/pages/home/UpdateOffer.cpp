#include "pages/home/UpdateOffer.h"

#include "core/AnswerFormatError.h"
#include "core/VersionNumber.h"

namespace {

QString textForm(const nlohmann::ordered_json& value)
{
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

} // namespace

std::optional<UpdateOffer> offeredUpdate(const QString& runningVersion, const nlohmann::ordered_json& version)
{
    const auto offered = version.find("version");
    const QString offeredVersion = textForm(offered == version.end() ? nlohmann::ordered_json() : *offered);
    if (getExtendedVersionNumber(runningVersion) >= getExtendedVersionNumber(offeredVersion))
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
