/*
 * Checks the decisions the host takes at start as plain functions, without opening a window: where
 * and how large the window is, whether its title bar is dark, which arguments are passed on, and
 * which native libraries each platform needs. Most checks feed a fixed input and compare the
 * result, with test tables where several cases share one rule. The last one leaves pure data
 * behind and really loads the libraries of the platform it was built for, so it depends on what is
 * installed there.
 */
#include "HostDecisions.h"

#include "platform/registrar/ComponentLibraries.h"
#include "platform/registrar/ComponentRegistrar.h"

#include <QTest>
#include <map>

using namespace Qt::StringLiterals;

// Qt Test keeps table values as variants, so these types must be declared before the columns below
// use them.
Q_DECLARE_METATYPE(WindowGeometry)
Q_DECLARE_METATYPE(std::optional<std::uint32_t>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(NativePlatform)

class HostDecisionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialGeometryFollowsMonitorScale_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<WindowGeometry>("expected");
        // The scale is dpi / 96, applied to origin and size alike. At 120 dpi that is 1.25: 10
        // becomes 12.5 and is cut to 12, 1280 becomes 1600 and 720 becomes 900.
        QTest::newRow("100 %") << 96 << WindowGeometry { 10, 10, 1280, 720 };
        QTest::newRow("125 %") << 120 << WindowGeometry { 12, 12, 1600, 900 };
        QTest::newRow("150 %") << 144 << WindowGeometry { 15, 15, 1920, 1080 };
        QTest::newRow("200 %") << 192 << WindowGeometry { 20, 20, 2560, 1440 };
    }

    void initialGeometryFollowsMonitorScale()
    {
        QFETCH(int, dpi);
        QFETCH(WindowGeometry, expected);
        const WindowGeometry actual = initialWindowGeometry(initialWindowOrigin, initialWindowSize, dpi);
        // Compared field by field, so a failure names the one that is off.
        QCOMPARE(actual.x, expected.x);
        QCOMPARE(actual.y, expected.y);
        QCOMPARE(actual.width, expected.width);
        QCOMPARE(actual.height, expected.height);
    }

    void scaledGeometryIsTruncatedTowardZero()
    {
        // 110 % of 1280 x 720 at (10, 10): 11.0, 1408.0, 792.0; 175 %: 17.5 -> 17.
        const WindowGeometry actual = initialWindowGeometry(initialWindowOrigin, initialWindowSize, 168);
        QCOMPARE(actual.x, 17);
        QCOMPARE(actual.width, 2240);
    }

    void titleBarFollowsRegistryValue_data()
    {
        QTest::addColumn<std::optional<std::uint32_t>>("appsUseLightTheme");
        QTest::addColumn<std::optional<bool>>("dark");
        // Only 0 means dark, and any other value listed here means light. An unreadable value
        // gives no answer at all, which callers must keep apart from false.
        QTest::newRow("apps in dark mode") << std::optional<std::uint32_t>(0) << std::optional<bool>(true);
        QTest::newRow("apps in light mode") << std::optional<std::uint32_t>(1) << std::optional<bool>(false);
        QTest::newRow("unexpected value") << std::optional<std::uint32_t>(7) << std::optional<bool>(false);
        QTest::newRow("unreadable") << std::optional<std::uint32_t>() << std::optional<bool>();
    }

    void titleBarFollowsRegistryValue()
    {
        QFETCH(std::optional<std::uint32_t>, appsUseLightTheme);
        QFETCH(std::optional<bool>, dark);
        QCOMPARE(useDarkTitleBar(appsUseLightTheme), dark);
    }

    void argumentsAreConvertedWithoutProgramPath()
    {
        // The first entry is dropped by position, not by its content. The rest go from UTF-16 to
        // UTF-8, so é becomes the two bytes C3 A9.
        const std::vector<std::u16string> commandLine { u"C:\\Veltra\\veltra.exe", u"--first", u"é",
            u"last" };
        const std::vector<std::string> expected { "--first", "\xC3\xA9", "last" };
        QCOMPARE(moduleArguments(commandLine), expected);
    }

    void argumentsOutsideTheBasicPlaneAreKept()
    {
        // This character takes two UTF-16 units, D83E DDF5, and must come out as one sequence of
        // four bytes. Converting the units one at a time would break it.
        const std::vector<std::u16string> commandLine { u"veltra", u"\U0001F9F5" };
        const std::vector<std::string> expected { "\xF0\x9F\xA7\xB5" };
        QCOMPARE(moduleArguments(commandLine), expected);
    }

    void unconvertibleArgumentBecomesEmptyText()
    {
        // Half a surrogate pair has no UTF-8 form. The whole argument becomes empty, even the one
        // with a valid "a" in front, but it keeps its place, so "ok" remains the second argument.
        const std::u16string loneHighSurrogate(1, char16_t(0xD83E));
        const std::u16string loneLowSurrogate = std::u16string(u"a") + char16_t(0xDC00);
        const std::vector<std::u16string> commandLine { u"veltra", loneHighSurrogate, u"ok",
            loneLowSurrogate };
        const std::vector<std::string> expected { "", "ok", "" };
        QCOMPARE(moduleArguments(commandLine), expected);
    }

    void onlyTheProgramPathGivesNoArguments()
    {
        QVERIFY(moduleArguments({ u"veltra" }).empty());
        // With no entries there is not even a program path to drop, and the result must still be
        // an empty list.
        QVERIFY(moduleArguments({}).empty());
    }

    void componentLibrariesFollowThePlatform_data()
    {
        QTest::addColumn<NativePlatform>("platform");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("majorVersion");
        // Converts the texts to QString because a streamed value must have exactly the type of its
        // column.
        const auto row = [](const char* tag, NativePlatform platform, const char* component, const char* name,
                             int majorVersion) {
            QTest::newRow(tag) << platform << QString::fromLatin1(component) << QString::fromLatin1(name)
                               << majorVersion;
        };
        // Names and versions both depend on the platform. sqlite3 and poppler-qt6 are called the
        // same on both, but carry version 0 or 3 on Linux and -1 on Windows.
        row("Linux secure store", NativePlatform::Linux, "secureStore", "secret-1", 0);
        row("Linux media playback", NativePlatform::Linux, "mediaPlayback", "gstreamer-1.0", 0);
        row("Linux object database", NativePlatform::Linux, "objectDatabase", "sqlite3", 0);
        row("Linux PDF renderer", NativePlatform::Linux, "pdfRenderer", "poppler-qt6", 3);
        row("Windows secure store", NativePlatform::Windows, "secureStore", "advapi32", -1);
        row("Windows media playback", NativePlatform::Windows, "mediaPlayback", "mfplat", -1);
        row("Windows object database", NativePlatform::Windows, "objectDatabase", "sqlite3", -1);
        row("Windows PDF renderer", NativePlatform::Windows, "pdfRenderer", "poppler-qt6", -1);
    }

    void componentLibrariesFollowThePlatform()
    {
        QFETCH(NativePlatform, platform);
        QFETCH(QString, component);
        QFETCH(QString, name);
        QFETCH(int, majorVersion);
        const ComponentLibraries libraries = componentLibraries(platform);
        const std::map<QString, NativeLibrary> byComponent { { u"secureStore"_s, libraries.secureStore },
            { u"mediaPlayback"_s, libraries.mediaPlayback },
            { u"objectDatabase"_s, libraries.objectDatabase }, { u"pdfRenderer"_s, libraries.pdfRenderer } };
        // Using at makes a misspelt component in the table throw instead of yielding an empty
        // library.
        const NativeLibrary& library = byComponent.at(component);
        QCOMPARE(QString::fromLatin1(library.name.data(), qsizetype(library.name.size())), name);
        QCOMPARE(library.majorVersion, majorVersion);
    }

    void everyComponentLibraryOfThisPlatformLoads()
    {
        // A name the loader cannot find would cost a "Failed to register" line at every start.
        const ComponentLibraries libraries = componentLibraries(buildPlatform);
        for (const NativeLibrary& library : { libraries.secureStore, libraries.mediaPlayback,
                 libraries.objectDatabase, libraries.pdfRenderer }) {
            try {
                requireNativeLibrary(library);
            } catch (const std::exception& error) {
                // Turns the exception into a test failure with the loader's message and ends the
                // test at the first library that does not load.
                QFAIL(error.what());
            }
        }
        // The counter-check: a library that does not exist must throw, otherwise the loop above
        // would prove nothing.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, requireNativeLibrary({ "veltra-no-such-library", 0 }));
    }
};

QTEST_GUILESS_MAIN(HostDecisionsTest)
#include "HostDecisionsTest.moc"
