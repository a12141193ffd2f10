<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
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
        <translation>Annuler</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="pageEmpty">
        <source>Nothing to show.</source>
        <translation>Rien à afficher.</translation>
    </message>
    <message id="fieldMandatory">
        <source>This field is required.</source>
        <translation>Champ obligatoire.</translation>
    </message>
    <message id="invalidCredential">
        <source>Invalid credentials.</source>
        <translation>Identifiants invalides.</translation>
    </message>
    <message id="itemPage">
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message id="loadingDownloadItem">
        <source>Downloading items...</source>
        <translation>Téléchargement des articles...</translation>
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
        <translation>Adresse e-mail copiée</translation>
    </message>
    <message id="splashTitle">
        <source>VELTRA</source>
        <translation>VELTRA</translation>
    </message>
    <message id="splashSubTitle">
        <source>Veltra s.r.l. parti di ricambio e accessori per macchine per cucire industriali</source>
        <translation>Veltra s.r.l. pièces de rechange et accessoires pour machines à coudre industrielles</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message id="signInWelcome">
        <source>Hi!</source>
        <translation>Bonjour!</translation>
    </message>
    <message id="signInSubTitle">
        <source>Enter your credentials to continue.</source>
        <translation>Saisissez vos identifiants pour continuer.</translation>
    </message>
    <message id="signInUsername">
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message id="signInPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="signInOr">
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message id="signInToSignUp">
        <source>Create your account</source>
        <translation>Créez votre compte</translation>
    </message>
    <message id="profileRecoveryPassword">
        <source>Recover password</source>
        <translation>Récupération du mot de passe</translation>
    </message>
    <message id="signInRecoveryPasswordTitle">
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié?</translation>
    </message>
    <message id="signInRecoveryPasswordMessage">
        <source>We will send a new password to the email address you registered with.</source>
        <translation>Nous vous enverrons un nouveau mot de passe à l’adresse e-mail utilisée lors de l’inscription.</translation>
    </message>
    <message id="signInRecoveryPasswordReturnTitle">
        <source>Perfect!</source>
        <translation>Parfait!</translation>
    </message>
    <message id="signInRecoveryPasswordReturnMessage">
        <source>We have sent you a new password.</source>
        <translation>Nous vous avons envoyé un nouveau mot de passe.</translation>
    </message>
    <message id="singUp">
        <source>Sign Up</source>
        <translation>S’inscrire</translation>
    </message>
    <message id="signUpWelcome">
        <source>Welcome!</source>
        <translation>Bienvenue!</translation>
    </message>
    <message id="signUpSubTitle">
        <source>Sign up to access</source>
        <translation>Inscrivez-vous pour accéder</translation>
    </message>
    <message id="signUpCardBusiness">
        <source>Business information</source>
        <translation>Informations de l’entreprise</translation>
    </message>
    <message id="signUpBusinessName">
        <source>Business Name</source>
        <translation>Raison sociale</translation>
    </message>
    <message id="signUpLegalRepresentativeName">
        <source>Legal Representative Name</source>
        <translation>Prénom du représentant légal</translation>
    </message>
    <message id="signUpLegalRepresentativeLastName">
        <source>Legal Representative Last Name</source>
        <translation>Nom du représentant légal</translation>
    </message>
    <message id="signUpVatCode">
        <source>VAT Number</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message id="signUpCardLocation">
        <source>Business location</source>
        <translation>Siège de l’entreprise</translation>
    </message>
    <message id="signUpCountry">
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message id="signUpAddress">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="signUpCity">
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message id="signUpZipCode">
        <source>Zip Code</source>
        <translation>Code postal</translation>
    </message>
    <message id="signUpCardContact">
        <source>Business contact details</source>
        <translation>Coordonnées de l’entreprise</translation>
    </message>
    <message id="signUpEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="signUpPhone">
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message id="signUpMobile">
        <source>Mobile</source>
        <translation>Portable</translation>
    </message>
    <message id="signUpCardCredential">
        <source>Sign-in credentials</source>
        <translation>Identifiants de connexion</translation>
    </message>
    <message id="signUpPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="signUpConfirmPassword">
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="passwordLengthError">
        <source>Password must be at least 8 characters.</source>
        <translation>Le mot de passe doit contenir au moins 8 caractères.</translation>
    </message>
    <message id="passwordNotMatch">
        <source>Passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message id="signUpDoneTitle">
        <source>Done!</source>
        <translation>Terminé!</translation>
    </message>
    <message id="signUpDoneMessage">
        <source>Your registration has been received. You will soon receive an email confirming that your account has been created.</source>
        <translation>Votre inscription a été prise en compte. Vous recevrez bientôt un e-mail confirmant la création de votre compte.</translation>
    </message>
    <message id="homePage">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="homePageWishlistOpened">
        <source>Wishlists not synced</source>
        <translation>Wishlists non synchronisées</translation>
    </message>
    <message id="homePageDocumentNew">
        <source>New documents</source>
        <translation>Nouveaux documents</translation>
    </message>
    <message id="homePageContactNumber">
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message id="numberToCall">
        <source>Number to call</source>
        <translation>Numéro à appeler</translation>
    </message>
    <message id="numberToSendWhatsapp">
        <source>Number for WhatsApp messages</source>
        <translation>Numéro pour les messages WhatsApp</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message id="newVersionAvailableMessage">
        <source>New version available for the Veltra app</source>
        <translation>Nouvelle version disponible pour l’application Veltra</translation>
    </message>
    <message id="downloadNewVersionApp">
        <source>Download new version</source>
        <translation>Télécharger la nouvelle version</translation>
    </message>
    <message id="newsPage">
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message id="newsDetailPage">
        <source>News detail</source>
        <translation>Détail de l’actualité</translation>
    </message>
    <message id="newsDetailTitle">
        <source>News title</source>
        <translation>Titre de l’actualité</translation>
    </message>
    <message id="newsDetailBody">
        <source>News body</source>
        <translation>Texte de l’actualité</translation>
    </message>
    <message id="newsItems">
        <source>Related items</source>
        <translation>Articles associés</translation>
    </message>
    <message id="documentPage">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="pdfPages">
        <source>Pages of the document</source>
        <translation>Pages du document</translation>
    </message>
    <message id="pdfOutline">
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message id="pdfError">
        <source>This document cannot be opened.</source>
        <translation>Impossible d’ouvrir ce document.</translation>
    </message>
    <message id="pdfFind">
        <source>Find in document</source>
        <translation>Rechercher dans le document</translation>
    </message>
    <message id="pdfFindPrevious">
        <source>Previous match</source>
        <translation>Résultat précédent</translation>
    </message>
    <message id="pdfFindNext">
        <source>Next match</source>
        <translation>Résultat suivant</translation>
    </message>
    <message id="pdfFindClose">
        <source>Close the search</source>
        <translation>Fermer la recherche</translation>
    </message>
    <message id="pdfFindCount">
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message id="pdfFindNone">
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="profilePage">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="profileChangePassword">
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>Déconnexion</translation>
    </message>
    <message id="logoutWarningMessage">
        <source>You will be signed out. Wishlists not yet sent stay on this computer until you sign in again. Continue?</source>
        <translation>Votre session va être fermée. Les wishlists non encore envoyées restent sur cet ordinateur jusqu’à votre prochaine connexion. Continuer?</translation>
    </message>
    <message id="eraseAccountRequest">
        <source>Request account deletion</source>
        <translation>Demande de suppression du compte</translation>
    </message>
    <message id="eraseAccountRequestMessage">
        <source>By continuing, the user will be deleted from the Veltra portal, with all associated data. Continue?</source>
        <translation>En continuant, l’utilisateur sera supprimé du portail Veltra, avec toutes les données associées. Continuer?</translation>
    </message>
    <message id="changePasswordButtonLabel">
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message id="changePasswordOldPassword">
        <source>Old password</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message id="changePasswordNewPassword">
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="changePasswordConfirmPassword">
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="changePasswordErrorOldPassword">
        <source>The old password does not match the one in use.</source>
        <translation>L’ancien mot de passe ne correspond pas à celui utilisé actuellement.</translation>
    </message>
    <message id="changePasswordErrorNewPasswordEqual">
        <source>The new password is the same as the old one.</source>
        <translation>Le nouveau mot de passe est identique à l’ancien.</translation>
    </message>
    <message id="changePasswordErrorConfirmPassword">
        <source>The confirmed password does not match the new password.</source>
        <translation>La confirmation ne correspond pas au nouveau mot de passe.</translation>
    </message>
    <message id="changePasswordDoneTitle">
        <source>Password changed</source>
        <translation>Mot de passe modifié</translation>
    </message>
    <message id="changePasswordDoneMessage">
        <source>Your password has been changed.</source>
        <translation>Votre mot de passe a été modifié.</translation>
    </message>
    <message id="wishlistPage">
        <source>Wishlist</source>
        <translation>Wishlist</translation>
    </message>
    <message id="wishlistPageSearch">
        <source>Search wishlist...</source>
        <translation>Rechercher une wishlist...</translation>
    </message>
    <message id="itemPageQty">
        <source>References</source>
        <translation>Références</translation>
    </message>
    <message id="wishlistAdd">
        <source>New wishlist</source>
        <translation>Nouvelle wishlist</translation>
    </message>
    <message id="deleteWishlist">
        <source>Do you want to delete the wishlist?</source>
        <translation>Voulez-vous supprimer la wishlist?</translation>
    </message>
    <message id="wishlistBrandPage">
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message id="wishlistDescription">
        <source>Wishlist description</source>
        <translation>Description de la wishlist</translation>
    </message>
    <message id="wishlistNameError">
        <source>Wishlist name is mandatory.</source>
        <translation>Le nom de la wishlist est obligatoire.</translation>
    </message>
    <message id="wishlistAddItemsFromList">
        <source>Add items from list</source>
        <translation>Ajouter des articles depuis la liste</translation>
    </message>
    <message id="wishlistBrandPdfPage">
        <source>PDF Brand list</source>
        <translation>Liste PDF des marques</translation>
    </message>
    <message id="wishlistChart">
        <source>Cart</source>
        <translation>Panier</translation>
    </message>
    <message id="wishlistNote">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="wishlistDone">
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message id="wishlistChartCheckoutAlert">
        <source>Checkout</source>
        <translation>Validation</translation>
    </message>
    <message id="wishlistChartCheckoutMessage">
        <source>What do you want to do? Finalize and send the wishlist, or save it for further changes?</source>
        <translation>Que voulez-vous faire? Finaliser et envoyer la wishlist, ou l’enregistrer pour d’autres modifications?</translation>
    </message>
    <message id="wishlistChartCheckoutFinalize">
        <source>Finalize</source>
        <translation>Finaliser</translation>
    </message>
    <message id="wishlistChartCheckoutDraft">
        <source>Save as draft</source>
        <translation>Enregistrer comme brouillon</translation>
    </message>
    <message id="wishlistItemPage">
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message id="wishlistItemInOrder">
        <source>Ordered</source>
        <translation>Commandés</translation>
    </message>
    <message id="wishlistItemFilterProduct">
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message id="wishlistResetFilter">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="wishlistItemFilterContains">
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message id="wishlistItemFilterStartsWith">
        <source>Starts with</source>
        <translation>Commence par</translation>
    </message>
    <message id="wishlistItemFilterEndsWith">
        <source>Ends with</source>
        <translation>Se termine par</translation>
    </message>
    <message id="wishlistItemFilterMatched">
        <source>Matched</source>
        <translation>Correspondants</translation>
    </message>
    <message id="wishlistItemFilterMode">
        <source>Search mode</source>
        <translation>Mode de recherche</translation>
    </message>
    <message id="wishlistItemSearchClear">
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message id="wishlistItemsSync">
        <source>Download the catalogue again</source>
        <translation>Télécharger à nouveau le catalogue</translation>
    </message>
    <message id="alertDialogRemoveItem">
        <source>If you proceed, the item will be removed from the wishlist.</source>
        <translation>Si vous continuez, l’article sera supprimé de votre panier.</translation>
    </message>
    <message id="wishlistCustomItemPage">
        <source>Custom item</source>
        <translation>Article personnalisé</translation>
    </message>
    <message id="wishlistCustomItemCode">
        <source>Custom item code</source>
        <translation>Numéro d’article</translation>
    </message>
    <message id="wishlistCustomItemName">
        <source>Custom item name</source>
        <translation>Description de l’article</translation>
    </message>
    <message id="wishlistCustomItemQuantity">
        <source>Custom item quantity</source>
        <translation>Quantité de l’article</translation>
    </message>
    <message id="atLeastOneFieldCustomItem">
        <source>At least one of &apos;Custom item code&apos; and &apos;Custom item name&apos; is required.</source>
        <translation>Au moins un des champs « Numéro d’article » et « Description de l’article » est obligatoire.</translation>
    </message>
    <message id="fieldMandatoryCustomItem">
        <source>This field is required.</source>
        <translation>Champ obligatoire.</translation>
    </message>
    <message id="itemSaveAlert">
        <source>Would you like to save the changes, remain or quit without saving?</source>
        <translation>Voulez-vous enregistrer les modifications, rester ou quitter sans enregistrer?</translation>
    </message>
    <message id="itemSaveButton">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="itemRemainButton">
        <source>Remain</source>
        <translation>Rester</translation>
    </message>
    <message id="itemQuitWithoutSave">
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message id="uploadPhotoMethod">
        <source>Select a method</source>
        <translation>Sélectionnez une méthode</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message id="gallery">
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message id="deletePhotos">
        <source>Do you want to delete the selected photos?</source>
        <translation>Voulez-vous supprimer les photos sélectionnées?</translation>
    </message>
    <message id="storeUnavailableTitle">
        <source>Nothing will be saved</source>
        <translation>Rien ne sera enregistré</translation>
    </message>
    <message id="storeUnavailableMessage">
        <source>The local store in %1 could not be opened: %2. The client works on, but nothing you change in this run will be saved.</source>
        <translation>Le stockage local dans %1 n’a pas pu être ouvert : %2. Le client reste utilisable, mais aucune modification faite pendant cette session ne sera enregistrée.</translation>
    </message>
    <message id="newsPictureOpen">
        <source>Open the picture full-screen</source>
        <translation>Ouvrir l’image en plein écran</translation>
    </message>
    <message id="newsPictureViewer">
        <source>Picture: + and - zoom, the arrow keys move it</source>
        <translation>Image : + et - pour zoomer, les flèches pour la déplacer</translation>
    </message>
    <message id="itemQuantityLess">
        <source>One less</source>
        <translation>Un de moins</translation>
    </message>
    <message id="itemQuantityMore">
        <source>One more</source>
        <translation>Un de plus</translation>
    </message>
    <message id="videoPlay">
        <source>Play</source>
        <translation>Lire</translation>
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
        <translation>Couper le son</translation>
    </message>
    <message id="videoUnmute">
        <source>Unmute</source>
        <translation>Rétablir le son</translation>
    </message>
    <message id="videoSubtitlesOn">
        <source>Show subtitles</source>
        <translation>Afficher les sous-titres</translation>
    </message>
    <message id="videoSubtitlesOff">
        <source>Hide subtitles</source>
        <translation>Masquer les sous-titres</translation>
    </message>
    <message id="videoFullScreen">
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message id="videoLeaveFullScreen">
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message id="videoError">
        <source>This video cannot be played.</source>
        <translation>Impossible de lire cette vidéo.</translation>
    </message>
    <message id="photoAdd">
        <source>Add photos</source>
        <translation>Ajouter des photos</translation>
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
        <translation>Sélectionnée</translation>
    </message>
    <message id="photoViewer">
        <source>Photos: the left and right arrows change photo, + and - zoom</source>
        <translation>Photos : les flèches gauche et droite changent de photo, + et - zooment</translation>
    </message>
    <message id="photoNotReadable">
        <source>%1 is not a picture that can be read.</source>
        <translation>%1 n’est pas une image lisible.</translation>
    </message>
    <message id="photoNotCopied">
        <source>%1 could not be copied: %2</source>
        <translation>Impossible de copier %1 : %2</translation>
    </message>
    <message id="pictureFiles">
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message id="cameraUnavailable">
        <source>No camera is connected.</source>
        <translation>Aucune caméra n’est connectée.</translation>
    </message>
    <message id="cameraFailed">
        <source>The camera could not be started: %1</source>
        <translation>Impossible de démarrer la caméra : %1</translation>
    </message>
    <message id="cameraShutter">
        <source>Take the photo</source>
        <translation>Prendre la photo</translation>
    </message>
    <message id="pdfPagesRead">
        <source>%1 of %2 pages read</source>
        <translation>%1 pages lues sur %2</translation>
    </message>
    <message id="catalogueItemsStored">
        <source>%1 of %2 items stored</source>
        <translation>%1 articles enregistrés sur %2</translation>
    </message>
    <message id="pdfThumbnails">
        <source>Pages of the catalogue</source>
        <translation>Pages du catalogue</translation>
    </message>
    <message id="pdfZoomIn">
        <source>Zoom in</source>
        <translation>Agrandir</translation>
    </message>
    <message id="pdfZoomOut">
        <source>Zoom out</source>
        <translation>Réduire</translation>
    </message>
    <message id="catalogueFind">
        <source>Find a code or name in the catalogue</source>
        <translation>Chercher un code ou un nom dans le catalogue</translation>
    </message>
    <message id="catalogueFinds">
        <source>Codes found in the catalogue</source>
        <translation>Codes trouvés dans le catalogue</translation>
    </message>
    <message id="catalogueCodes">
        <source>Marked codes of the page</source>
        <translation>Codes marqués de la page</translation>
    </message>
    <message id="cataloguePage">
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message id="unexpectedFailure">
        <source>Something went wrong and the action was stopped.</source>
        <translation>Un problème est survenu et l’action a été interrompue.</translation>
    </message>
    <message id="profileSignedInAs">
        <source>Signed in as</source>
        <translation>Connecté en tant que</translation>
    </message>
    <message id="wishlistItemFilterChosen">
        <source>Chosen: %1</source>
        <translation>Choisie : %1</translation>
    </message>
    <message id="wishlistItemFilterNone">
        <source>No brand chosen</source>
        <translation>Aucune marque choisie</translation>
    </message>
    <message id="wishlistStateDraft">
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message id="wishlistStateClosed">
        <source>Closed, waiting to be sent</source>
        <translation>Clôturée, en attente d’envoi</translation>
    </message>
    <message id="wishlistStateSent">
        <source>Sent</source>
        <translation>Envoyée</translation>
    </message>
    <message id="wishlistOriginNews">
        <source>From a news post</source>
        <translation>Issue d’une actualité</translation>
    </message>
    <message id="wishlistOriginOwn">
        <source>Not from a news post</source>
        <translation>Hors actualité</translation>
    </message>
    <message id="itemQuantity">
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="wishlistWaiting">
        <source>Waiting to be sent</source>
        <translation>En attente d’envoi</translation>
    </message>
    <message id="wishlistSendNow">
        <source>Send now</source>
        <translation>Envoyer maintenant</translation>
    </message>
    <message id="wishlistSent">
        <source>The wishlist has been sent.</source>
        <translation>La wishlist a été envoyée.</translation>
    </message>
    <message id="wishlistKeptToSend">
        <source>The wishlist is saved and will be sent as soon as the portal can be reached.</source>
        <translation>La wishlist est enregistrée et sera envoyée dès que le portail sera joignable.</translation>
    </message>
    <message id="wishlistNotSent">
        <source>The waiting wishlists could not be sent: %1</source>
        <translation>Les wishlists en attente n’ont pas pu être envoyées : %1</translation>
    </message>
    <message id="wishlistDeleted">
        <source>Wishlist deleted</source>
        <translation>Wishlist supprimée</translation>
    </message>
    <message id="wishlistRowRemoved">
        <source>Item removed from the wishlist</source>
        <translation>Article retiré de la wishlist</translation>
    </message>
    <message id="photosDeleted">
        <source>Photos deleted</source>
        <translation>Photos supprimées</translation>
    </message>
    <message id="homePageWishlistWaiting">
        <source>%1 waiting to be sent</source>
        <translation>%1 en attente d’envoi</translation>
    </message>
    <message id="sheetCode">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="sheetName">
        <source>Name</source>
        <translation>Désignation</translation>
    </message>
    <message id="sheetQuantity">
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message id="sheetCustom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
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
        <translation>Oui</translation>
    </message>
    <message id="wishlistExportMenu">
        <source>Export and print</source>
        <translation>Exporter et imprimer</translation>
    </message>
    <message id="wishlistExportPdf">
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message id="wishlistExportCsv">
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="wishlistPrint">
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message id="wishlistCopyRows">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="wishlistExported">
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message id="wishlistCopied">
        <source>Rows copied</source>
        <translation>Lignes copiées</translation>
    </message>
    <message id="documentKindPdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="documentKindVideo">
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message id="documentKindUnsupported">
        <source>“%1” documents cannot be opened here</source>
        <translation>Les documents « %1 » ne peuvent pas être ouverts ici</translation>
    </message>
    <message id="documentRefresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="newsSearch">
        <source>Search the news</source>
        <translation>Rechercher dans les actualités</translation>
    </message>
    <message id="newsNoMatch">
        <source>No post matches “%1”</source>
        <translation>Aucune actualité ne correspond à « %1 »</translation>
    </message>
    <message id="pdfSaveCopy">
        <source>Save a copy…</source>
        <translation>Enregistrer une copie…</translation>
    </message>
    <message id="pdfOpenWithSystem">
        <source>Open with the system viewer</source>
        <translation>Ouvrir avec la visionneuse du système</translation>
    </message>
    <message id="pdfNoSystemViewer">
        <source>No application on this computer opens PDF documents</source>
        <translation>Aucune application de cet ordinateur n’ouvre les documents PDF</translation>
    </message>
    <message id="pdfCopySaved">
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message id="wishlistItemCount">
        <source>%1 of %2 items</source>
        <translation>%1 articles sur %2</translation>
    </message>
    <message id="wishlistItemNoMatch">
        <source>No item matches the search and filters</source>
        <translation>Aucun article ne correspond à la recherche et aux filtres</translation>
    </message>
    <message id="wishlistItemSortByCode">
        <source>By code</source>
        <translation>Par code</translation>
    </message>
    <message id="itemCopyCode">
        <source>Copy code</source>
        <translation>Copier le code</translation>
    </message>
    <message id="itemCopyCodeName">
        <source>Copy code and name</source>
        <translation>Copier le code et le nom</translation>
    </message>
    <message id="itemSetQuantity">
        <source>Set quantity…</source>
        <translation>Définir la quantité…</translation>
    </message>
    <message id="itemAddOne">
        <source>Add one</source>
        <translation>Ajouter un</translation>
    </message>
    <message id="wishlistOpen">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="wishlistRename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="wishlistDuplicate">
        <source>Order again</source>
        <translation>Commander à nouveau</translation>
    </message>
    <message id="wishlistDuplicated">
        <source>Copied as a new draft</source>
        <translation>Copiée dans un nouveau brouillon</translation>
    </message>
    <message id="wishlistSortBy">
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message id="wishlistSortDate">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="wishlistSortName">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="wishlistSortState">
        <source>State</source>
        <translation>État</translation>
    </message>
    <message id="wishlistShow">
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message id="wishlistShowAll">
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message id="wishlistShowDrafts">
        <source>Drafts</source>
        <translation>Brouillons</translation>
    </message>
    <message id="wishlistShowWaiting">
        <source>Waiting to be sent</source>
        <translation>En attente d’envoi</translation>
    </message>
    <message id="wishlistShowSent">
        <source>Sent</source>
        <translation>Envoyées</translation>
    </message>
    <message id="wishlistListEmpty">
        <source>You have no wishlists yet. Start one to order parts.</source>
        <translation>Vous n’avez encore aucune liste. Créez-en une pour commander des pièces.</translation>
    </message>
    <message id="wishlistNoMatch">
        <source>No wishlist matches your search.</source>
        <translation>Aucune liste ne correspond à votre recherche.</translation>
    </message>
    <message id="wishlistRemoveRow">
        <source>Remove from the wishlist</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message id="newsChoosePost">
        <source>Choose a post to read it here.</source>
        <translation>Choisissez une actualité pour la lire ici.</translation>
    </message>
    <message id="photoGalleryEmpty">
        <source>This row has no photos yet.</source>
        <translation>Cette ligne n’a pas encore de photo.</translation>
    </message>
    <message id="photoAddFirst">
        <source>Add a photo</source>
        <translation>Ajouter une photo</translation>
    </message>
    <message id="pdfZoomLevel">
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message id="searchEverywhere">
        <source>Search everywhere</source>
        <translation>Rechercher partout</translation>
    </message>
    <message id="searchEverywhereField">
        <source>Code or part of a name</source>
        <translation>Code ou partie d’un nom</translation>
    </message>
    <message id="searchEverywhereResults">
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message id="searchEverywhereItems">
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message id="searchEverywhereNotPrepared">
        <source>Catalogues not prepared yet</source>
        <translation>Catalogues pas encore préparés</translation>
    </message>
    <message id="searchEverywherePrepare">
        <source>Prepare</source>
        <translation>Préparer</translation>
    </message>
    <message id="searchEverywhereQuantity">
        <source>In the wishlist: %1</source>
        <translation>Dans la liste : %1</translation>
    </message>
    <message id="searchEverywhereHint">
        <source>Type a code or part of a name to search the items and every prepared catalogue.</source>
        <translation>Tapez un code ou une partie d’un nom pour chercher dans les articles et dans chaque catalogue préparé.</translation>
    </message>
    <message id="searchEverywhereNoMatch">
        <source>Nothing matches “%1”.</source>
        <translation>Aucun résultat pour « %1 ».</translation>
    </message>
    <message id="searchEverywhereCount">
        <source>%1 results</source>
        <translation>%1 résultats</translation>
    </message>
    <message id="searchEverywhereReading">
        <source>Reading the items and catalogues…</source>
        <translation>Lecture des articles et des catalogues…</translation>
    </message>
    <message id="cataloguePageOf">
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message id="catalogueGoToPage">
        <source>Go to page</source>
        <translation>Aller à la page</translation>
    </message>
    <message id="pdfFitWidth">
        <source>Fit width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message id="pdfFitPage">
        <source>Fit page</source>
        <translation>Page entière</translation>
    </message>
    <message id="pdfPageField">
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message id="pdfPageOf">
        <source>of %1</source>
        <translation>sur %1</translation>
        <translation>Ajuster à la page</translation>
    </message>
    <message id="shortcutsTitle">
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message id="shortcutsEverywhere">
        <source>Everywhere</source>
        <translation>Partout</translation>
    </message>
    <message id="shortcutOverview">
        <source>Show the keyboard shortcuts</source>
        <translation>Afficher les raccourcis clavier</translation>
    </message>
    <message id="shortcutBack">
        <source>Go back</source>
        <translation>Revenir en arrière</translation>
    </message>
    <message id="shortcutClose">
        <source>Close the dialog, sheet or page</source>
        <translation>Fermer la fenêtre, le panneau ou la page</translation>
    </message>
    <message id="shortcutRefresh">
        <source>Load again from the portal</source>
        <translation>Recharger depuis le portail</translation>
    </message>
    <message id="shortcutFind">
        <source>Search on the page</source>
        <translation>Chercher dans la page</translation>
    </message>
    <message id="shortcutCatalogue">
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message id="catalogueCodeQuantity">
        <source>In the wishlist: %1</source>
        <translation>Dans la wishlist : %1</translation>
    </message>
    <message id="catalogueCodeNoQuantity">
        <source>Not in the wishlist</source>
        <translation>Pas dans la wishlist</translation>
    </message>
    <message id="shortcutGoToPage">
        <source>Go to a page</source>
        <translation>Aller à une page</translation>
    </message>
    <message id="shortcutDocument">
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
</context>
</TS>
