// A news post's detail against the real portal: its fields, the social panel (absent, one
// button, all four in order with their colours and names), the addresses handed to the URL
// launcher and its refusals, the related-items button, and the full-screen picture.

#include "ClientFixture.h"
#include "NewsScript.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "pages/news/NewsPictureViewer.h"
#include "pages/news/SocialComponent.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/CardGridView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Opens the only post of the list.
bool openOnlyPost(PageTestWindow& window)
{
    // Each step must succeed before the next, and a false result makes the calling test stop. The
    // caller has to script the portal's answer first, because opening the tab shows the list made
    // from it.
    if (!NewsScript::openNewsTab(window))
        return false;
    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    // Exactly one card is required, so that card 0 is certain to be the post the test scripted.
    if (!grid || grid->cardCount() != 1)
        return false;
    // The click goes to the viewport because the cards are areas of the grid and not widgets of
    // their own; the centre of the card's rectangle gives the position.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cardRect(0).center());
    return QTest::qWaitFor([&] { return window.topName() == u"NewsDetailRoute"_s; }, 10'000)
        && window.waitForTransitions();
}

// Searches only the page on top, and gives an empty list for a post without social addresses.
QList<SocialButton*> socialButtons(PageTestWindow& window)
{
    QWidget* page = window.router().top();
    return page->findChildren<SocialButton*>(u"socialButton"_s);
}

} // namespace

// Each test follows the same path: script the one post the portal will answer with, make the
// window, open the post from the list, then look at the detail page. The portal runs for the whole
// class, while the client with its store and launcher is made anew for each test and data row.
class NewsDetailPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void showsTitleAndBodyReadOnly();
    void showsTheDateInTheLocale();
    void altLeftGoesBack();
    void socialPanel_data();
    void socialPanel();
    void socialButtonOpensItsAddress();
    void refusedAddressShowsNothing_data();
    void refusedAddressShowsNothing();
    void itemsButtonOnlyWithRelatedItems_data();
    void itemsButtonOnlyWithRelatedItems();
    void pictureOpensFullScreenOnlyWithAnAddress_data();
    void pictureOpensFullScreenOnlyWithAnAddress();
    void fullScreenPictureCloses_data();
    void fullScreenPictureCloses();

private:
    PortalProcess m_portal;
    // Made anew in init(), so the launcher's list of opened addresses and its systemOpens setting
    // do not carry over from one test to the next.
    std::unique_ptr<ClientFixture> m_client;
};

void NewsDetailPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void NewsDetailPageTest::init()
{
    // Clears what an earlier test left in the shared portal, before the new client talks to it.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void NewsDetailPageTest::cleanup()
{
    m_client.reset();
}

void NewsDetailPageTest::showsTitleAndBodyReadOnly()
{
    // Set before the window exists, so that the list already gets this post when it is first
    // loaded.
    NewsScript::answerPosts(
        m_portal, nlohmann::json::array({ NewsScript::post(u"p"_s, u"Needle plates"_s, u"2026-03-01"_s) }));
    PageTestWindow window;
    QVERIFY(openOnlyPost(window));

    auto* title = window.find<AppFormField>(u"newsDetailTitle"_s);
    auto* body = window.find<AppFormField>(u"newsDetailBody"_s);
    QCOMPARE(title->text(), u"Needle plates"_s);
    QCOMPARE(body->text(), u"Body of Needle plates"_s);
    // The title is a single-line editor and the body a multi-line one. A cast to the wrong kind
    // gives null, which the check below reports instead of crashing.
    auto* titleEditor = qobject_cast<QLineEdit*>(title->editor());
    auto* bodyEditor = qobject_cast<QTextEdit*>(body->editor());
    QVERIFY2(titleEditor && titleEditor->isReadOnly() && bodyEditor && bodyEditor->isReadOnly(),
        "the post is read, not edited");

    // Read-only, not disabled: the words can be selected and copied, and typing changes nothing.
    bodyEditor->setFocus();
    // Selecting and copying go through the real shortcuts, which a disabled editor would not take.
    QTest::keyClick(bodyEditor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(bodyEditor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Body of Needle plates"_s);
    // The whole body is still selected from Ctrl+A, so in an editable field these keys would
    // replace all of it.
    QTest::keyClicks(bodyEditor, u"xyz"_s);
    QCOMPARE(body->text(), u"Body of Needle plates"_s);
    titleEditor->setFocus();
    titleEditor->selectAll();
    titleEditor->copy();
    // The clipboard held the body until now, so finding the title there proves that this second
    // copy worked.
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Needle plates"_s);
}

void NewsDetailPageTest::showsTheDateInTheLocale()
{
    NewsScript::answerPosts(m_portal,
        nlohmann::json::array({ NewsScript::post(u"p"_s, u"Needle plates"_s, u"2026-03-01T10:00:00"_s) }));
    PageTestWindow window;
    // The locale is changed before the post is opened, so the page is built with it. The time in
    // the post's date is dropped, and 2026-03-01T10:00:00 reads "1 marzo 2026".
    window.changeSystemLocale(QLocale(QLocale::Italian, QLocale::Italy));
    QVERIFY(openOnlyPost(window));

    auto* date = window.find<QLabel>(u"newsDetailDate"_s);
    QVERIFY(date);
    QCOMPARE(date->text(), u"1 marzo 2026"_s);
    // Screen readers get the same localised words as the label shows.
    QCOMPARE(date->accessibleName(), u"1 marzo 2026"_s);
}

void NewsDetailPageTest::altLeftGoesBack()
{
    NewsScript::answerPosts(
        m_portal, nlohmann::json::array({ NewsScript::post(u"p"_s, u"Needle plates"_s, u"2026-03-01"_s) }));
    PageTestWindow window;
    QVERIFY(openOnlyPost(window));

    auto* focused = window.find<QWidget>(u"backButton"_s);
    // The key is sent to a focused control of the page, so the shortcut has to work from there,
    // and one press leads back to the list and no further.
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(window.topName(), u"NewsListRoute"_s);
}

void NewsDetailPageTest::socialPanel_data()
{
    QTest::addColumn<QStringList>("addresses"); // facebook, twitter, instagram, youtube
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QRgb>>("colors");

    QTest::newRow("none") << QStringList { {}, {}, {}, {} } << QStringList {} << QList<QRgb> {};
    // Only the fourth address is filled, so the single button must carry YouTube's own name and
    // colour and not those of the first place.
    QTest::newRow("YouTube only") << QStringList { {}, {}, {}, u"https://youtube.example/v"_s }
                                  << QStringList { u"YouTube"_s } << QList<QRgb> { 0xFFFF0000 };
    // Colours are written as alpha, red, green, blue: 0xFFFF0000 is opaque red. Names and colours
    // are listed in the order the buttons must have.
    QTest::newRow("all four") << QStringList { u"https://facebook.example/p"_s,
        u"https://twitter.example/p"_s, u"https://instagram.example/p"_s, u"https://youtube.example/v"_s }
                              << QStringList { u"Facebook"_s, u"Twitter"_s, u"Instagram"_s, u"YouTube"_s }
                              << QList<QRgb> { 0xFF39579A, 0xFF00ABEA, 0xFFBC2A8D, 0xFFFF0000 };
}

void NewsDetailPageTest::socialPanel()
{
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, names);
    QFETCH(QList<QRgb>, colors);
    nlohmann::json post = NewsScript::post(u"p"_s, u"Trade fair"_s, u"2026-03-01"_s);
    // In the same order as the addresses column, so index 3 fills youtubeUrl. An address that is
    // not given is sent as an empty string and not left out, and it must count as no address.
    const char* keys[] = { "facebookUrl", "twitterUrl", "instagramUrl", "youtubeUrl" };
    for (int index = 0; index < 4; ++index)
        post[keys[index]] = addresses[index].toStdString();
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    QVERIFY(openOnlyPost(window));

    // Without any address the panel itself must be missing, not just empty.
    QCOMPARE(window.find<QWidget>(u"socialPanel"_s) != nullptr, !names.isEmpty());
    QStringList shownNames;
    QList<QRgb> shownColors;
    for (SocialButton* button : socialButtons(window)) {
        shownNames.append(button->accessibleName());
        shownColors.append(button->color().rgba());
    }
    // Both lists are gathered in one pass over the buttons, so an equal position in each means the
    // same button.
    QCOMPARE(shownNames, names);
    QCOMPARE(shownColors, colors);
}

void NewsDetailPageTest::socialButtonOpensItsAddress()
{
    nlohmann::json post = NewsScript::post(u"p"_s, u"Trade fair"_s, u"2026-03-01"_s);
    // Two addresses are given so that the test can tell whether a button opens its own: the first
    // button is Instagram and the second, the one clicked, is YouTube.
    post["instagramUrl"] = "https://instagram.example/veltra";
    post["youtubeUrl"] = "https://youtube.example/watch?v=1";
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    QVERIFY(openOnlyPost(window));

    const QList<SocialButton*> buttons = socialButtons(window);
    // Also guards the index used in the next step.
    QCOMPARE(buttons.size(), 2);
    QTest::mouseClick(buttons[1], Qt::LeftButton);

    // The whole list is compared, so the other address must not have been opened, and the query
    // "?v=1" must arrive unchanged.
    QTRY_COMPARE(m_client->launcher().opened, (QList<QUrl> { QUrl(u"https://youtube.example/watch?v=1"_s) }));
}

void NewsDetailPageTest::refusedAddressShowsNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("systemOpens");
    QTest::addColumn<QString>("logged");

    // In this case the address is allowed but the system fails to open it. In the next one the
    // system would open anything, so the refusal can only come from the check of the scheme.
    QTest::newRow("no browser opened") << u"https://facebook.example/veltra"_s << false
                                       << u"Opening a social address failed: Could not launch "
                                          "https://facebook.example/veltra"_s;
    QTest::newRow("not a web address") << u"file:///etc/passwd"_s << true
                                       << u"Opening a social address failed: Only web addresses are "
                                          "opened; refused scheme file"_s;
}

void NewsDetailPageTest::refusedAddressShowsNothing()
{
    QFETCH(QString, address);
    QFETCH(bool, systemOpens);
    QFETCH(QString, logged);
    nlohmann::json post = NewsScript::post(u"p"_s, u"Trade fair"_s, u"2026-03-01"_s);
    post["facebookUrl"] = address.toStdString();
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    // Must be set before the click, which is when the launcher is asked.
    m_client->launcher().systemOpens = systemOpens;
    PageTestWindow window;
    QVERIFY(openOnlyPost(window));

    // An ignored message is also an expected one: Qt Test fails the test if it does not come. The
    // failed launch gives two warnings, first this one with only the host and then the page's with
    // the full address, while the refused scheme gives only the second.
    if (!systemOpens)
        QTest::ignoreMessage(QtWarningMsg, "The system opened no browser for facebook.example");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
    QTest::mouseClick(socialButtons(window).constFirst(), Qt::LeftButton);

    // A refused address is reported in the log alone: nothing is opened, the page stays, and no
    // snack bar appears.
    QVERIFY(m_client->launcher().opened.isEmpty());
    QCOMPARE(window.topName(), u"NewsDetailRoute"_s);
    QVERIFY(window.snackBarText().isEmpty());
}

void NewsDetailPageTest::itemsButtonOnlyWithRelatedItems_data()
{
    QTest::addColumn<bool>("withItems");
    QTest::newRow("without related items") << false;
    QTest::newRow("with related items") << true;
}

void NewsDetailPageTest::itemsButtonOnlyWithRelatedItems()
{
    QFETCH(bool, withItems);
    nlohmann::json post = NewsScript::post(u"p"_s, u"Trade fair"_s, u"2026-03-01"_s);
    // Appending a single related item is enough for the button to appear; without one the post has
    // no such button at all.
    if (withItems)
        post["newsItems"].push_back(NewsScript::item(u"r1"_s, u"10150"_s, u"Needle plate"_s));
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    QVERIFY(openOnlyPost(window));

    QCOMPARE(window.find<QWidget>(u"newsItemsButton"_s) != nullptr, withItems);
}

void NewsDetailPageTest::pictureOpensFullScreenOnlyWithAnAddress_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::newRow("without imageUrl") << false;
    QTest::newRow("with imageUrl") << true;
}

void NewsDetailPageTest::pictureOpensFullScreenOnlyWithAnAddress()
{
    QFETCH(bool, withPicture);
    nlohmann::json post = NewsScript::post(u"p"_s, u"Trade fair"_s, u"2026-03-01"_s);
    if (withPicture)
        post["imageUrl"] = NewsScript::picture(m_portal).toStdString();
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    QVERIFY(openOnlyPost(window));

    // The picture area is there to be clicked in both cases; only the post's imageUrl decides
    // whether the click opens anything.
    window.click(u"newsPicture"_s);

    if (withPicture) {
        QTRY_COMPARE(window.topName(), u"dialog"_s);
        // The route name "dialog" says nothing about the kind of dialog, so the type is checked as
        // well.
        QVERIFY(qobject_cast<NewsPictureViewer*>(window.router().top()));
    } else {
        // Opening is immediate when it happens at all: after the click's events, nothing came.
        QCoreApplication::processEvents();
        QCOMPARE(window.topName(), u"NewsDetailRoute"_s);
    }
}

void NewsDetailPageTest::fullScreenPictureCloses_data()
{
    QTest::addColumn<bool>("withEscape");
    QTest::newRow("close button") << false;
    QTest::newRow("Escape") << true;
}

void NewsDetailPageTest::fullScreenPictureCloses()
{
    QFETCH(bool, withEscape);
    nlohmann::json post = NewsScript::post(u"p"_s, u"Trade fair"_s, u"2026-03-01"_s);
    post["imageUrl"] = NewsScript::picture(m_portal).toStdString();
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    QVERIFY(openOnlyPost(window));
    // Opened from the keyboard, as the mouse does in the test above.
    auto* picture = window.find<QWidget>(u"newsPicture"_s);
    // The key needs the focus on the picture, which shows that it can be reached and opened
    // without a mouse.
    picture->setFocus();
    QTest::keyClick(picture, Qt::Key_Return);
    QTRY_COMPARE(window.topName(), u"dialog"_s);
    auto* viewer = qobject_cast<NewsPictureViewer*>(window.router().top());
    QVERIFY(viewer);

    if (withEscape) {
        // Escape is sent only once the viewer has the focus, since it takes the key itself. The
        // close button needs no such wait.
        QTRY_VERIFY(viewer->hasFocus());
        QTest::keyClick(viewer, Qt::Key_Escape);
    } else {
        QTest::mouseClick(viewer->closeButton(), Qt::LeftButton);
    }

    // Closing goes back one step, to the post, and not on to the list.
    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
}

// This class too is declared in a source file, so its moc output is included below.
QTEST_MAIN(NewsDetailPageTest)
#include "NewsDetailPageTest.moc"
