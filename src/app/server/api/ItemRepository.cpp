#include "server/api/ItemRepository.h"

#include "entity/json/ContentJsonMembers.h"
#include "entity/json/ItemModelJson.h"
#include "server/api/EndpointLimits.h"

#include <QSet>
#include <QUrl>

ItemRepository::ItemRepository(const HttpClient& httpClient, SessionRepository& session)
    : m_requests(httpClient, session)
{ }

QCoro::Task<ItemCatalogue> ItemRepository::getItems(QString brandCode) const
{
    // The brand code comes from a document of the server: encoded, it stays one path segment.
    const QString path = brandCode.isEmpty()
        ? QStringLiteral("getItems")
        : QStringLiteral("getItems/") + QString::fromLatin1(QUrl::toPercentEncoding(brandCode));
    const HttpAnswer answer = co_await m_requests.post(path, FormFields::object(), EndpointLimits::items);
    const nlohmann::ordered_json& data = requiredArray(answer.json(), "data");
    EndpointLimits::requireAtMost(data, EndpointLimits::maxItems, "items");

    ItemCatalogue catalogue;
    catalogue.items.reserve(data.size());
    QSet<QString> groupCodes;
    for (const auto& object : data) {
        auto item = ItemModelJson::fromJson(object);
        if (!groupCodes.contains(item->productGroupCode)) {
            groupCodes.insert(item->productGroupCode);
            catalogue.groups.push_back(std::make_shared<ItemProductModel>(
                ItemProductModel { .code = item->productGroupCode, .name = item->productGroupName }));
        }
        catalogue.items.push_back(std::move(item));
    }
    co_return catalogue;
}
