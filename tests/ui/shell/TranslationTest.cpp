/*
 * Checks the client's translation tables and how a text is looked up. englishTable lists the keys
 * with their exact English text; the tests go through it to examine the English, Italian and
 * French tables, and compare its keys with the ids in the source files, so that missing and
 * surplus entries both show. Other tests install a locale and call l10n::tr(), or change a
 * pretended system locale and watch the open pages redraw. Installing a locale changes state
 * shared by the whole process, so a test that depends on the language sets it up itself.
 */
#include "ShellTestRoutes.h"
#include "ShellTestWindow.h"
#include "ui/shell/AppLocalization.h"
#include "ui/shell/MissingPage.h"
#include "ui/shell/SystemLocaleFollower.h"
#include "ui/shell/Translate.h"
#include "ui/shell/TranslationTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Every translation key with its English text, exactly as the client must show it.
const QList<std::pair<const char*, QString>> englishTable {
    { "alertDialogAttention", u"Attention!"_s },
    { "alertDialogOk", u"OK"_s },
    { "alertDialogCancel", u"Cancel"_s },
    { "close", u"Close"_s },
    { "delete", u"Delete"_s },
    { "pageEmpty", u"Nothing to show."_s },
    { "fieldMandatory", u"This field is required."_s },
    { "invalidCredential", u"Invalid credentials."_s },
    { "itemPage", u"Items"_s },
    { "loadingDownloadItem", u"Downloading items..."_s },
    { "loadingDownloadPdf", u"Downloading PDF..."_s },
    { "loadingParsePdf", u"Reading PDF..."_s },
    { "mailCopied", u"Email address copied"_s },
    { "splashTitle", u"VELTRA"_s },
    { "splashSubTitle",
        u"Veltra s.r.l. parti di ricambio e accessori per macchine per cucire industriali"_s },
    { "signIn", u"Sign In"_s },
    { "signInWelcome", u"Hi!"_s },
    { "signInSubTitle", u"Enter your credentials to continue."_s },
    { "signInUsername", u"Username"_s },
    { "signInPassword", u"Password"_s },
    { "signInOr", u"OR"_s },
    { "signInToSignUp", u"Create your account"_s },
    { "profileRecoveryPassword", u"Recover password"_s },
    { "signInRecoveryPasswordTitle", u"Forgot your password?"_s },
    { "signInRecoveryPasswordMessage",
        u"We will send a new password to the email address you registered with."_s },
    { "signInRecoveryPasswordReturnTitle", u"Perfect!"_s },
    { "signInRecoveryPasswordReturnMessage", u"We have sent you a new password."_s },
    { "singUp", u"Sign Up"_s },
    { "signUpWelcome", u"Welcome!"_s },
    { "signUpSubTitle", u"Sign up to access"_s },
    { "signUpCardBusiness", u"Business information"_s },
    { "signUpBusinessName", u"Business Name"_s },
    { "signUpLegalRepresentativeName", u"Legal Representative Name"_s },
    { "signUpLegalRepresentativeLastName", u"Legal Representative Last Name"_s },
    { "signUpVatCode", u"VAT Number"_s },
    { "signUpCardLocation", u"Business location"_s },
    { "signUpCountry", u"Country"_s },
    { "signUpAddress", u"Address"_s },
    { "signUpCity", u"City"_s },
    { "signUpZipCode", u"Zip Code"_s },
    { "signUpCardContact", u"Business contact details"_s },
    { "signUpEmail", u"Email"_s },
    { "signUpPhone", u"Phone"_s },
    { "signUpMobile", u"Mobile"_s },
    { "signUpCardCredential", u"Sign-in credentials"_s },
    { "signUpPassword", u"Password"_s },
    { "signUpConfirmPassword", u"Confirm password"_s },
    { "passwordLengthError", u"Password must be at least 8 characters."_s },
    { "passwordNotMatch", u"Passwords do not match."_s },
    { "signUpDoneTitle", u"Done!"_s },
    { "signUpDoneMessage",
        u"Your registration has been received. You will soon receive an email confirming that your account has been created."_s },
    { "homePage", u"Home"_s },
    { "homePageWishlistOpened", u"Wishlists not synced"_s },
    { "homePageDocumentNew", u"New documents"_s },
    { "homePageContactNumber", u"Contact"_s },
    { "numberToCall", u"Number to call"_s },
    { "numberToSendWhatsapp", u"Number for WhatsApp messages"_s },
    { "newVersionAvailable", u"New version"_s },
    { "newVersionAvailableMessage", u"New version available for the Veltra app"_s },
    { "downloadNewVersionApp", u"Download new version"_s },
    { "newsPage", u"News"_s },
    { "newsDetailPage", u"News detail"_s },
    { "newsDetailTitle", u"News title"_s },
    { "newsDetailBody", u"News body"_s },
    { "newsItems", u"Related items"_s },
    { "documentPage", u"Documents"_s },
    { "profilePage", u"Profile"_s },
    { "profileChangePassword", u"Change password"_s },
    { "logout", u"Sign out"_s },
    { "logoutWarningMessage",
        u"You will be signed out. Wishlists not yet sent stay on this computer until you sign in again. Continue?"_s },
    { "eraseAccountRequest", u"Request account deletion"_s },
    { "eraseAccountRequestMessage",
        u"By continuing, the user will be deleted from the Veltra portal, with all associated data. Continue?"_s },
    { "changePasswordButtonLabel", u"Change password"_s },
    { "changePasswordOldPassword", u"Old password"_s },
    { "changePasswordNewPassword", u"New password"_s },
    { "changePasswordConfirmPassword", u"Confirm password"_s },
    { "changePasswordErrorOldPassword", u"The old password does not match the one in use."_s },
    { "changePasswordErrorNewPasswordEqual", u"The new password is the same as the old one."_s },
    { "changePasswordErrorConfirmPassword", u"The confirmed password does not match the new password."_s },
    { "changePasswordDoneTitle", u"Password changed"_s },
    { "changePasswordDoneMessage", u"Your password has been changed."_s },
    { "wishlistPage", u"Wishlist"_s },
    { "wishlistPageSearch", u"Search wishlist..."_s },
    { "itemPageQty", u"References"_s },
    { "wishlistAdd", u"New wishlist"_s },
    { "pdfPages", u"Pages of the document"_s },
    { "pdfOutline", u"Contents"_s },
    { "pdfError", u"This document cannot be opened."_s },
    { "pdfFind", u"Find in document"_s },
    { "pdfFindPrevious", u"Previous match"_s },
    { "pdfFindNext", u"Next match"_s },
    { "pdfFindClose", u"Close the search"_s },
    { "pdfFindCount", u"%1 of %2"_s },
    { "pdfFindNone", u"No matches"_s },
    { "retry", u"Try again"_s },
    { "deleteWishlist", u"Do you want to delete the wishlist?"_s },
    { "wishlistBrandPage", u"Brand"_s },
    { "wishlistDescription", u"Wishlist description"_s },
    { "wishlistNameError", u"Wishlist name is mandatory."_s },
    { "wishlistAddItemsFromList", u"Add items from list"_s },
    { "wishlistBrandPdfPage", u"PDF Brand list"_s },
    { "wishlistChart", u"Cart"_s },
    { "wishlistNote", u"Note"_s },
    { "wishlistDone", u"Complete"_s },
    { "wishlistChartCheckoutAlert", u"Checkout"_s },
    { "wishlistChartCheckoutMessage",
        u"What do you want to do? Finalize and send the wishlist, or save it for further changes?"_s },
    { "wishlistChartCheckoutFinalize", u"Finalize"_s },
    { "wishlistChartCheckoutDraft", u"Save as draft"_s },
    { "wishlistItemPage", u"Items"_s },
    { "wishlistItemInOrder", u"Ordered"_s },
    { "wishlistItemFilterProduct", u"Brand"_s },
    { "wishlistResetFilter", u"Reset"_s },
    { "wishlistItemFilterContains", u"Contains"_s },
    { "wishlistItemFilterStartsWith", u"Starts with"_s },
    { "wishlistItemFilterEndsWith", u"Ends with"_s },
    { "wishlistItemFilterMatched", u"Matched"_s },
    { "wishlistItemFilterMode", u"Search mode"_s },
    { "wishlistItemSearchClear", u"Clear search"_s },
    { "wishlistItemsSync", u"Download the catalogue again"_s },
    { "alertDialogRemoveItem", u"If you proceed, the item will be removed from the wishlist."_s },
    { "wishlistCustomItemPage", u"Custom item"_s },
    { "wishlistCustomItemCode", u"Custom item code"_s },
    { "wishlistCustomItemName", u"Custom item name"_s },
    { "wishlistCustomItemQuantity", u"Custom item quantity"_s },
    { "atLeastOneFieldCustomItem",
        u"At least one of 'Custom item code' and 'Custom item name' is required."_s },
    { "fieldMandatoryCustomItem", u"This field is required."_s },
    { "itemSaveAlert", u"Would you like to save the changes, remain or quit without saving?"_s },
    { "itemSaveButton", u"Save"_s },
    { "itemRemainButton", u"Remain"_s },
    { "itemQuitWithoutSave", u"Quit without saving"_s },
    { "uploadPhotoMethod", u"Select a method"_s },
    { "camera", u"Camera"_s },
    { "gallery", u"Gallery"_s },
    { "deletePhotos", u"Do you want to delete the selected photos?"_s },
    { "storeUnavailableTitle", u"Nothing will be saved"_s },
    { "storeUnavailableMessage",
        u"The local store in %1 could not be opened: %2. The client works on, but nothing you change in this "
        "run will be saved."_s },
    { "newsPictureOpen", u"Open the picture full-screen"_s },
    { "newsPictureViewer", u"Picture: + and - zoom, the arrow keys move it"_s },
    { "itemQuantityLess", u"One less"_s },
    { "itemQuantityMore", u"One more"_s },
    { "videoPlay", u"Play"_s },
    { "videoPause", u"Pause"_s },
    { "videoPosition", u"Position"_s },
    { "videoVolume", u"Volume"_s },
    { "videoMute", u"Mute"_s },
    { "videoUnmute", u"Unmute"_s },
    { "videoSubtitlesOn", u"Show subtitles"_s },
    { "videoSubtitlesOff", u"Hide subtitles"_s },
    { "videoFullScreen", u"Full screen"_s },
    { "videoLeaveFullScreen", u"Leave full screen"_s },
    { "videoError", u"This video cannot be played."_s },
    { "photoAdd", u"Add photos"_s },
    { "photoGallery", u"Photos"_s },
    { "photoTile", u"Photo %1"_s },
    { "photoSelected", u"Selected"_s },
    { "photoViewer", u"Photos: the left and right arrows change photo, + and - zoom"_s },
    { "photoNotReadable", u"%1 is not a picture that can be read."_s },
    { "photoNotCopied", u"%1 could not be copied: %2"_s },
    { "pictureFiles", u"Pictures"_s },
    { "cameraUnavailable", u"No camera is connected."_s },
    { "cameraFailed", u"The camera could not be started: %1"_s },
    { "cameraShutter", u"Take the photo"_s },
    { "pdfPagesRead", u"%1 of %2 pages read"_s },
    { "catalogueItemsStored", u"%1 of %2 items stored"_s },
    { "pdfThumbnails", u"Pages of the catalogue"_s },
    { "pdfZoomIn", u"Zoom in"_s },
    { "pdfZoomOut", u"Zoom out"_s },
    { "catalogueFind", u"Find a code or name in the catalogue"_s },
    { "catalogueCodes", u"Marked codes of the page"_s },
    { "catalogueFinds", u"Codes found in the catalogue"_s },
    { "cataloguePage", u"Page %1"_s },
    { "unexpectedFailure", u"Something went wrong and the action was stopped."_s },
    { "profileSignedInAs", u"Signed in as"_s },
    { "sheetCode", u"Code"_s },
    { "sheetName", u"Name"_s },
    { "sheetQuantity", u"Quantity"_s },
    { "sheetCustom", u"Custom"_s },
    { "sheetPhotos", u"Photos"_s },
    { "sheetNote", u"Note"_s },
    { "sheetYes", u"Yes"_s },
    { "wishlistExportMenu", u"Export and print"_s },
    { "wishlistExportPdf", u"Export as PDF"_s },
    { "wishlistExportCsv", u"Export as CSV"_s },
    { "wishlistPrint", u"Print…"_s },
    { "wishlistCopyRows", u"Copy"_s },
    { "wishlistExported", u"Saved as %1"_s },
    { "wishlistCopied", u"Rows copied"_s },
    { "wishlistOpen", u"Open"_s },
    { "wishlistRename", u"Rename"_s },
    { "wishlistDuplicate", u"Order again"_s },
    { "wishlistDuplicated", u"Copied as a new draft"_s },
    { "wishlistSortBy", u"Sort by"_s },
    { "wishlistSortDate", u"Date"_s },
    { "wishlistSortName", u"Name"_s },
    { "wishlistSortState", u"State"_s },
    { "wishlistShow", u"Show"_s },
    { "wishlistShowAll", u"All"_s },
    { "wishlistShowDrafts", u"Drafts"_s },
    { "wishlistShowWaiting", u"Waiting to be sent"_s },
    { "wishlistShowSent", u"Sent"_s },
    { "wishlistListEmpty", u"You have no wishlists yet. Start one to order parts."_s },
    { "wishlistNoMatch", u"No wishlist matches your search."_s },
    { "wishlistRemoveRow", u"Remove from the wishlist"_s },
    { "newsChoosePost", u"Choose a post to read it here."_s },
    { "photoGalleryEmpty", u"This row has no photos yet."_s },
    { "photoAddFirst", u"Add a photo"_s },
    { "pdfZoomLevel", u"%1 %"_s },
    { "pdfFitWidth", u"Fit width"_s },
    { "pdfFitPage", u"Fit page"_s },
    { "pdfPageField", u"Page"_s },
    { "pdfPageOf", u"of %1"_s },
    { "wishlistItemFilterChosen", u"Chosen: %1"_s },
    { "wishlistItemFilterNone", u"No brand chosen"_s },
    { "wishlistStateDraft", u"Draft"_s },
    { "wishlistStateClosed", u"Closed, waiting to be sent"_s },
    { "wishlistStateSent", u"Sent"_s },
    { "wishlistOriginNews", u"From a news post"_s },
    { "wishlistOriginOwn", u"Not from a news post"_s },
    { "itemQuantity", u"Quantity"_s },
    { "undo", u"Undo"_s },
    { "wishlistWaiting", u"Waiting to be sent"_s },
    { "wishlistSendNow", u"Send now"_s },
    { "wishlistSent", u"The wishlist has been sent."_s },
    { "wishlistKeptToSend",
        u"The wishlist is saved and will be sent as soon as the portal can be reached."_s },
    { "wishlistNotSent", u"The waiting wishlists could not be sent: %1"_s },
    { "wishlistDeleted", u"Wishlist deleted"_s },
    { "wishlistRowRemoved", u"Item removed from the wishlist"_s },
    { "photosDeleted", u"Photos deleted"_s },
    { "homePageWishlistWaiting", u"%1 waiting to be sent"_s },
    { "documentKindPdf", u"PDF"_s },
    { "documentKindVideo", u"Video"_s },
    { "documentKindUnsupported", u"“%1” documents cannot be opened here"_s },
    { "documentRefresh", u"Refresh"_s },
    { "newsSearch", u"Search the news"_s },
    { "newsNoMatch", u"No post matches “%1”"_s },
    { "pdfSaveCopy", u"Save a copy…"_s },
    { "pdfOpenWithSystem", u"Open with the system viewer"_s },
    { "pdfNoSystemViewer", u"No application on this computer opens PDF documents"_s },
    { "pdfCopySaved", u"Saved as %1"_s },
    { "wishlistItemCount", u"%1 of %2 items"_s },
    { "wishlistItemNoMatch", u"No item matches the search and filters"_s },
    { "wishlistItemSortByCode", u"By code"_s },
    { "itemCopyCode", u"Copy code"_s },
    { "itemCopyCodeName", u"Copy code and name"_s },
    { "itemSetQuantity", u"Set quantity…"_s },
    { "itemAddOne", u"Add one"_s },
    { "searchEverywhere", u"Search everywhere"_s },
    { "searchEverywhereField", u"Code or part of a name"_s },
    { "searchEverywhereResults", u"Search results"_s },
    { "searchEverywhereItems", u"Items"_s },
    { "searchEverywhereNotPrepared", u"Catalogues not prepared yet"_s },
    { "searchEverywherePrepare", u"Prepare"_s },
    { "searchEverywhereQuantity", u"In the wishlist: %1"_s },
    { "searchEverywhereHint",
        u"Type a code or part of a name to search the items and every prepared catalogue."_s },
    { "searchEverywhereNoMatch", u"Nothing matches “%1”."_s },
    { "searchEverywhereCount", u"%1 results"_s },
    { "searchEverywhereReading", u"Reading the items and catalogues…"_s },
    { "cataloguePageOf", u"Page %1 of %2"_s },
    { "catalogueGoToPage", u"Go to page"_s },
    { "shortcutsTitle", u"Keyboard shortcuts"_s },
    { "shortcutsEverywhere", u"Everywhere"_s },
    { "shortcutOverview", u"Show the keyboard shortcuts"_s },
    { "shortcutBack", u"Go back"_s },
    { "shortcutClose", u"Close the dialog, sheet or page"_s },
    { "shortcutRefresh", u"Load again from the portal"_s },
    { "shortcutFind", u"Search on the page"_s },
    { "shortcutCatalogue", u"Catalogue"_s },
    { "catalogueCodeQuantity", u"In the wishlist: %1"_s },
    { "catalogueCodeNoQuantity", u"Not in the wishlist"_s },
    { "shortcutGoToPage", u"Go to a page"_s },
    { "shortcutDocument", u"PDF document"_s },
};

// The keys as a set, so that they can be compared with a source file whatever the order of its
// messages. A key listed twice would appear once here, while englishTable.size() would still count
// it twice.
QSet<QString> expectedKeys()
{
    QSet<QString> keys;
    for (const auto& [key, text] : englishTable)
        keys.insert(QString::fromLatin1(key));
    return keys;
}

// The message ids of one table's source file.
QSet<QString> idsInSource(const QString& fileName)
{
    // VELTRA_L10N_SOURCE_DIR is a string literal defined by the build, naming the directory that
    // holds the .ts files.
    QFile file(QDir(QStringLiteral(VELTRA_L10N_SOURCE_DIR)).filePath(fileName));
    // An unreadable file gives an empty set. That cannot equal expectedKeys(), so the calling test
    // fails instead of passing with nothing checked.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> ids;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only opening tags count; the closing tag has no attributes and would add an empty id. A
        // message without an id does add an empty string, which matches no key and so shows up as
        // a difference.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"message")
            ids.insert(xml.attributes().value(QLatin1StringView("id")).toString());
    }
    // A malformed file ends the loop early with an error set. The ids read so far are then
    // dropped, since a partial set would look like missing translations.
    return xml.hasError() ? QSet<QString>() : ids;
}

// Gives the table for a language key such as "it", which is turned into a QLocale first. The
// AppLocalization object lasts only for this statement, so the table must not belong to it;
// callers check the pointer before use.
const TranslationTable* table(const char* localeKey)
{
    return AppLocalization().tableFor(QLocale(QString::fromLatin1(localeKey)));
}

} // namespace

// The QVERIFY2 checks inside the loops over englishTable put the key into their message, so a
// failure report tells which text is wrong.
class TranslationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdsThreeTablesInOrder()
    {
        const auto& keys = AppLocalization().keys();
        QCOMPARE(keys.size(), 3);
        QCOMPARE(keys[0].localeKey, u"en"_s);
        QCOMPARE(keys[1].localeKey, u"it"_s);
        QCOMPARE(keys[2].localeKey, u"fr"_s);
        // A second AppLocalization object must hand out the same table pointer, which shows that
        // the tables are shared and not built per object.
        QCOMPARE(keys[0].table, AppLocalization().keys()[0].table); // the same tables every time
        // Pins the size of the list above. A new or removed key needs this number changed along
        // with englishTable and the three source files.
        QCOMPARE(englishTable.size(), 271);
    }

    void englishTableHoldsEveryTextExactly()
    {
        const TranslationTable* english = table("en");
        QVERIFY(english);
        for (const auto& [key, text] : englishTable) {
            // text() returns a null string for a key the table lacks. Checking that first
            // separates a missing entry from one with the wrong wording, which QCOMPARE then
            // reports with both texts.
            const QString found = english->text(QString::fromLatin1(key));
            QVERIFY2(!found.isNull(), key);
            QCOMPARE(found, text);
        }
    }

    void everyTableHoldsEveryKey_data()
    {
        // The three language keys double as the last part of the source file names, so en leads to
        // veltra_en.ts.
        QTest::addColumn<QString>("localeKey");
        QTest::newRow("English") << u"en"_s;
        QTest::newRow("Italian") << u"it"_s;
        QTest::newRow("French") << u"fr"_s;
    }

    void everyTableHoldsEveryKey()
    {
        QFETCH(QString, localeKey);
        // The QByteArray made by toLatin1() lives until the end of this statement, long enough
        // because table() copies the characters into a QString.
        const TranslationTable* translations = table(localeKey.toLatin1().constData());
        QVERIFY(translations);
        // isEmpty() is true for a null string as well, so both a missing key and one with an empty
        // translation fail.
        for (const auto& [key, text] : englishTable)
            QVERIFY2(!translations->text(QString::fromLatin1(key)).isEmpty(), key);
        // And nothing else: the sources hold exactly the same keys.
        QCOMPARE(idsInSource(u"veltra_%1.ts"_s.arg(localeKey)), expectedKeys());
    }

    // Runs over the same three languages by borrowing the other test's rows.
    void textsHaveNoDoubledWordOrStraySpace_data() { everyTableHoldsEveryKey_data(); }

    void textsHaveNoDoubledWordOrStraySpace()
    {
        QFETCH(QString, localeKey);
        const TranslationTable* translations = table(localeKey.toLatin1().constData());
        QVERIFY(translations);
        // Finds a whole word repeated after white space: "the the" matches, while "the theme" does
        // not, because the last \b needs the word to end there. Case is ignored, so "The the"
        // counts too, and the Unicode option makes accented letters part of a word, so "è" does
        // not split one. Static, so it is compiled once for the three rows.
        static const QRegularExpression doubledWord(u"\\b(\\w+)\\s+\\1\\b"_s,
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        for (const auto& [key, english] : englishTable) {
            const QString text = translations->text(QString::fromLatin1(key));
            // Trimming changes a text only if it begins or ends with white space; the second
            // condition finds two spaces in a row inside it.
            QVERIFY2(text == text.trimmed() && !text.contains(u"  "_s), key);
            // captured() is the repeated pair itself, so the message shows the key and the words
            // to correct. The two-argument arg() fills both places in one pass, so a %1 inside the
            // text is left alone.
            const QRegularExpressionMatch doubled = doubledWord.match(text);
            QVERIFY2(!doubled.hasMatch(),
                qPrintable(u"%1: \"%2\""_s.arg(QString::fromLatin1(key), doubled.captured())));
        }
    }

    // French elisions must use ’ and not the plain ' of the keyboard: l’inscription passes,
    // l'inscription fails. The rule is for French alone; an Italian text expected below does
    // contain the plain sign.
    void frenchWritesTheTypographicApostrophe()
    {
        const TranslationTable* french = table("fr");
        QVERIFY(french);
        for (const auto& [key, english] : englishTable)
            QVERIFY2(!french->text(QString::fromLatin1(key)).contains(u'\''), key);
    }

    // Each row names a locale, a key and the exact text to expect. Locales come with a territory,
    // while the tables are keyed by language alone, so it_CH and it_IT must both reach the Italian
    // table and fr_CA the French one.
    void lookupFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Italian (Switzerland)") << u"it_CH"_s << u"alertDialogRemoveItem"_s
                                               << u"Se procedi l'elemento verrà rimosso dal carrello."_s;
        QTest::newRow("Italian (Italy)") << u"it_IT"_s << u"itemPage"_s << u"Articoli"_s;
        QTest::newRow("French (Canada)") << u"fr_CA"_s << u"fieldMandatory"_s << u"Champ obligatoire."_s;
        QTest::newRow("French apostrophe")
            << u"fr_FR"_s << u"signInRecoveryPasswordMessage"_s
            << u"Nous vous enverrons un nouveau mot de passe à l’adresse e-mail utilisée lors de l’inscription."_s;
        QTest::newRow("French Cancel") << u"fr_FR"_s << u"alertDialogCancel"_s << u"Annuler"_s;
        // There is no German table, so the English one serves. When the rows run in order, the one
        // before installed French, which makes this also a check that the earlier table does not
        // stay in use: the answer must be Cancel and not Annuler.
        QTest::newRow("German falls back to English") << u"de_DE"_s << u"alertDialogCancel"_s << u"Cancel"_s;
        // The key is spelled singUp in the tables, and the lookup needs that spelling.
        QTest::newRow("Chinese falls back to English") << u"zh_CN"_s << u"singUp"_s << u"Sign Up"_s;
        // englishTable holds this subtitle in Italian, so an English interface has to show the
        // Italian words.
        QTest::newRow("English keeps the Italian subtitle")
            << u"en_US"_s << u"splashSubTitle"_s
            << u"Veltra s.r.l. parti di ricambio e accessori per macchine per cucire industriali"_s;
        QTest::newRow("French keeps Attention!")
            << u"fr_FR"_s << u"alertDialogAttention"_s << u"Attention!"_s;
        // The two PDF progress texts and OK read as in the English interface in every language.
        for (const char* locale : { "it_IT", "fr_FR" }) {
            // Two locales with three texts each give six rows. addRow() formats the row name, so
            // the rows are called for example "it_IT keeps OK" and stay apart in the report.
            const QString name = QString::fromLatin1(locale);
            QTest::addRow("%s keeps OK", locale) << name << u"alertDialogOk"_s << u"OK"_s;
            QTest::addRow("%s keeps Downloading PDF", locale)
                << name << u"loadingDownloadPdf"_s << u"Downloading PDF..."_s;
            QTest::addRow("%s keeps Reading PDF", locale)
                << name << u"loadingParsePdf"_s << u"Reading PDF..."_s;
        }
        // Signing out ends the session on this computer only; the account's unsent wishlists stay.
        QTest::newRow("log-out warning, English")
            << u"en_GB"_s << u"logoutWarningMessage"_s
            << u"You will be signed out. Wishlists not yet sent stay on this computer until you sign in again. Continue?"_s;
        QTest::newRow("log-out warning, Italian")
            << u"it_IT"_s << u"logoutWarningMessage"_s
            << u"La sessione verrà chiusa. Le wishlist non ancora inviate restano su questo computer fino al prossimo accesso. Proseguire?"_s;
        QTest::newRow("log-out warning, French")
            << u"fr_FR"_s << u"logoutWarningMessage"_s
            << u"Votre session va être fermée. Les wishlists non encore envoyées restent sur cet ordinateur jusqu’à votre prochaine connexion. Continuer?"_s;
        // An unknown key comes back as itself instead of an empty text, in a language with a table
        // and in one that falls back to English alike.
        QTest::newRow("unknown key, Italian") << u"it_IT"_s << u"noSuchKey"_s << u"noSuchKey"_s;
        QTest::newRow("unknown key, German") << u"de_DE"_s << u"noSuchKey"_s << u"noSuchKey"_s;
    }

    // The locale is installed anew for each row, so a row gives the same result alone or after
    // others.
    void lookupFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The object is gone after this line, yet the l10n::tr() calls below see its effect: what
        // install() sets up is global.
        AppLocalization().install(QLocale(locale));
        QCOMPARE(l10n::tr(key), expected);
        // tr() takes a QString as well as a const char*, and both must find the same text. The
        // temporary from toUtf8() lasts until the call is over.
        QCOMPARE(l10n::tr(key.toUtf8().constData()), expected);
    }

    // Plays a change of the system language while two pages are open, one visible and one covered.
    // Neither is rebuilt: the same widgets must show the new text.
    void aLocaleChangeRetranslatesEveryOpenPage()
    {
        // Stands for the system's setting. The lambda holds it by reference, so assigning it later
        // changes what the follower reads next; it is declared first and so outlives the follower.
        QLocale systemLocale(u"en_US"_s);
        SystemLocaleFollower follower([&systemLocale] { return systemLocale; });
        ShellTestWindow shell;
        auto* splash = qobject_cast<MissingPage*>(shell.router().top());
        shell.router().push(AppRoute(ShellTestRoutes::signIn));
        auto* signIn = qobject_cast<MissingPage*>(shell.router().top());
        QVERIFY(splash && signIn);
        // Confirms the English starting point; without it the later Italian text would not prove
        // that anything changed.
        QCOMPARE(signIn->message(), u"Nothing to show."_s);

        systemLocale = QLocale(u"it_IT"_s);
        // postEvent() queues the event and takes ownership, so it has to be created with new. It
        // is delivered when the loop next runs, which QTRY_COMPARE below sees to.
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));

        QTRY_COMPARE(signIn->message(), u"Niente da mostrare..."_s);
        // By the time the visible page has changed, the covered one must have changed too, so no
        // further waiting is allowed.
        QCOMPARE(splash->message(), u"Niente da mostrare..."_s); // hidden below, redrawn as well
        // The default locale has to move along with the texts, since a QLocale made without a name
        // takes it. The follower must report the same one.
        QCOMPARE(QLocale().name(), u"it_IT"_s);
        QCOMPARE(follower.currentLocale().name(), u"it_IT"_s);
    }
};

// QTEST_MAIN creates the application before the tests run; the last test posts to its instance and
// opens a window, and both need it to exist.
QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
