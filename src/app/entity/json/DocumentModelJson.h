#pragma once

#include "entity/DocumentModel.h"

#include <memory>
#include <nlohmann/json.hpp>

// The server's JSON form of a document (one element of the "getDocuments/<kind>" answer).
class DocumentModelJson
{
public:
    // Reads the required texts "category", "categoryThumbUrl", "documentTitle", "documentName",
    // "documentType", "documentExtension", "documentBrandCode", "documentBrandPrefix", "thumbName",
    // "thumbUrl" and "documentUrl", in that order, then "updatedAt": an ISO 8601 date-time, or the
    // local time of reading when it is absent, null or "". Throws AnswerFormatError naming the
    // first member that is missing or of the wrong kind. The document's id is 0.
    static std::shared_ptr<DocumentModel> fromJson(const nlohmann::ordered_json& object);
};
