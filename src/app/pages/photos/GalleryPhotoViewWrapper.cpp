/*
 * Hosts a PhotoPager under a top bar and keeps the current photo's index across rebuilds. The
 * pager belongs to the built content, so keepState() saves its index in m_index and the next
 * build() starts a new pager from there.
 */
#include "pages/photos/GalleryPhotoViewWrapper.h"

#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageLayout.h"
#include "pages/photos/PhotoPager.h"
#include "ui/kit/AppIconButton.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

GalleryPhotoViewWrapper::GalleryPhotoViewWrapper(int startIndex, QStringList thumbnailPaths, QWidget* parent)
    : Page(parent)
    , m_photoPaths(photoPathsOf(thumbnailPaths))
    , m_index(startIndex)
{
    setObjectName(QStringLiteral("galleryPhotoViewWrapper"));
    // This comes last because build() reads the paths and the index set above.
    rebuild();
}

QStringList GalleryPhotoViewWrapper::photoPathsOf(const QStringList& thumbnailPaths)
{
    QStringList photos;
    // The loop takes a copy of each path because replace() changes the string in place.
    for (QString path : thumbnailPaths)
        photos.append(path.replace(QStringLiteral("thumbs"), QStringLiteral("photos")));
    return photos;
}

QWidget* GalleryPhotoViewWrapper::build()
{
    auto* content = new QWidget;
    auto* layout = PageLayout::tightColumn(content);
    auto* topBar = new AppTopBar(QString(), AppTopBar::Leading::Back);
    topBar->installBackShortcut(this);
    topBar->backButton()->setIconColor(Qt::white);
    m_pager = new PhotoPager(m_photoPaths, m_index);
    m_pager->setAccessibleName(l10n::tr("photoViewer"));
    layout->addWidget(topBar);
    layout->addWidget(m_pager, 1);
    // Focus given to the page lands on the pager, so its keys work at once. Escape, which the
    // pager does not handle, travels up to keyPressEvent() below.
    setFocusProxy(m_pager);
    return content;
}

void GalleryPhotoViewWrapper::keepState()
{
    // Before the first build there is no pager, and the start index stays as it is.
    if (m_pager)
        m_index = m_pager->currentIndex();
}

void GalleryPhotoViewWrapper::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        AppRouter::of(this).pop();
        return;
    }
    Page::keyPressEvent(event);
}

void GalleryPhotoViewWrapper::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}
