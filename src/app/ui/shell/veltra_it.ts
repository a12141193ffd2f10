<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="alertDialogAttention">
        <source>Attention!</source>
        <translation>Attenzione!</translation>
    </message>
    <message id="alertDialogOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alertDialogCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="pageEmpty">
        <source>Nothing to show.</source>
        <translation>Niente da mostrare...</translation>
    </message>
    <message id="fieldMandatory">
        <source>This field is required.</source>
        <translation>Campo obbligatorio.</translation>
    </message>
    <message id="invalidCredential">
        <source>Invalid credentials.</source>
        <translation>Credenziali invalide.</translation>
    </message>
    <message id="itemPage">
        <source>Items</source>
        <translation>Articoli</translation>
    </message>
    <message id="loadingDownloadItem">
        <source>Downloading items...</source>
        <translation>Download articoli...</translation>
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
        <translation>Mail copiata</translation>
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
        <translation>Accedi</translation>
    </message>
    <message id="signInWelcome">
        <source>Hi!</source>
        <translation>Ciao!</translation>
    </message>
    <message id="signInSubTitle">
        <source>Enter your credentials to continue.</source>
        <translation>Inserisci le tue credenziali per continuare.</translation>
    </message>
    <message id="signInUsername">
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message id="signInPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="signInOr">
        <source>OR</source>
        <translation>OPPURE</translation>
    </message>
    <message id="signInToSignUp">
        <source>Create your account</source>
        <translation>Crea il tuo account</translation>
    </message>
    <message id="profileRecoveryPassword">
        <source>Recover password</source>
        <translation>Recupero password</translation>
    </message>
    <message id="signInRecoveryPasswordTitle">
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message id="signInRecoveryPasswordMessage">
        <source>We will send a new password to the email address you registered with.</source>
        <translation>Invieremo una nuova password alla mail usata in fase di registrazione.</translation>
    </message>
    <message id="signInRecoveryPasswordReturnTitle">
        <source>Perfect!</source>
        <translation>Perfetto!</translation>
    </message>
    <message id="signInRecoveryPasswordReturnMessage">
        <source>We have sent you a new password.</source>
        <translation>Ti abbiamo inviato una nuova password.</translation>
    </message>
    <message id="singUp">
        <source>Sign Up</source>
        <translation>Registrati</translation>
    </message>
    <message id="signUpWelcome">
        <source>Welcome!</source>
        <translation>Benvenuto!</translation>
    </message>
    <message id="signUpSubTitle">
        <source>Sign up to access</source>
        <translation>Registrati per accedere</translation>
    </message>
    <message id="signUpCardBusiness">
        <source>Business information</source>
        <translation>Dati aziendali</translation>
    </message>
    <message id="signUpBusinessName">
        <source>Business Name</source>
        <translation>Ragione sociale</translation>
    </message>
    <message id="signUpLegalRepresentativeName">
        <source>Legal Representative Name</source>
        <translation>Nome del legale rappresentante</translation>
    </message>
    <message id="signUpLegalRepresentativeLastName">
        <source>Legal Representative Last Name</source>
        <translation>Cognome del legale rappresentante</translation>
    </message>
    <message id="signUpVatCode">
        <source>VAT Number</source>
        <translation>Partita IVA</translation>
    </message>
    <message id="signUpCardLocation">
        <source>Business location</source>
        <translation>Sede aziendale</translation>
    </message>
    <message id="signUpCountry">
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message id="signUpAddress">
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message id="signUpCity">
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message id="signUpZipCode">
        <source>Zip Code</source>
        <translation>CAP</translation>
    </message>
    <message id="signUpCardContact">
        <source>Business contact details</source>
        <translation>Contatti aziendali</translation>
    </message>
    <message id="signUpEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="signUpPhone">
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message id="signUpMobile">
        <source>Mobile</source>
        <translation>Cellulare</translation>
    </message>
    <message id="signUpCardCredential">
        <source>Sign-in credentials</source>
        <translation>Credenziali di accesso</translation>
    </message>
    <message id="signUpPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="signUpConfirmPassword">
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="passwordLengthError">
        <source>Password must be at least 8 characters.</source>
        <translation>La password deve essere lunga almeno 8 caratteri.</translation>
    </message>
    <message id="passwordNotMatch">
        <source>Passwords do not match.</source>
        <translation>La password non coincide.</translation>
    </message>
    <message id="signUpDoneTitle">
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
    <message id="signUpDoneMessage">
        <source>Your registration has been received. You will soon receive an email confirming that your account has been created.</source>
        <translation>La tua registrazione è stata presa in carico. Presto ti arriverà una mail di avvenuta creazione dell&apos;account.</translation>
    </message>
    <message id="homePage">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="homePageWishlistOpened">
        <source>Wishlists not synced</source>
        <translation>Wishlist non sincronizzate</translation>
    </message>
    <message id="homePageDocumentNew">
        <source>New documents</source>
        <translation>Nuovo documento</translation>
    </message>
    <message id="homePageContactNumber">
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message id="numberToCall">
        <source>Number to call</source>
        <translation>Numero da chiamare</translation>
    </message>
    <message id="numberToSendWhatsapp">
        <source>Number for WhatsApp messages</source>
        <translation>Numero per i messaggi Whatsapp</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version</source>
        <translation>Nuova versione</translation>
    </message>
    <message id="newVersionAvailableMessage">
        <source>New version available for the Veltra app</source>
        <translation>Nuova versione disponibile per l&apos;app Veltra</translation>
    </message>
    <message id="downloadNewVersionApp">
        <source>Download new version</source>
        <translation>Scarica nuova versione</translation>
    </message>
    <message id="newsPage">
        <source>News</source>
        <translation>News</translation>
    </message>
    <message id="newsDetailPage">
        <source>News detail</source>
        <translation>Dettaglio news</translation>
    </message>
    <message id="newsDetailTitle">
        <source>News title</source>
        <translation>Titolo news</translation>
    </message>
    <message id="newsDetailBody">
        <source>News body</source>
        <translation>Testo news</translation>
    </message>
    <message id="newsItems">
        <source>Related items</source>
        <translation>Articoli correlati</translation>
    </message>
    <message id="documentPage">
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message id="pdfPages">
        <source>Pages of the document</source>
        <translation>Pagine del documento</translation>
    </message>
    <message id="pdfOutline">
        <source>Contents</source>
        <translation>Indice</translation>
    </message>
    <message id="pdfError">
        <source>This document cannot be opened.</source>
        <translation>Impossibile aprire questo documento.</translation>
    </message>
    <message id="pdfFind">
        <source>Find in document</source>
        <translation>Cerca nel documento</translation>
    </message>
    <message id="pdfFindPrevious">
        <source>Previous match</source>
        <translation>Risultato precedente</translation>
    </message>
    <message id="pdfFindNext">
        <source>Next match</source>
        <translation>Risultato successivo</translation>
    </message>
    <message id="pdfFindClose">
        <source>Close the search</source>
        <translation>Chiudi la ricerca</translation>
    </message>
    <message id="pdfFindCount">
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message id="pdfFindNone">
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message id="profilePage">
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message id="profileChangePassword">
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message id="logoutWarningMessage">
        <source>You will be signed out. Wishlists not yet sent stay on this computer until you sign in again. Continue?</source>
        <translation>La sessione verrà chiusa. Le wishlist non ancora inviate restano su questo computer fino al prossimo accesso. Proseguire?</translation>
    </message>
    <message id="eraseAccountRequest">
        <source>Request account deletion</source>
        <translation>Richiesta di cancellazione account</translation>
    </message>
    <message id="eraseAccountRequestMessage">
        <source>By continuing, the user will be deleted from the Veltra portal, with all associated data. Continue?</source>
        <translation>Proseguendo verrà eliminato l&apos;utente dal portale Veltra, con tutti i relativi dati associati. Proseguire?</translation>
    </message>
    <message id="changePasswordButtonLabel">
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="changePasswordOldPassword">
        <source>Old password</source>
        <translation>Vecchia password</translation>
    </message>
    <message id="changePasswordNewPassword">
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="changePasswordConfirmPassword">
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="changePasswordErrorOldPassword">
        <source>The old password does not match the one in use.</source>
        <translation>La vecchia password non coincide con quella in uso.</translation>
    </message>
    <message id="changePasswordErrorNewPasswordEqual">
        <source>The new password is the same as the old one.</source>
        <translation>La nuova password è uguale a quella vecchia.</translation>
    </message>
    <message id="changePasswordErrorConfirmPassword">
        <source>The confirmed password does not match the new password.</source>
        <translation>Conferma password non coincide con la nuova password.</translation>
    </message>
    <message id="changePasswordDoneTitle">
        <source>Password changed</source>
        <translation>Password cambiata</translation>
    </message>
    <message id="changePasswordDoneMessage">
        <source>Your password has been changed.</source>
        <translation>La tua password è stata cambiata.</translation>
    </message>
    <message id="wishlistPage">
        <source>Wishlist</source>
        <translation>Wishlist</translation>
    </message>
    <message id="wishlistPageSearch">
        <source>Search wishlist...</source>
        <translation>Cerca wishlist...</translation>
    </message>
    <message id="itemPageQty">
        <source>References</source>
        <translation>Referenze</translation>
    </message>
    <message id="wishlistAdd">
        <source>New wishlist</source>
        <translation>Nuova wishlist</translation>
    </message>
    <message id="deleteWishlist">
        <source>Do you want to delete the wishlist?</source>
        <translation>Vuoi eliminare la wishlist?</translation>
    </message>
    <message id="wishlistBrandPage">
        <source>Brand</source>
        <translation>Marchio</translation>
    </message>
    <message id="wishlistDescription">
        <source>Wishlist description</source>
        <translation>Descrizione wishlist</translation>
    </message>
    <message id="wishlistNameError">
        <source>Wishlist name is mandatory.</source>
        <translation>Il nome della wishlist è obbligatorio.</translation>
    </message>
    <message id="wishlistAddItemsFromList">
        <source>Add items from list</source>
        <translation>Aggiungi articoli dalla lista</translation>
    </message>
    <message id="wishlistBrandPdfPage">
        <source>PDF Brand list</source>
        <translation>Elenco PDF dei marchi</translation>
    </message>
    <message id="wishlistChart">
        <source>Cart</source>
        <translation>Carrello</translation>
    </message>
    <message id="wishlistNote">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="wishlistDone">
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message id="wishlistChartCheckoutAlert">
        <source>Checkout</source>
        <translation>Checkout</translation>
    </message>
    <message id="wishlistChartCheckoutMessage">
        <source>What do you want to do? Finalize and send the wishlist, or save it for further changes?</source>
        <translation>Cosa vuoi fare? Finalizzare ed inviare la wishlist o salvare per ulteriori modifiche?</translation>
    </message>
    <message id="wishlistChartCheckoutFinalize">
        <source>Finalize</source>
        <translation>Finalizza</translation>
    </message>
    <message id="wishlistChartCheckoutDraft">
        <source>Save as draft</source>
        <translation>Salva come bozza</translation>
    </message>
    <message id="wishlistItemPage">
        <source>Items</source>
        <translation>Articoli</translation>
    </message>
    <message id="wishlistItemInOrder">
        <source>Ordered</source>
        <translation>Ordinati</translation>
    </message>
    <message id="wishlistItemFilterProduct">
        <source>Brand</source>
        <translation>Marchio</translation>
    </message>
    <message id="wishlistResetFilter">
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message id="wishlistItemFilterContains">
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message id="wishlistItemFilterStartsWith">
        <source>Starts with</source>
        <translation>Inizia con</translation>
    </message>
    <message id="wishlistItemFilterEndsWith">
        <source>Ends with</source>
        <translation>Finisce con</translation>
    </message>
    <message id="wishlistItemFilterMatched">
        <source>Matched</source>
        <translation>Corrispondenti</translation>
    </message>
    <message id="wishlistItemFilterMode">
        <source>Search mode</source>
        <translation>Modalità di ricerca</translation>
    </message>
    <message id="wishlistItemSearchClear">
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message id="wishlistItemsSync">
        <source>Download the catalogue again</source>
        <translation>Scarica di nuovo il catalogo</translation>
    </message>
    <message id="alertDialogRemoveItem">
        <source>If you proceed, the item will be removed from the wishlist.</source>
        <translation>Se procedi l&apos;elemento verrà rimosso dal carrello.</translation>
    </message>
    <message id="wishlistCustomItemPage">
        <source>Custom item</source>
        <translation>Articolo personalizzato</translation>
    </message>
    <message id="wishlistCustomItemCode">
        <source>Custom item code</source>
        <translation>Codice articolo</translation>
    </message>
    <message id="wishlistCustomItemName">
        <source>Custom item name</source>
        <translation>Descrizione articolo</translation>
    </message>
    <message id="wishlistCustomItemQuantity">
        <source>Custom item quantity</source>
        <translation>Quantità articolo</translation>
    </message>
    <message id="atLeastOneFieldCustomItem">
        <source>At least one of &apos;Custom item code&apos; and &apos;Custom item name&apos; is required.</source>
        <translation>Almeno un campo è obbligatorio tra &apos;Codice articolo&apos; e &apos;Descrizione articolo&apos;.</translation>
    </message>
    <message id="fieldMandatoryCustomItem">
        <source>This field is required.</source>
        <translation>Campo obbligatorio.</translation>
    </message>
    <message id="itemSaveAlert">
        <source>Would you like to save the changes, remain or quit without saving?</source>
        <translation>Vuoi salvare le modifiche, rimanere o uscire senza salvare?</translation>
    </message>
    <message id="itemSaveButton">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="itemRemainButton">
        <source>Remain</source>
        <translation>Rimani</translation>
    </message>
    <message id="itemQuitWithoutSave">
        <source>Quit without saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message id="uploadPhotoMethod">
        <source>Select a method</source>
        <translation>Come vuoi caricare la foto?</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message id="gallery">
        <source>Gallery</source>
        <translation>Galleria</translation>
    </message>
    <message id="deletePhotos">
        <source>Do you want to delete the selected photos?</source>
        <translation>Vuoi eliminare le foto selezionate?</translation>
    </message>
    <message id="storeUnavailableTitle">
        <source>Nothing will be saved</source>
        <translation>Nulla verrà salvato</translation>
    </message>
    <message id="storeUnavailableMessage">
        <source>The local store in %1 could not be opened: %2. The client works on, but nothing you change in this run will be saved.</source>
        <translation>Non è stato possibile aprire l'archivio locale in %1: %2. Il client continua a funzionare, ma nessuna modifica fatta in questa sessione verrà salvata.</translation>
    </message>
    <message id="newsPictureOpen">
        <source>Open the picture full-screen</source>
        <translation>Apri l&apos;immagine a schermo intero</translation>
    </message>
    <message id="newsPictureViewer">
        <source>Picture: + and - zoom, the arrow keys move it</source>
        <translation>Immagine: + e - per lo zoom, le frecce per spostarla</translation>
    </message>
    <message id="itemQuantityLess">
        <source>One less</source>
        <translation>Uno in meno</translation>
    </message>
    <message id="itemQuantityMore">
        <source>One more</source>
        <translation>Uno in più</translation>
    </message>
    <message id="videoPlay">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="videoPause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="videoPosition">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="videoVolume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="videoMute">
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message id="videoUnmute">
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message id="videoSubtitlesOn">
        <source>Show subtitles</source>
        <translation>Mostra i sottotitoli</translation>
    </message>
    <message id="videoSubtitlesOff">
        <source>Hide subtitles</source>
        <translation>Nascondi i sottotitoli</translation>
    </message>
    <message id="videoFullScreen">
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message id="videoLeaveFullScreen">
        <source>Leave full screen</source>
        <translation>Esci dallo schermo intero</translation>
    </message>
    <message id="videoError">
        <source>This video cannot be played.</source>
        <translation>Impossibile riprodurre questo video.</translation>
    </message>
    <message id="photoAdd">
        <source>Add photos</source>
        <translation>Aggiungi foto</translation>
    </message>
    <message id="photoGallery">
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message id="photoTile">
        <source>Photo %1</source>
        <translation>Foto %1</translation>
    </message>
    <message id="photoSelected">
        <source>Selected</source>
        <translation>Selezionata</translation>
    </message>
    <message id="photoViewer">
        <source>Photos: the left and right arrows change photo, + and - zoom</source>
        <translation>Foto: le frecce sinistra e destra cambiano foto, + e - per lo zoom</translation>
    </message>
    <message id="photoNotReadable">
        <source>%1 is not a picture that can be read.</source>
        <translation>%1 non è un&apos;immagine leggibile.</translation>
    </message>
    <message id="photoNotCopied">
        <source>%1 could not be copied: %2</source>
        <translation>Impossibile copiare %1: %2</translation>
    </message>
    <message id="pictureFiles">
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message id="cameraUnavailable">
        <source>No camera is connected.</source>
        <translation>Nessuna fotocamera collegata.</translation>
    </message>
    <message id="cameraFailed">
        <source>The camera could not be started: %1</source>
        <translation>Impossibile avviare la fotocamera: %1</translation>
    </message>
    <message id="cameraShutter">
        <source>Take the photo</source>
        <translation>Scatta la foto</translation>
    </message>
    <message id="pdfPagesRead">
        <source>%1 of %2 pages read</source>
        <translation>%1 di %2 pagine lette</translation>
    </message>
    <message id="catalogueItemsStored">
        <source>%1 of %2 items stored</source>
        <translation>%1 di %2 articoli salvati</translation>
    </message>
    <message id="pdfThumbnails">
        <source>Pages of the catalogue</source>
        <translation>Pagine del catalogo</translation>
    </message>
    <message id="pdfZoomIn">
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message id="pdfZoomOut">
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message id="catalogueFind">
        <source>Find a code or name in the catalogue</source>
        <translation>Cerca un codice o un nome nel catalogo</translation>
    </message>
    <message id="catalogueFinds">
        <source>Codes found in the catalogue</source>
        <translation>Codici trovati nel catalogo</translation>
    </message>
    <message id="catalogueCodes">
        <source>Marked codes of the page</source>
        <translation>Codici segnati della pagina</translation>
    </message>
    <message id="cataloguePage">
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message id="unexpectedFailure">
        <source>Something went wrong and the action was stopped.</source>
        <translation>Si è verificato un problema e l&apos;operazione è stata interrotta.</translation>
    </message>
    <message id="profileSignedInAs">
        <source>Signed in as</source>
        <translation>Accesso effettuato come</translation>
    </message>
    <message id="wishlistItemFilterChosen">
        <source>Chosen: %1</source>
        <translation>Scelto: %1</translation>
    </message>
    <message id="wishlistItemFilterNone">
        <source>No brand chosen</source>
        <translation>Nessun marchio scelto</translation>
    </message>
    <message id="wishlistStateDraft">
        <source>Draft</source>
        <translation>Bozza</translation>
    </message>
    <message id="wishlistStateClosed">
        <source>Closed, waiting to be sent</source>
        <translation>Chiusa, in attesa di invio</translation>
    </message>
    <message id="wishlistStateSent">
        <source>Sent</source>
        <translation>Inviata</translation>
    </message>
    <message id="wishlistOriginNews">
        <source>From a news post</source>
        <translation>Da una notizia</translation>
    </message>
    <message id="wishlistOriginOwn">
        <source>Not from a news post</source>
        <translation>Non da una notizia</translation>
    </message>
    <message id="itemQuantity">
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="wishlistWaiting">
        <source>Waiting to be sent</source>
        <translation>In attesa di invio</translation>
    </message>
    <message id="wishlistSendNow">
        <source>Send now</source>
        <translation>Invia ora</translation>
    </message>
    <message id="wishlistSent">
        <source>The wishlist has been sent.</source>
        <translation>La wishlist è stata inviata.</translation>
    </message>
    <message id="wishlistKeptToSend">
        <source>The wishlist is saved and will be sent as soon as the portal can be reached.</source>
        <translation>La wishlist è salvata e sarà inviata appena il portale sarà raggiungibile.</translation>
    </message>
    <message id="wishlistNotSent">
        <source>The waiting wishlists could not be sent: %1</source>
        <translation>Le wishlist in attesa non sono state inviate: %1</translation>
    </message>
    <message id="wishlistDeleted">
        <source>Wishlist deleted</source>
        <translation>Wishlist eliminata</translation>
    </message>
    <message id="wishlistRowRemoved">
        <source>Item removed from the wishlist</source>
        <translation>Articolo rimosso dalla wishlist</translation>
    </message>
    <message id="photosDeleted">
        <source>Photos deleted</source>
        <translation>Foto eliminate</translation>
    </message>
    <message id="homePageWishlistWaiting">
        <source>%1 waiting to be sent</source>
        <translation>%1 in attesa di invio</translation>
    </message>
    <message id="sheetCode">
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message id="sheetName">
        <source>Name</source>
        <translation>Descrizione</translation>
    </message>
    <message id="sheetQuantity">
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message id="sheetCustom">
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message id="sheetPhotos">
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message id="sheetNote">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="sheetYes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="wishlistExportMenu">
        <source>Export and print</source>
        <translation>Esporta e stampa</translation>
    </message>
    <message id="wishlistExportPdf">
        <source>Export as PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message id="wishlistExportCsv">
        <source>Export as CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message id="wishlistPrint">
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message id="wishlistCopyRows">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="wishlistExported">
        <source>Saved as %1</source>
        <translation>Salvato come %1</translation>
    </message>
    <message id="wishlistCopied">
        <source>Rows copied</source>
        <translation>Righe copiate</translation>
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
        <translation>I documenti “%1” non si possono aprire qui</translation>
    </message>
    <message id="documentRefresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="newsSearch">
        <source>Search the news</source>
        <translation>Cerca nelle notizie</translation>
    </message>
    <message id="newsNoMatch">
        <source>No post matches “%1”</source>
        <translation>Nessuna notizia corrisponde a “%1”</translation>
    </message>
    <message id="pdfSaveCopy">
        <source>Save a copy…</source>
        <translation>Salva una copia…</translation>
    </message>
    <message id="pdfOpenWithSystem">
        <source>Open with the system viewer</source>
        <translation>Apri con il visualizzatore di sistema</translation>
    </message>
    <message id="pdfNoSystemViewer">
        <source>No application on this computer opens PDF documents</source>
        <translation>Nessuna applicazione di questo computer apre i documenti PDF</translation>
    </message>
    <message id="pdfCopySaved">
        <source>Saved as %1</source>
        <translation>Salvato come %1</translation>
    </message>
    <message id="wishlistItemCount">
        <source>%1 of %2 items</source>
        <translation>%1 di %2 articoli</translation>
    </message>
    <message id="wishlistItemNoMatch">
        <source>No item matches the search and filters</source>
        <translation>Nessun articolo corrisponde alla ricerca e ai filtri</translation>
    </message>
    <message id="wishlistItemSortByCode">
        <source>By code</source>
        <translation>Per codice</translation>
    </message>
    <message id="itemCopyCode">
        <source>Copy code</source>
        <translation>Copia codice</translation>
    </message>
    <message id="itemCopyCodeName">
        <source>Copy code and name</source>
        <translation>Copia codice e nome</translation>
    </message>
    <message id="itemSetQuantity">
        <source>Set quantity…</source>
        <translation>Imposta quantità…</translation>
    </message>
    <message id="itemAddOne">
        <source>Add one</source>
        <translation>Aggiungi uno</translation>
    </message>
    <message id="wishlistOpen">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="wishlistRename">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="wishlistDuplicate">
        <source>Order again</source>
        <translation>Ordina di nuovo</translation>
    </message>
    <message id="wishlistDuplicated">
        <source>Copied as a new draft</source>
        <translation>Copiata in una nuova bozza</translation>
    </message>
    <message id="wishlistSortBy">
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message id="wishlistSortDate">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="wishlistSortName">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="wishlistSortState">
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message id="wishlistShow">
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message id="wishlistShowAll">
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message id="wishlistShowDrafts">
        <source>Drafts</source>
        <translation>Bozze</translation>
    </message>
    <message id="wishlistShowWaiting">
        <source>Waiting to be sent</source>
        <translation>In attesa di invio</translation>
    </message>
    <message id="wishlistShowSent">
        <source>Sent</source>
        <translation>Inviate</translation>
    </message>
    <message id="wishlistListEmpty">
        <source>You have no wishlists yet. Start one to order parts.</source>
        <translation>Non hai ancora liste. Creane una per ordinare i ricambi.</translation>
    </message>
    <message id="wishlistNoMatch">
        <source>No wishlist matches your search.</source>
        <translation>Nessuna lista corrisponde alla ricerca.</translation>
    </message>
    <message id="wishlistRemoveRow">
        <source>Remove from the wishlist</source>
        <translation>Rimuovi dalla lista</translation>
    </message>
    <message id="newsChoosePost">
        <source>Choose a post to read it here.</source>
        <translation>Scegli una notizia per leggerla qui.</translation>
    </message>
    <message id="photoGalleryEmpty">
        <source>This row has no photos yet.</source>
        <translation>Questa riga non ha ancora foto.</translation>
    </message>
    <message id="photoAddFirst">
        <source>Add a photo</source>
        <translation>Aggiungi una foto</translation>
    </message>
    <message id="pdfZoomLevel">
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message id="searchEverywhere">
        <source>Search everywhere</source>
        <translation>Cerca ovunque</translation>
    </message>
    <message id="searchEverywhereField">
        <source>Code or part of a name</source>
        <translation>Codice o parte di un nome</translation>
    </message>
    <message id="searchEverywhereResults">
        <source>Search results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message id="searchEverywhereItems">
        <source>Items</source>
        <translation>Articoli</translation>
    </message>
    <message id="searchEverywhereNotPrepared">
        <source>Catalogues not prepared yet</source>
        <translation>Cataloghi non ancora preparati</translation>
    </message>
    <message id="searchEverywherePrepare">
        <source>Prepare</source>
        <translation>Prepara</translation>
    </message>
    <message id="searchEverywhereQuantity">
        <source>In the wishlist: %1</source>
        <translation>Nella lista: %1</translation>
    </message>
    <message id="searchEverywhereHint">
        <source>Type a code or part of a name to search the items and every prepared catalogue.</source>
        <translation>Digita un codice o parte di un nome per cercare tra gli articoli e in ogni catalogo preparato.</translation>
    </message>
    <message id="searchEverywhereNoMatch">
        <source>Nothing matches “%1”.</source>
        <translation>Nessun risultato per “%1”.</translation>
    </message>
    <message id="searchEverywhereCount">
        <source>%1 results</source>
        <translation>%1 risultati</translation>
    </message>
    <message id="searchEverywhereReading">
        <source>Reading the items and catalogues…</source>
        <translation>Lettura degli articoli e dei cataloghi…</translation>
    </message>
    <message id="cataloguePageOf">
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message id="catalogueGoToPage">
        <source>Go to page</source>
        <translation>Vai alla pagina</translation>
    </message>
    <message id="pdfFitWidth">
        <source>Fit width</source>
        <translation>Adatta alla larghezza</translation>
    </message>
    <message id="pdfFitPage">
        <source>Fit page</source>
        <translation>Pagina intera</translation>
    </message>
    <message id="pdfPageField">
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message id="pdfPageOf">
        <source>of %1</source>
        <translation>di %1</translation>
        <translation>Adatta alla pagina</translation>
    </message>
    <message id="shortcutsTitle">
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message id="shortcutsEverywhere">
        <source>Everywhere</source>
        <translation>Ovunque</translation>
    </message>
    <message id="shortcutOverview">
        <source>Show the keyboard shortcuts</source>
        <translation>Mostra le scorciatoie da tastiera</translation>
    </message>
    <message id="shortcutBack">
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message id="shortcutClose">
        <source>Close the dialog, sheet or page</source>
        <translation>Chiudi la finestra, il pannello o la pagina</translation>
    </message>
    <message id="shortcutRefresh">
        <source>Load again from the portal</source>
        <translation>Ricarica dal portale</translation>
    </message>
    <message id="shortcutFind">
        <source>Search on the page</source>
        <translation>Cerca nella pagina</translation>
    </message>
    <message id="shortcutCatalogue">
        <source>Catalogue</source>
        <translation>Catalogo</translation>
    </message>
    <message id="catalogueCodeQuantity">
        <source>In the wishlist: %1</source>
        <translation>Nella wishlist: %1</translation>
    </message>
    <message id="catalogueCodeNoQuantity">
        <source>Not in the wishlist</source>
        <translation>Non nella wishlist</translation>
    </message>
    <message id="shortcutGoToPage">
        <source>Go to a page</source>
        <translation>Vai a una pagina</translation>
    </message>
    <message id="shortcutDocument">
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
</context>
</TS>
