#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class GalleryPictures;

// One sheet of the component gallery: a name (its file name when rendered), the width it is
// shown at, and the widget.
struct GallerySection
{
    QString name;
    int width = 0;
    std::unique_ptr<QWidget> widget;
};

// Every component of the kit in its states, sheet by sheet.
std::vector<GallerySection> buildGallerySections(const GalleryPictures& pictures);
