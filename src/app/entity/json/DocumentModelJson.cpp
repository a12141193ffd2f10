/*
 * Builds a document from one JSON object, member by member. The first bad member throws and the
 * half-filled document is dropped, so callers get a complete one or none.
 */
#include "entity/json/DocumentModelJson.h"

#include "core/JsonMembers.h"
#include "entity/json/ContentJsonMembers.h"

std::shared_ptr<DocumentModel> DocumentModelJson::fromJson(const nlohmann::ordered_json& object)
{
    auto document = std::make_shared<DocumentModel>();
    // The order of these reads decides which member the error names when several are bad.
    document->category = requiredText(object, "category");
    document->categoryThumbUrl = requiredText(object, "categoryThumbUrl");
    document->documentTitle = requiredText(object, "documentTitle");
    document->documentName = requiredText(object, "documentName");
    document->documentType = requiredText(object, "documentType");
    document->documentExtension = requiredText(object, "documentExtension");
    document->documentBrandCode = requiredText(object, "documentBrandCode");
    document->documentBrandPrefix = requiredText(object, "documentBrandPrefix");
    document->thumbName = requiredText(object, "thumbName");
    document->thumbUrl = requiredText(object, "thumbUrl");
    document->documentUrl = requiredText(object, "documentUrl");
    // The current time is taken on every call, even when the member is present and the fallback
    // goes unused.
    document->updatedAt = optionalDateTime(object, "updatedAt", QDateTime::currentDateTime());
    return document;
}
