#include "server/api/ItemRepository.h"

#include "core/async/WorkerTask.h"
#include "entity/json/ContentJsonMembers.h"
#include "entity/json/ItemModelJson.h"
#include "server/api/EndpointLimits.h"

#include <QHash>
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
    HttpAnswer answer = co_await m_requests.post(path, FormFields::object(), EndpointLimits::items);
    // A catalogue answer holds up to a million items: they are made on a worker thread, which
    // alone holds the answer meanwhile.
    auto converting = [answer = std::move(answer)] {
        const nlohmann::ordered_json& data = requiredArray(answer.json(), "data");
        EndpointLimits::requireAtMost(data, EndpointLimits::maxItems, "items");
        ItemCatalogue catalogue;
        catalogue.items.reserve(data.size());
        // The same group texts repeat on every item of a group: one shared copy each.
        QHash<QString, std::shared_ptr<ItemProductModel>> groupsByCode;
        for (const auto& object : data) {
            auto item = ItemModelJson::fromJson(object);
            auto group = groupsByCode.constFind(item->productGroupCode);
            if (group == groupsByCode.constEnd()) {
                group = groupsByCode.insert(item->productGroupCode,
                    std::make_shared<ItemProductModel>(
                        ItemProductModel { .code = item->productGroupCode, .name = item->productGroupName }));
                catalogue.groups.push_back(*group);
            }
            if ((*group)->name == item->productGroupName)
                item->productGroupName = (*group)->name;
            item->productGroupCode = (*group)->code;
            catalogue.items.push_back(std::move(item));
        }
        return catalogue;
    };
    co_return co_await runOnWorker(std::move(converting));
}
