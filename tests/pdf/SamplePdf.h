#pragma once

#include "PdfBuilder.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

// A page of a PDF made by a test: texts in 12-point Helvetica and filled rectangles, placed in
// the page's PDF user space (origin at the lower-left, y upwards).
struct SamplePage
{
    struct Text
    {
        // The start of the text's baseline.
        double x = 0;
        double y = 0;
        std::string text;
    };
    struct Fill
    {
        QRectF rect; // x/y the lower-left corner
        unsigned rgb = 0x000000;
    };

    // The media box as PDF rectangle: x/y the lower-left corner.
    QRectF mediaBox { 0, 0, 595, 842 };
    std::optional<QRectF> cropBox;
    int rotate = 0;
    std::vector<Text> texts;
    std::vector<Fill> fills;

    SamplePage& withMediaBox(const QRectF& box);
    SamplePage& withCropBox(const std::optional<QRectF>& box);
    SamplePage& rotatedBy(int degrees);
    SamplePage& withText(double x, double y, const std::string& text);
    SamplePage& withFill(const QRectF& rect, unsigned rgb);
};

// Writes the pages as one PDF document, with bookmarks when an outline is given.
void writeSamplePdf(const QString& path, const std::vector<SamplePage>& pages,
    const std::vector<portal::PdfOutlineEntry>& outline = {});
QByteArray samplePdf(
    const std::vector<SamplePage>& pages, const std::vector<portal::PdfOutlineEntry>& outline = {});
