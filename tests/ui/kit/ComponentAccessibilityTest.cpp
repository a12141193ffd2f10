#include "GalleryPictures.h"
#include "GallerySections.h"
#include "TempAppDir.h"

#include <QAccessible>
#include <QDir>
#include <QTest>

// Every control of the kit that takes keyboard focus can be found by assistive tools by name.
// The gallery holds every component in its states, so its sheets are the specimen.
class ComponentAccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFocusableControlHasAName();
};

void ComponentAccessibilityTest::everyFocusableControlHasAName()
{
    const TempAppDir appDir;
    qputenv("XDG_CACHE_HOME", QDir(appDir.rootPath()).filePath(QStringLiteral("cache")).toUtf8());
    const GalleryPictures pictures;
    int checked = 0;
    for (const GallerySection& section : buildGallerySections(pictures)) {
        for (QWidget* widget : section.widget->findChildren<QWidget*>()) {
            if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            const QString where = section.name + QStringLiteral(": ")
                + QString::fromLatin1(widget->metaObject()->className());
            QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where));
            ++checked;
        }
    }
    QVERIFY2(checked > 30, "the sheets hold the kit's controls");
}

QTEST_MAIN(ComponentAccessibilityTest)
#include "ComponentAccessibilityTest.moc"
