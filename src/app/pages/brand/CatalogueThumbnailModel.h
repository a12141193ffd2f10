#pragma once

#include <QAbstractListModel>

class CatalogueThumbnails;

// One row per page of the shown catalogue, for the thumbnail pane. The rows are the viewer's page
// count, or the renderer's page sizes while the viewer has not counted the pages yet. A row's
// thumbnail is asked for only when the pane draws it.
class CatalogueThumbnailModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        PageNumberRole = Qt::UserRole + 1,
        // The page's bitmap (QImage) once it arrived, else nothing.
        ThumbnailRole,
        // Width divided by height (double).
        AspectRatioRole,
        // CatalogueThumbnails::State, as an int.
        ThumbnailStateRole,
        CurrentPageRole,
    };

    explicit CatalogueThumbnailModel(CatalogueThumbnails& thumbnails, QObject* parent = nullptr);

    void setViewerPageCount(int pageCount);
    void setCurrentPage(int pageNumber);
    int currentPage() const { return m_currentPage; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int pageCount() const;
    void recount();
    void pageChanged(int pageNumber);
    void allPagesChanged();

    CatalogueThumbnails& m_thumbnails;
    int m_viewerPageCount = 0;
    int m_rows = 0;
    int m_currentPage = 1;
};
