// veltra-gallery: every component of the kit in its states, for developers. With
// "--render <folder>" it writes one PNG per sheet and exits instead of opening a window.

#include "GalleryPictures.h"
#include "GalleryRenderer.h"
#include "GallerySections.h"
#include "ui/kit/ActiveTheme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextStream>
#include <exception>

// Rendering returns 0 once all sheets are written, the window returns the event loop's result, and
// an exception from either path is printed to stderr and returns 1.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("veltra-gallery"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows every component of the Veltra UI kit in its states."));
    parser.addHelpOption();
    const QCommandLineOption renderOption(QStringLiteral("render"),
        QStringLiteral("Write the sheets as PNG files into <folder>."), QStringLiteral("folder"));
    parser.addOption(renderOption);
    // Handles --help and unknown options by itself and ends the process there, before any widget
    // is built.
    parser.process(application);

    QTextStream out(stdout);
    try {
        applyVeltraTheme(application, buildVeltraTheme());
        // Declared before the sections and the window, so it is destroyed after them and its
        // silent server keeps the stalled tile busy until the end.
        const GalleryPictures pictures;
        std::vector<GallerySection> sections = buildGallerySections(pictures);
        if (parser.isSet(renderOption)) {
            const GalleryRenderer renderer(pictures.stalledUrl());
            // The first sheet that fails ends the loop by its exception; files already written
            // stay in the folder.
            for (GallerySection& section : sections)
                out << renderer.render(section, parser.value(renderOption), section.width) << Qt::endl;
            return 0;
        }
        QTabWidget window;
        window.setWindowTitle(QStringLiteral("Veltra component gallery"));
        for (GallerySection& section : sections) {
            auto* scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            // With a resizable scroll area the sheet grows with the window but scrolls below this
            // width.
            section.widget->setMinimumWidth(section.width);
            // The scroll area takes ownership, so the section has to give up its pointer.
            scroll->setWidget(section.widget.release());
            window.addTab(scroll, section.name);
        }
        window.resize(1080, 800);
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        QTextStream(stderr) << "veltra-gallery: " << error.what() << Qt::endl;
        return 1;
    }
}
