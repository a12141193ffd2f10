/*
 * Builds news posts and their related items as JSON, makes the portal answer with them and brings
 * a test window to the loaded news tab. The posts have to be set before the tab opens, because
 * opening it waits for the load that fetches them.
 */
#include "NewsScript.h"

#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/news/NewsListPage.h"

#include <QTest>

namespace NewsScript {

nlohmann::json post(const QString& uuid, const QString& title, const QString& newsDate)
{
    // Each inner pair starts with a string, so nlohmann::json builds an object here, not an array.
    return { { "uuid", uuid.toStdString() }, { "title", title.toStdString() },
        { "description", "Body of " + title.toStdString() }, { "newsDate", newsDate.toStdString() },
        { "facebookUrl", "" }, { "twitterUrl", "" }, { "instagramUrl", "" }, { "youtubeUrl", "" },
        { "imageUrl", "" }, { "newsItems", nlohmann::json::array() } };
}

nlohmann::json item(const QString& uuidRow, const QString& itemCode, const QString& itemName)
{
    return { { "uuidRow", uuidRow.toStdString() }, { "itemCode", itemCode.toStdString() },
        { "itemName", itemName.toStdString() } };
}

void answerPosts(const PortalProcess& portal, const nlohmann::json& posts)
{
    // The fault interface also serves for a successful answer: status 200 with the posts under
    // "data".
    portal.injectFault({ { "endpoint", "getNews" }, { "status", 200 }, { "body", { { "data", posts } } } });
}

QString picture(const PortalProcess& portal)
{
    return portal.url(QStringLiteral("/files/news/needle-plates.png"));
}

bool openNewsTab(PageTestWindow& window)
{
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return false;
    // Replaces the stack instead of pushing, since the next wait wants the news list as the only
    // page.
    window.router().replaceStack(AppRoute(CommonRoutes::newsList));
    if (!window.waitForOnlyPage(CommonRoutes::newsList))
        return false;
    return QTest::qWaitFor(
        [&] {
            auto* page = qobject_cast<NewsListPage*>(window.router().top());
            return page && !page->isLoading()
                && (page->findChild<QWidget*>(QStringLiteral("newsGrid"))
                    || page->findChild<QWidget*>(QStringLiteral("newsEmpty")));
        },
        30'000);
}

} // namespace NewsScript
