#pragma once

#include "pages/chrome/Page.h"

#include <QStringList>

class PhotoPager;

// The gallery's photos full-screen, on black: an empty app bar with only its back button (Escape
// and Alt+Left go back too) over the row of photos, which starts at `startIndex`. It is given the
// thumbnails' paths and shows the photos beside them ("thumbs" becomes "photos").
class GalleryPhotoViewWrapper : public Page
{
    Q_OBJECT

public:
    GalleryPhotoViewWrapper(int startIndex, QStringList thumbnailPaths, QWidget* parent = nullptr);

    // The photo files of `thumbnailPaths`, in the same order.
    static QStringList photoPathsOf(const QStringList& thumbnailPaths);

    PhotoPager* pager() const { return m_pager; }

protected:
    QWidget* build() override;
    void keepState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_photoPaths;
    int m_index;
    PhotoPager* m_pager = nullptr;
};
