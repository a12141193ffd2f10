/*
 * Downloads items and derives their product groups in the same pass. The whole answer is turned
 * into objects in memory first, and only then are the stored groups replaced, so an exception
 * while reading leaves the store untouched.
 */
#include "server/api/ItemRepository.h"

#include "core/AppContext.h"
#include "entity/ItemProductModel.h"
#include "entity/json/ContentJsonMembers.h"
#include "entity/json/ItemModelJson.h"
#include "store/Box.h"

#include <QSet>
#include <QUrl>

namespace {

void replaceStoredGroups(const std::vector<std::shared_ptr<ItemProductModel>>& groups)
{
    const auto store = appContext().store;
    // Without an open store the download still returns its items; only the groups go unsaved.
    if (!store)
        return;
    const auto box = store->box<ItemProductModel>();
    store->runInWriteTransaction([&] {
        box.removeAll();
        box.putMany(groups);
    });
}

} // namespace

ItemRepository::ItemRepository(const HttpClient& httpClient, SessionRepository& session)
    : m_requests(httpClient, session)
{ }

QCoro::Task<std::vector<std::shared_ptr<ItemModel>>> ItemRepository::getItems(QString brandCode) const
{
    // The brand code comes from a document of the server: encoded, it stays one path segment.
    const QString path = brandCode.isEmpty()
        ? QStringLiteral("getItems")
        : QStringLiteral("getItems/") + QString::fromLatin1(QUrl::toPercentEncoding(brandCode));
    const HttpAnswer answer = co_await m_requests.post(path);
    const nlohmann::ordered_json& data = requiredArray(answer.json(), "data");

    std::vector<std::shared_ptr<ItemModel>> items;
    items.reserve(data.size());
    std::vector<std::shared_ptr<ItemProductModel>> groups;
    QSet<QString> groupCodes;
    for (const auto& object : data) {
        auto item = ItemModelJson::fromJson(object);
        // The first item with a code supplies the group's name: codes A, B, A give two groups, and
        // a different name on the second A is ignored.
        if (!groupCodes.contains(item->productGroupCode)) {
            groupCodes.insert(item->productGroupCode);
            groups.push_back(std::make_shared<ItemProductModel>(
                ItemProductModel { .code = item->productGroupCode, .name = item->productGroupName }));
        }
        items.push_back(std::move(item));
    }
    // An answer with no items reaches this step too and leaves no stored groups.
    replaceStoredGroups(groups);
    co_return items;
}
