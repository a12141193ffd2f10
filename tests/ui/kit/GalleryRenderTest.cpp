#include "GalleryPictures.h"
#include "GalleryRenderer.h"
#include "GallerySections.h"
#include "TempAppDir.h"
#include "TestCertificateAuthority.h"
#include "core/AppContext.h"
#include "ui/images/NetworkImageCache.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppCard.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <utility>

// Renders every sheet of the component gallery to PNG files under the build folder
// (VELTRA_GALLERY_OUTPUT), at the width it is designed for and in a narrow column, so anyone can
// look at the kit and at how it wraps.
class GalleryRenderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rendersEverySheet();
};

void GalleryRenderTest::rendersEverySheet()
{
    const TempAppDir appDir;
    qputenv("XDG_CACHE_HOME", QDir(appDir.rootPath()).filePath(QStringLiteral("cache")).toUtf8());
    // The busy tile's address is https on 127.0.0.1: the client needs a CA to trust before it
    // connects and waits there for an answer that never comes.
    const TestCertificateAuthority authority(appDir.rootPath());
    appContext().settings.developmentCaCertificate = authority.caCertificatePath();
    NetworkImageCache::install(appContext().settings);
    applyVeltraTheme(*qApp, buildVeltraTheme());
    const GalleryPictures pictures;
    std::vector<GallerySection> sections = buildGallerySections(pictures);
    QVERIFY(sections.size() >= 9);
    const GalleryRenderer renderer(pictures.stalledUrl());
    const QDir folder(QStringLiteral(VELTRA_GALLERY_OUTPUT));
    constexpr int narrowColumn = 360;
    for (GallerySection& section : sections) {
        for (const auto& [width, subfolder] :
            { std::pair(narrowColumn, "narrow"), std::pair(section.width, "designed") }) {
            const QString path = renderer.render(section, folder.filePath(QLatin1String(subfolder)), width);
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            QCOMPARE(image.width(), std::max(width, section.widget->minimumWidth()));
            QVERIFY2(image.height() > 40, qPrintable(section.name + QStringLiteral(" has content")));
        }
        for (const AppCard* card : section.widget->findChildren<AppCard*>()) {
            const bool meantToStayBusy = card->imageUrl() == pictures.stalledUrl();
            QCOMPARE(card->pictureState() == AppCard::PictureState::Loading, meantToStayBusy);
        }
    }
}

QTEST_MAIN(GalleryRenderTest)
#include "GalleryRenderTest.moc"
