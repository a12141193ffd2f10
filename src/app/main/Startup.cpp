/*
 * Brings the application up in one fixed sequence, from platform checks through the data
 * directory, the repository and the store to the root view. The steps share state through
 * appContext and the service locator: the directory path has to be set before anything asks for a
 * path below it, and the repository, book and outbox have to be registered before runRootView
 * fetches them. Most failures leave run as exceptions, but a store that cannot be opened only adds
 * a notice and start-up carries on.
 */
#include "main/Startup.h"

#include "content/PageServices.h"
#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/LogCategories.h"
#include "core/OwnerOnlyFiles.h"
#include "core/ServiceLocator.h"
#include "main/PageRegistration.h"
#include "pages/chrome/ShortcutOverviewDialog.h"
#include "platform/SecureStore.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"
#include "ui/images/NetworkImageCache.h"
#include "ui/shell/App.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/RouterView.h"
#include "ui/shell/WindowManager.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QStandardPaths>
#include <cstdio>

namespace {

// The cast gives null both when no application object exists and when it is a plain
// QCoreApplication, so either case throws; a QApplication passes because it derives from
// QGuiApplication.
void requireGuiApplication()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("no GUI application object");
}

// QtKeychain reaches the platform's secret store through a library it loads at run time.
void requireSecureStoreLibrary()
{
    requireNativeLibrary(componentLibraries(buildPlatform).secureStore);
}

// Decoders come from Qt's image plugins, so one can be missing at run time although the program
// links; the first missing format is named in the error.
void requireImageDecoders()
{
    const auto formats = QImageReader::supportedImageFormats();
    for (const char* format : { "jpeg", "png" }) {
        if (!formats.contains(format))
            throw std::runtime_error(std::string("no image decoder for ") + format);
    }
}

// Tests only that the platform can name a directory, since Qt answers an empty path when it
// cannot; setDirectoryPath creates the folder later.
void requireApplicationSupportLookup()
{
    if (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).isEmpty())
        throw std::runtime_error("the platform has no application-support directory");
}

// The severity is ignored, so each message prints in the same form. A message "timed out" in
// category "qt.network" becomes "qt.network: timed out", while one in Qt's "default" category
// prints bare.
void printFrameworkMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    const QString category = context.category ? QString::fromUtf8(context.category) : QString();
    printConsoleLine(category.isEmpty() || category == QLatin1String("default")
            ? message
            : category + QStringLiteral(": ") + message);
}

// Names relative to the application-support directory, which createDirectory resolves with pathOf.
QStringList applicationDirectories()
{
    return { QStringLiteral("media"), QStringLiteral("brand"), QStringLiteral("photos"),
        QStringLiteral("thumbs"), QStringLiteral("zip") };
}

} // namespace

void printConsoleLine(const QString& line)
{
    // Text and newline are joined first and written in one call, by byte count, so a null
    // character inside the text does not cut the line short.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

// Pairs each component with a check that reports a problem by throwing; an empty lambda marks a
// component with nothing to check.
std::vector<PlatformComponent> defaultPlatformComponents()
{
    return {
        { QStringLiteral("device information"), [] {} },
        { QStringLiteral("file picker"), requireGuiApplication },
        { QStringLiteral("secure store"), requireSecureStoreLibrary },
        { QStringLiteral("image picker"), requireImageDecoders },
        { QStringLiteral("package information"), [] {} },
        { QStringLiteral("application-support directory lookup"), requireApplicationSupportLookup },
        { QStringLiteral("URL launcher"), requireGuiApplication },
        { QStringLiteral("screen wake lock"), [] {} },
    };
}

// Stops at the first folder that fails, and the ones made before it stay: if "photos" fails,
// "media" and "brand" already exist.
QCoro::Task<> createDirectory(const QStringList& names)
{
    for (const QString& name : names) {
        const QString path = appContext().pathOf(name);
        if (!OwnerOnlyFiles::makeOwnerOnlyFolder(path))
            throw StartupError(
                QStringLiteral("Cannot create the directory %1 for its owner only").arg(path).toStdString());
    }
    // Nothing above suspends; this statement is what makes the function a coroutine, so an
    // exception from the loop reaches the caller through the task it awaits.
    co_return;
}

// The options are moved into the member first, which the declaration order in the class
// guarantees, so the window manager can take its window from there.
Startup::Startup(StartupOptions options)
    : m_options(std::move(options))
    , m_windowManager(std::make_unique<WindowManager>(m_options.window))
{ }

// Defined here because WindowManager is only forward-declared in the header, and unique_ptr needs
// the complete type to delete it.
Startup::~Startup() = default;

QCoro::Task<> Startup::run()
{
    // The component list can be replaced through the options, so the GUI check on the next line
    // runs again regardless of what the list contains.
    registerPlatformComponents(m_options.components, m_options.printLine);
    requireGuiApplication();
    installFrameworkErrorHook();
    // Qt carries its own locale data for every locale; nothing to load for date formatting.
    // Photos, catalogues, archives and the store are the user's own: whatever creates a file from
    // here on creates it for the user only.
    OwnerOnlyFiles::restrictNewFilesToOwner();
    // Has to precede each pathOf call below, because those paths lie under the directory set here.
    setDirectoryPath();
    appContext().prefs = std::make_shared<SecureStore>();
    m_windowManager->setPlacementFile(appContext().pathOf(QStringLiteral("window.ini")));
    m_windowManager->ensureInitialized();
    // Detached, so the remaining steps do not wait for the window to be shown.
    runDetached(m_windowManager->waitUntilReadyToShow(), "Showing the main window");
    appContext().packageInfo = { appContext().settings.version, appContext().settings.buildNumber };
    NetworkImageCache::install(appContext().settings);
    m_repository
        = std::make_shared<Repository>(appContext().settings, appContext().prefs, appContext().directoryPath);
    ServiceLocator::instance().registerSingleton(m_repository);
    auto book = std::make_shared<WishlistBook>(*m_repository);
    ServiceLocator::instance().registerSingleton(book);
    // It follows the book: the first fill after the session is loaded starts it, sign-out stops it.
    ServiceLocator::instance().registerSingleton(std::make_shared<WishlistOutbox>(*book));
    // The temporary list lives until the whole co_await expression ends, so the reference
    // parameter stays valid.
    co_await createDirectory(applicationDirectories());
    openStore();
    runRootView();
}

// Qt takes a plain function pointer here, so its messages go straight to printConsoleLine and
// bypass a printLine given in the options.
void Startup::installFrameworkErrorHook()
{
    // Qt's warnings and errors go to the console and never end the program or reach the user.
    qInstallMessageHandler(printFrameworkMessage);
}

void Startup::setDirectoryPath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty())
        throw StartupError("The platform has no application-support directory");
    if (!OwnerOnlyFiles::makeOwnerOnlyFolder(path))
        throw StartupError(
            QStringLiteral("Cannot create the application-support directory %1 for its owner only")
                .arg(path)
                .toStdString());
    // Kept only once the folder exists, and cleaned so that joined paths get single separators:
    // "/data//app/" becomes "/data/app".
    appContext().directoryPath = QDir::cleanPath(path);
}

void Startup::openStore()
{
    const QString directory = appContext().pathOf(QStringLiteral("store"));
    try {
        // When open throws, the assignment does not happen and the handle keeps its earlier value.
        m_repository->storeScope.store = ObjectStore::open(directory);
    } catch (const std::exception& error) {
        // The run goes on without a store handle: lists read empty and nothing is kept, which the
        // user is told before the first page leads on, so no edit is lost unawares.
        const QString reason = QString::fromUtf8(error.what());
        m_options.printLine(
            QStringLiteral("The local store in %1 could not be opened: %2").arg(directory, reason));
        appContext().startupNotices.push_back({ "storeUnavailableTitle", "storeUnavailableMessage",
            QDir::toNativeSeparators(directory), reason });
    }
}

void Startup::runRootView()
{
    auto* router = new AppRouter(m_options.window);
    const ServiceLocator& locator = ServiceLocator::instance();
    // The routes, including the initial one, are in the router before App is built on it, and the
    // window gets its content last, when the whole tree is ready.
    registerPages(*router,
        PageServices { .repository = locator.get<Repository>(),
            .wishlists = locator.get<WishlistBook>(),
            .outbox = locator.get<WishlistOutbox>() });
    auto* app = new App(*router);
    ShortcutOverviewDialog::install(app->routerView());
    m_windowManager->setContent(app);
}
