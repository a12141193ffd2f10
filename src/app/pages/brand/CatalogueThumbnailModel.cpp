/*
 * Presents the catalogue's pages as a flat list and turns the signals of CatalogueThumbnails into
 * model signals. Pages count from 1 and rows from 0, and the conversion happens in data and
 * pageChanged. m_rows holds the count last announced to the views, so it changes only inside a
 * model reset, while pageCount works out what the count should be now.
 */
#include "pages/brand/CatalogueThumbnailModel.h"

#include "pages/brand/CatalogueThumbnails.h"

#include <QImage>

CatalogueThumbnailModel::CatalogueThumbnailModel(CatalogueThumbnails& thumbnails, QObject* parent)
    : QAbstractListModel(parent)
    , m_thumbnails(thumbnails)
{
    // recount does nothing when the viewer had already given the same count, yet the page sizes
    // are new, so the rows are announced as changed as well.
    connect(&m_thumbnails, &CatalogueThumbnails::opened, this, [this] {
        recount();
        allPagesChanged();
    });
    connect(&m_thumbnails, &CatalogueThumbnails::failed, this, &CatalogueThumbnailModel::allPagesChanged);
    connect(
        &m_thumbnails, &CatalogueThumbnails::thumbnailArrived, this, &CatalogueThumbnailModel::pageChanged);
    connect(
        &m_thumbnails, &CatalogueThumbnails::thumbnailFailed, this, &CatalogueThumbnailModel::pageChanged);
}

void CatalogueThumbnailModel::setViewerPageCount(int pageCount)
{
    m_viewerPageCount = pageCount;
    // A count below 1 makes pageCount fall back to the renderer's page sizes, so the list can fill
    // before the viewer has counted.
    recount();
}

void CatalogueThumbnailModel::setCurrentPage(int pageNumber)
{
    if (pageNumber == m_currentPage)
        return;
    // The new page is stored before either signal, because views read CurrentPageRole in response:
    // going from 3 to 5, row 2 must already answer false and row 4 true.
    const int previous = std::exchange(m_currentPage, pageNumber);
    pageChanged(previous);
    pageChanged(pageNumber);
}

int CatalogueThumbnailModel::pageCount() const
{
    return m_viewerPageCount >= 1 ? m_viewerPageCount : m_thumbnails.pageSizeCount();
}

void CatalogueThumbnailModel::recount()
{
    const int rows = pageCount();
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void CatalogueThumbnailModel::allPagesChanged()
{
    if (m_rows > 0)
        Q_EMIT dataChanged(index(0), index(m_rows - 1));
}

void CatalogueThumbnailModel::pageChanged(int pageNumber)
{
    // The current page may lie outside the rows, for example before any page is known; it is kept
    // but not announced.
    if (pageNumber >= 1 && pageNumber <= m_rows)
        Q_EMIT dataChanged(index(pageNumber - 1), index(pageNumber - 1));
}

int CatalogueThumbnailModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant CatalogueThumbnailModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const int pageNumber = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case PageNumberRole:
        return pageNumber;
    case ThumbnailRole:
        // Asking for this role can start the rendering of the page. The answer is then empty, and
        // thumbnailArrived later makes the view ask again.
        if (const QImage* image = m_thumbnails.thumbnail(pageNumber))
            return *image;
        return {};
    case AspectRatioRole:
        return m_thumbnails.aspectRatio(pageNumber);
    case ThumbnailStateRole:
        return int(m_thumbnails.state(pageNumber));
    case CurrentPageRole:
        return pageNumber == m_currentPage;
    default:
        return {};
    }
}
