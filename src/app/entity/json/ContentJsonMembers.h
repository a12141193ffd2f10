#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <string_view>

// Typed reads of the content answers (news, documents, items, upload confirmations), beside the
// plain text reads of JsonMembers.h. Each throws AnswerFormatError naming the member, never its
// value, when the shape is not the expected one.

// A member that must be present and an array.
const nlohmann::ordered_json& requiredArray(const nlohmann::ordered_json& object, std::string_view name);
// A member that must be present and an array of texts.
QStringList requiredTextList(const nlohmann::ordered_json& object, std::string_view name);
// A store identity that may be absent or null (both give 0); when present it must be a whole
// number from 0 to kLargestEntityId (entity/EntityId.h).
qint64 optionalEntityId(const nlohmann::ordered_json& object, std::string_view name);
// A member that must be present and an ISO 8601 date-time text (model/IsoDateTime.h).
QDateTime requiredDateTime(const nlohmann::ordered_json& object, std::string_view name);
// A member that may be absent, null or "" (all three give `fallback`); otherwise as above.
QDateTime optionalDateTime(
    const nlohmann::ordered_json& object, std::string_view name, const QDateTime& fallback);
