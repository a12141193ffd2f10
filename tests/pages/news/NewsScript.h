#pragma once

#include <QString>
#include <nlohmann/json.hpp>

class PageTestWindow;
class PortalProcess;

// The news posts the portal answers for one test, set through its admin interface as the whole
// body of "getNews", and the way a signed-in user reaches the news tab.
namespace NewsScript {

// A post as the portal sends it: no social address, no picture, no related items unless the
// test adds them.
nlohmann::json post(const QString& uuid, const QString& title, const QString& newsDate);
// A related item of a post.
nlohmann::json item(const QString& uuidRow, const QString& itemCode, const QString& itemName);
// Makes the portal answer exactly these posts to every news request.
void answerPosts(const PortalProcess& portal, const nlohmann::json& posts);
// The address of one of the portal's sample pictures.
QString picture(const PortalProcess& portal);

// Waits for the home page the stored session leads to, then opens the news tab and waits until
// its load ended (cards, empty state or a failure).
bool openNewsTab(PageTestWindow& window);

} // namespace NewsScript
