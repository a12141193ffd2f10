<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="alertDialogAttention">
        <source>Attention!</source>
        <translation>Attention!</translation>
    </message>
    <message id="alertDialogOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alertDialogCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="pageEmpty">
        <source>Nothing to show.</source>
        <translation>Nothing to show.</translation>
    </message>
    <message id="fieldMandatory">
        <source>This field is required.</source>
        <translation>This field is required.</translation>
    </message>
    <message id="invalidCredential">
        <source>Invalid credentials.</source>
        <translation>Invalid credentials.</translation>
    </message>
    <message id="itemPage">
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message id="loadingDownloadItem">
        <source>Downloading items...</source>
        <translation>Downloading items...</translation>
    </message>
    <message id="loadingDownloadPdf">
        <source>Downloading PDF...</source>
        <translation>Downloading PDF...</translation>
    </message>
    <message id="loadingParsePdf">
        <source>Reading PDF...</source>
        <translation>Reading PDF...</translation>
    </message>
    <message id="mailCopied">
        <source>Email address copied</source>
        <translation>Email address copied</translation>
    </message>
    <message id="splashTitle">
        <source>VELTRA</source>
        <translation>VELTRA</translation>
    </message>
    <message id="splashSubTitle">
        <source>Veltra s.r.l. parti di ricambio e accessori per macchine per cucire industriali</source>
        <translation>Veltra s.r.l. parti di ricambio e accessori per macchine per cucire industriali</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message id="signInWelcome">
        <source>Hi!</source>
        <translation>Hi!</translation>
    </message>
    <message id="signInSubTitle">
        <source>Enter your credentials to continue.</source>
        <translation>Enter your credentials to continue.</translation>
    </message>
    <message id="signInUsername">
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message id="signInPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="signInOr">
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message id="signInToSignUp">
        <source>Create your account</source>
        <translation>Create your account</translation>
    </message>
    <message id="profileRecoveryPassword">
        <source>Recover password</source>
        <translation>Recover password</translation>
    </message>
    <message id="signInRecoveryPasswordTitle">
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message id="signInRecoveryPasswordMessage">
        <source>We will send a new password to the email address you registered with.</source>
        <translation>We will send a new password to the email address you registered with.</translation>
    </message>
    <message id="signInRecoveryPasswordReturnTitle">
        <source>Perfect!</source>
        <translation>Perfect!</translation>
    </message>
    <message id="signInRecoveryPasswordReturnMessage">
        <source>We have sent you a new password.</source>
        <translation>We have sent you a new password.</translation>
    </message>
    <message id="singUp">
        <source>Sign Up</source>
        <translation>Sign Up</translation>
    </message>
    <message id="signUpWelcome">
        <source>Welcome!</source>
        <translation>Welcome!</translation>
    </message>
    <message id="signUpSubTitle">
        <source>Sign up to access</source>
        <translation>Sign up to access</translation>
    </message>
    <message id="signUpCardBusiness">
        <source>Business information</source>
        <translation>Business information</translation>
    </message>
    <message id="signUpBusinessName">
        <source>Business Name</source>
        <translation>Business Name</translation>
    </message>
    <message id="signUpLegalRepresentativeName">
        <source>Legal Representative Name</source>
        <translation>Legal Representative Name</translation>
    </message>
    <message id="signUpLegalRepresentativeLastName">
        <source>Legal Representative Last Name</source>
        <translation>Legal Representative Last Name</translation>
    </message>
    <message id="signUpVatCode">
        <source>VAT Number</source>
        <translation>VAT Number</translation>
    </message>
    <message id="signUpCardLocation">
        <source>Business location</source>
        <translation>Business location</translation>
    </message>
    <message id="signUpCountry">
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message id="signUpAddress">
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message id="signUpCity">
        <source>City</source>
        <translation>City</translation>
    </message>
    <message id="signUpZipCode">
        <source>Zip Code</source>
        <translation>Zip Code</translation>
    </message>
    <message id="signUpCardContact">
        <source>Business contact details</source>
        <translation>Business contact details</translation>
    </message>
    <message id="signUpEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="signUpPhone">
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message id="signUpMobile">
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message id="signUpCardCredential">
        <source>Sign-in credentials</source>
        <translation>Sign-in credentials</translation>
    </message>
    <message id="signUpPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="signUpConfirmPassword">
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message id="passwordLengthError">
        <source>Password must be at least 8 characters.</source>
        <translation>Password must be at least 8 characters.</translation>
    </message>
    <message id="passwordNotMatch">
        <source>Passwords do not match.</source>
        <translation>Passwords do not match.</translation>
    </message>
    <message id="signUpDoneTitle">
        <source>Done!</source>
        <translation>Done!</translation>
    </message>
    <message id="signUpDoneMessage">
        <source>Your registration has been received. You will soon receive an email confirming that your account has been created.</source>
        <translation>Your registration has been received. You will soon receive an email confirming that your account has been created.</translation>
    </message>
    <message id="homePage">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="homePageWishlistOpened">
        <source>Wishlists not synced</source>
        <translation>Wishlists not synced</translation>
    </message>
    <message id="homePageDocumentNew">
        <source>New documents</source>
        <translation>New documents</translation>
    </message>
    <message id="homePageContactNumber">
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message id="numberToCall">
        <source>Number to call</source>
        <translation>Number to call</translation>
    </message>
    <message id="numberToSendWhatsapp">
        <source>Number for WhatsApp messages</source>
        <translation>Number for WhatsApp messages</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message id="newVersionAvailableMessage">
        <source>New version available for the Veltra app</source>
        <translation>New version available for the Veltra app</translation>
    </message>
    <message id="downloadNewVersionApp">
        <source>Download new version</source>
        <translation>Download new version</translation>
    </message>
    <message id="newsPage">
        <source>News</source>
        <translation>News</translation>
    </message>
    <message id="newsDetailPage">
        <source>News detail</source>
        <translation>News detail</translation>
    </message>
    <message id="newsDetailTitle">
        <source>News title</source>
        <translation>News title</translation>
    </message>
    <message id="newsDetailBody">
        <source>News body</source>
        <translation>News body</translation>
    </message>
    <message id="newsItems">
        <source>Related items</source>
        <translation>Related items</translation>
    </message>
    <message id="documentPage">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="pdfPages">
        <source>Pages of the document</source>
        <translation>Pages of the document</translation>
    </message>
    <message id="pdfOutline">
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message id="pdfError">
        <source>This document cannot be opened.</source>
        <translation>This document cannot be opened.</translation>
    </message>
    <message id="pdfFind">
        <source>Find in document</source>
        <translation>Find in document</translation>
    </message>
    <message id="pdfFindPrevious">
        <source>Previous match</source>
        <translation>Previous match</translation>
    </message>
    <message id="pdfFindNext">
        <source>Next match</source>
        <translation>Next match</translation>
    </message>
    <message id="pdfFindClose">
        <source>Close the search</source>
        <translation>Close the search</translation>
    </message>
    <message id="pdfFindCount">
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message id="pdfFindNone">
        <source>No matches</source>
        <translation>No matches</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="profilePage">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="profileChangePassword">
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="logoutWarningMessage">
        <source>You will be signed out. Wishlists not yet sent stay on this computer until you sign in again. Continue?</source>
        <translation>You will be signed out. Wishlists not yet sent stay on this computer until you sign in again. Continue?</translation>
    </message>
    <message id="eraseAccountRequest">
        <source>Request account deletion</source>
        <translation>Request account deletion</translation>
    </message>
    <message id="eraseAccountRequestMessage">
        <source>By continuing, the user will be deleted from the Veltra portal, with all associated data. Continue?</source>
        <translation>By continuing, the user will be deleted from the Veltra portal, with all associated data. Continue?</translation>
    </message>
    <message id="changePasswordButtonLabel">
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message id="changePasswordOldPassword">
        <source>Old password</source>
        <translation>Old password</translation>
    </message>
    <message id="changePasswordNewPassword">
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message id="changePasswordConfirmPassword">
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message id="changePasswordErrorOldPassword">
        <source>The old password does not match the one in use.</source>
        <translation>The old password does not match the one in use.</translation>
    </message>
    <message id="changePasswordErrorNewPasswordEqual">
        <source>The new password is the same as the old one.</source>
        <translation>The new password is the same as the old one.</translation>
    </message>
    <message id="changePasswordErrorConfirmPassword">
        <source>The confirmed password does not match the new password.</source>
        <translation>The confirmed password does not match the new password.</translation>
    </message>
    <message id="changePasswordDoneTitle">
        <source>Password changed</source>
        <translation>Password changed</translation>
    </message>
    <message id="changePasswordDoneMessage">
        <source>Your password has been changed.</source>
        <translation>Your password has been changed.</translation>
    </message>
    <message id="wishlistPage">
        <source>Wishlist</source>
        <translation>Wishlist</translation>
    </message>
    <message id="wishlistPageSearch">
        <source>Search wishlist...</source>
        <translation>Search wishlist...</translation>
    </message>
    <message id="itemPageQty">
        <source>References</source>
        <translation>References</translation>
    </message>
    <message id="wishlistAdd">
        <source>New wishlist</source>
        <translation>New wishlist</translation>
    </message>
    <message id="deleteWishlist">
        <source>Do you want to delete the wishlist?</source>
        <translation>Do you want to delete the wishlist?</translation>
    </message>
    <message id="wishlistBrandPage">
        <source>Brand</source>
        <translation>Brand</translation>
    </message>
    <message id="wishlistDescription">
        <source>Wishlist description</source>
        <translation>Wishlist description</translation>
    </message>
    <message id="wishlistNameError">
        <source>Wishlist name is mandatory.</source>
        <translation>Wishlist name is mandatory.</translation>
    </message>
    <message id="wishlistAddItemsFromList">
        <source>Add items from list</source>
        <translation>Add items from list</translation>
    </message>
    <message id="wishlistBrandPdfPage">
        <source>PDF Brand list</source>
        <translation>PDF Brand list</translation>
    </message>
    <message id="wishlistChart">
        <source>Cart</source>
        <translation>Cart</translation>
    </message>
    <message id="wishlistNote">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="wishlistDone">
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message id="wishlistChartCheckoutAlert">
        <source>Checkout</source>
        <translation>Checkout</translation>
    </message>
    <message id="wishlistChartCheckoutMessage">
        <source>What do you want to do? Finalize and send the wishlist, or save it for further changes?</source>
        <translation>What do you want to do? Finalize and send the wishlist, or save it for further changes?</translation>
    </message>
    <message id="wishlistChartCheckoutFinalize">
        <source>Finalize</source>
        <translation>Finalize</translation>
    </message>
    <message id="wishlistChartCheckoutDraft">
        <source>Save as draft</source>
        <translation>Save as draft</translation>
    </message>
    <message id="wishlistItemPage">
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message id="wishlistItemInOrder">
        <source>Ordered</source>
        <translation>Ordered</translation>
    </message>
    <message id="wishlistItemFilterProduct">
        <source>Brand</source>
        <translation>Brand</translation>
    </message>
    <message id="wishlistResetFilter">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="wishlistItemFilterContains">
        <source>Contains</source>
        <translation>Contains</translation>
    </message>
    <message id="wishlistItemFilterStartsWith">
        <source>Starts with</source>
        <translation>Starts with</translation>
    </message>
    <message id="wishlistItemFilterEndsWith">
        <source>Ends with</source>
        <translation>Ends with</translation>
    </message>
    <message id="wishlistItemFilterMatched">
        <source>Matched</source>
        <translation>Matched</translation>
    </message>
    <message id="wishlistItemFilterMode">
        <source>Search mode</source>
        <translation>Search mode</translation>
    </message>
    <message id="wishlistItemSearchClear">
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message id="wishlistItemsSync">
        <source>Download the catalogue again</source>
        <translation>Download the catalogue again</translation>
    </message>
    <message id="alertDialogRemoveItem">
        <source>If you proceed, the item will be removed from the wishlist.</source>
        <translation>If you proceed, the item will be removed from the wishlist.</translation>
    </message>
    <message id="wishlistCustomItemPage">
        <source>Custom item</source>
        <translation>Custom item</translation>
    </message>
    <message id="wishlistCustomItemCode">
        <source>Custom item code</source>
        <translation>Custom item code</translation>
    </message>
    <message id="wishlistCustomItemName">
        <source>Custom item name</source>
        <translation>Custom item name</translation>
    </message>
    <message id="wishlistCustomItemQuantity">
        <source>Custom item quantity</source>
        <translation>Custom item quantity</translation>
    </message>
    <message id="atLeastOneFieldCustomItem">
        <source>At least one of &apos;Custom item code&apos; and &apos;Custom item name&apos; is required.</source>
        <translation>At least one of &apos;Custom item code&apos; and &apos;Custom item name&apos; is required.</translation>
    </message>
    <message id="fieldMandatoryCustomItem">
        <source>This field is required.</source>
        <translation>This field is required.</translation>
    </message>
    <message id="itemSaveAlert">
        <source>Would you like to save the changes, remain or quit without saving?</source>
        <translation>Would you like to save the changes, remain or quit without saving?</translation>
    </message>
    <message id="itemSaveButton">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="itemRemainButton">
        <source>Remain</source>
        <translation>Remain</translation>
    </message>
    <message id="itemQuitWithoutSave">
        <source>Quit without saving</source>
        <translation>Quit without saving</translation>
    </message>
    <message id="uploadPhotoMethod">
        <source>Select a method</source>
        <translation>Select a method</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message id="gallery">
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message id="deletePhotos">
        <source>Do you want to delete the selected photos?</source>
        <translation>Do you want to delete the selected photos?</translation>
    </message>
    <message id="storeUnavailableTitle">
        <source>Nothing will be saved</source>
        <translation>Nothing will be saved</translation>
    </message>
    <message id="storeUnavailableMessage">
        <source>The local store in %1 could not be opened: %2. The client works on, but nothing you change in this run will be saved.</source>
        <translation>The local store in %1 could not be opened: %2. The client works on, but nothing you change in this run will be saved.</translation>
    </message>
    <message id="newsPictureOpen">
        <source>Open the picture full-screen</source>
        <translation>Open the picture full-screen</translation>
    </message>
    <message id="newsPictureViewer">
        <source>Picture: + and - zoom, the arrow keys move it</source>
        <translation>Picture: + and - zoom, the arrow keys move it</translation>
    </message>
    <message id="itemQuantityLess">
        <source>One less</source>
        <translation>One less</translation>
    </message>
    <message id="itemQuantityMore">
        <source>One more</source>
        <translation>One more</translation>
    </message>
    <message id="videoPlay">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="videoPause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="videoPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="videoVolume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="videoMute">
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message id="videoUnmute">
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message id="videoSubtitlesOn">
        <source>Show subtitles</source>
        <translation>Show subtitles</translation>
    </message>
    <message id="videoSubtitlesOff">
        <source>Hide subtitles</source>
        <translation>Hide subtitles</translation>
    </message>
    <message id="videoFullScreen">
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message id="videoLeaveFullScreen">
        <source>Leave full screen</source>
        <translation>Leave full screen</translation>
    </message>
    <message id="videoError">
        <source>This video cannot be played.</source>
        <translation>This video cannot be played.</translation>
    </message>
    <message id="photoAdd">
        <source>Add photos</source>
        <translation>Add photos</translation>
    </message>
    <message id="photoGallery">
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message id="photoTile">
        <source>Photo %1</source>
        <translation>Photo %1</translation>
    </message>
    <message id="photoSelected">
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message id="photoViewer">
        <source>Photos: the left and right arrows change photo, + and - zoom</source>
        <translation>Photos: the left and right arrows change photo, + and - zoom</translation>
    </message>
    <message id="photoNotReadable">
        <source>%1 is not a picture that can be read.</source>
        <translation>%1 is not a picture that can be read.</translation>
    </message>
    <message id="photoNotCopied">
        <source>%1 could not be copied: %2</source>
        <translation>%1 could not be copied: %2</translation>
    </message>
    <message id="pictureFiles">
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message id="cameraUnavailable">
        <source>No camera is connected.</source>
        <translation>No camera is connected.</translation>
    </message>
    <message id="cameraFailed">
        <source>The camera could not be started: %1</source>
        <translation>The camera could not be started: %1</translation>
    </message>
    <message id="cameraShutter">
        <source>Take the photo</source>
        <translation>Take the photo</translation>
    </message>
    <message id="pdfPagesRead">
        <source>%1 of %2 pages read</source>
        <translation>%1 of %2 pages read</translation>
    </message>
    <message id="catalogueItemsStored">
        <source>%1 of %2 items stored</source>
        <translation>%1 of %2 items stored</translation>
    </message>
    <message id="pdfThumbnails">
        <source>Pages of the catalogue</source>
        <translation>Pages of the catalogue</translation>
    </message>
    <message id="pdfZoomIn">
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message id="pdfZoomOut">
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message id="catalogueFind">
        <source>Find a code or name in the catalogue</source>
        <translation>Find a code or name in the catalogue</translation>
    </message>
    <message id="catalogueFinds">
        <source>Codes found in the catalogue</source>
        <translation>Codes found in the catalogue</translation>
    </message>
    <message id="catalogueCodes">
        <source>Marked codes of the page</source>
        <translation>Marked codes of the page</translation>
    </message>
    <message id="cataloguePage">
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message id="unexpectedFailure">
        <source>Something went wrong and the action was stopped.</source>
        <translation>Something went wrong and the action was stopped.</translation>
    </message>
    <message id="profileSignedInAs">
        <source>Signed in as</source>
        <translation>Signed in as</translation>
    </message>
    <message id="wishlistItemFilterChosen">
        <source>Chosen: %1</source>
        <translation>Chosen: %1</translation>
    </message>
    <message id="wishlistItemFilterNone">
        <source>No brand chosen</source>
        <translation>No brand chosen</translation>
    </message>
    <message id="wishlistStateDraft">
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message id="wishlistStateClosed">
        <source>Closed, waiting to be sent</source>
        <translation>Closed, waiting to be sent</translation>
    </message>
    <message id="wishlistStateSent">
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message id="wishlistOriginNews">
        <source>From a news post</source>
        <translation>From a news post</translation>
    </message>
    <message id="wishlistOriginOwn">
        <source>Not from a news post</source>
        <translation>Not from a news post</translation>
    </message>
    <message id="itemQuantity">
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="wishlistWaiting">
        <source>Waiting to be sent</source>
        <translation>Waiting to be sent</translation>
    </message>
    <message id="wishlistSendNow">
        <source>Send now</source>
        <translation>Send now</translation>
    </message>
    <message id="wishlistSent">
        <source>The wishlist has been sent.</source>
        <translation>The wishlist has been sent.</translation>
    </message>
    <message id="wishlistKeptToSend">
        <source>The wishlist is saved and will be sent as soon as the portal can be reached.</source>
        <translation>The wishlist is saved and will be sent as soon as the portal can be reached.</translation>
    </message>
    <message id="wishlistNotSent">
        <source>The waiting wishlists could not be sent: %1</source>
        <translation>The waiting wishlists could not be sent: %1</translation>
    </message>
    <message id="wishlistDeleted">
        <source>Wishlist deleted</source>
        <translation>Wishlist deleted</translation>
    </message>
    <message id="wishlistRowRemoved">
        <source>Item removed from the wishlist</source>
        <translation>Item removed from the wishlist</translation>
    </message>
    <message id="photosDeleted">
        <source>Photos deleted</source>
        <translation>Photos deleted</translation>
    </message>
    <message id="homePageWishlistWaiting">
        <source>%1 waiting to be sent</source>
        <translation>%1 waiting to be sent</translation>
    </message>
    <message id="sheetCode">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="sheetName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="sheetQuantity">
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message id="sheetCustom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="sheetPhotos">
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message id="sheetNote">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="sheetYes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="wishlistExportMenu">
        <source>Export and print</source>
        <translation>Export and print</translation>
    </message>
    <message id="wishlistExportPdf">
        <source>Export as PDF</source>
        <translation>Export as PDF</translation>
    </message>
    <message id="wishlistExportCsv">
        <source>Export as CSV</source>
        <translation>Export as CSV</translation>
    </message>
    <message id="wishlistPrint">
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message id="wishlistCopyRows">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="wishlistExported">
        <source>Saved as %1</source>
        <translation>Saved as %1</translation>
    </message>
    <message id="wishlistCopied">
        <source>Rows copied</source>
        <translation>Rows copied</translation>
    </message>
    <message id="documentKindPdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="documentKindVideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="documentKindUnsupported">
        <source>“%1” documents cannot be opened here</source>
        <translation>“%1” documents cannot be opened here</translation>
    </message>
    <message id="documentRefresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="newsSearch">
        <source>Search the news</source>
        <translation>Search the news</translation>
    </message>
    <message id="newsNoMatch">
        <source>No post matches “%1”</source>
        <translation>No post matches “%1”</translation>
    </message>
    <message id="pdfSaveCopy">
        <source>Save a copy…</source>
        <translation>Save a copy…</translation>
    </message>
    <message id="pdfOpenWithSystem">
        <source>Open with the system viewer</source>
        <translation>Open with the system viewer</translation>
    </message>
    <message id="pdfNoSystemViewer">
        <source>No application on this computer opens PDF documents</source>
        <translation>No application on this computer opens PDF documents</translation>
    </message>
    <message id="pdfCopySaved">
        <source>Saved as %1</source>
        <translation>Saved as %1</translation>
    </message>
    <message id="wishlistItemCount">
        <source>%1 of %2 items</source>
        <translation>%1 of %2 items</translation>
    </message>
    <message id="wishlistItemNoMatch">
        <source>No item matches the search and filters</source>
        <translation>No item matches the search and filters</translation>
    </message>
    <message id="wishlistItemSortByCode">
        <source>By code</source>
        <translation>By code</translation>
    </message>
    <message id="itemCopyCode">
        <source>Copy code</source>
        <translation>Copy code</translation>
    </message>
    <message id="itemCopyCodeName">
        <source>Copy code and name</source>
        <translation>Copy code and name</translation>
    </message>
    <message id="itemSetQuantity">
        <source>Set quantity…</source>
        <translation>Set quantity…</translation>
    </message>
    <message id="itemAddOne">
        <source>Add one</source>
        <translation>Add one</translation>
    </message>
    <message id="wishlistOpen">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="wishlistRename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="wishlistDuplicate">
        <source>Order again</source>
        <translation>Order again</translation>
    </message>
    <message id="wishlistDuplicated">
        <source>Copied as a new draft</source>
        <translation>Copied as a new draft</translation>
    </message>
    <message id="wishlistSortBy">
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message id="wishlistSortDate">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="wishlistSortName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="wishlistSortState">
        <source>State</source>
        <translation>State</translation>
    </message>
    <message id="wishlistShow">
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message id="wishlistShowAll">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="wishlistShowDrafts">
        <source>Drafts</source>
        <translation>Drafts</translation>
    </message>
    <message id="wishlistShowWaiting">
        <source>Waiting to be sent</source>
        <translation>Waiting to be sent</translation>
    </message>
    <message id="wishlistShowSent">
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message id="wishlistListEmpty">
        <source>You have no wishlists yet. Start one to order parts.</source>
        <translation>You have no wishlists yet. Start one to order parts.</translation>
    </message>
    <message id="wishlistNoMatch">
        <source>No wishlist matches your search.</source>
        <translation>No wishlist matches your search.</translation>
    </message>
    <message id="wishlistRemoveRow">
        <source>Remove from the wishlist</source>
        <translation>Remove from the wishlist</translation>
    </message>
    <message id="newsChoosePost">
        <source>Choose a post to read it here.</source>
        <translation>Choose a post to read it here.</translation>
    </message>
    <message id="photoGalleryEmpty">
        <source>This row has no photos yet.</source>
        <translation>This row has no photos yet.</translation>
    </message>
    <message id="photoAddFirst">
        <source>Add a photo</source>
        <translation>Add a photo</translation>
    </message>
    <message id="pdfZoomLevel">
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message id="searchEverywhere">
        <source>Search everywhere</source>
        <translation>Search everywhere</translation>
    </message>
    <message id="searchEverywhereField">
        <source>Code or part of a name</source>
        <translation>Code or part of a name</translation>
    </message>
    <message id="searchEverywhereResults">
        <source>Search results</source>
        <translation>Search results</translation>
    </message>
    <message id="searchEverywhereItems">
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message id="searchEverywhereNotPrepared">
        <source>Catalogues not prepared yet</source>
        <translation>Catalogues not prepared yet</translation>
    </message>
    <message id="searchEverywherePrepare">
        <source>Prepare</source>
        <translation>Prepare</translation>
    </message>
    <message id="searchEverywhereQuantity">
        <source>In the wishlist: %1</source>
        <translation>In the wishlist: %1</translation>
    </message>
    <message id="searchEverywhereHint">
        <source>Type a code or part of a name to search the items and every prepared catalogue.</source>
        <translation>Type a code or part of a name to search the items and every prepared catalogue.</translation>
    </message>
    <message id="searchEverywhereNoMatch">
        <source>Nothing matches “%1”.</source>
        <translation>Nothing matches “%1”.</translation>
    </message>
    <message id="searchEverywhereCount">
        <source>%1 results</source>
        <translation>%1 results</translation>
    </message>
    <message id="searchEverywhereReading">
        <source>Reading the items and catalogues…</source>
        <translation>Reading the items and catalogues…</translation>
    </message>
    <message id="cataloguePageOf">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="catalogueGoToPage">
        <source>Go to page</source>
        <translation>Go to page</translation>
    </message>
    <message id="pdfFitWidth">
        <source>Fit width</source>
        <translation>Fit width</translation>
    </message>
    <message id="pdfFitPage">
        <source>Fit page</source>
        <translation>Fit page</translation>
    </message>
    <message id="pdfPageField">
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message id="pdfPageOf">
        <source>of %1</source>
        <translation>of %1</translation>
    </message>
    <message id="shortcutsTitle">
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message id="shortcutsEverywhere">
        <source>Everywhere</source>
        <translation>Everywhere</translation>
    </message>
    <message id="shortcutOverview">
        <source>Show the keyboard shortcuts</source>
        <translation>Show the keyboard shortcuts</translation>
    </message>
    <message id="shortcutBack">
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message id="shortcutClose">
        <source>Close the dialog, sheet or page</source>
        <translation>Close the dialog, sheet or page</translation>
    </message>
    <message id="shortcutRefresh">
        <source>Load again from the portal</source>
        <translation>Load again from the portal</translation>
    </message>
    <message id="shortcutFind">
        <source>Search on the page</source>
        <translation>Search on the page</translation>
    </message>
    <message id="shortcutCatalogue">
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message id="catalogueCodeQuantity">
        <source>In the wishlist: %1</source>
        <translation>In the wishlist: %1</translation>
    </message>
    <message id="catalogueCodeNoQuantity">
        <source>Not in the wishlist</source>
        <translation>Not in the wishlist</translation>
    </message>
    <message id="shortcutGoToPage">
        <source>Go to a page</source>
        <translation>Go to a page</translation>
    </message>
    <message id="shortcutDocument">
        <source>PDF document</source>
        <translation>PDF document</translation>
    </message>
</context>
</TS>
