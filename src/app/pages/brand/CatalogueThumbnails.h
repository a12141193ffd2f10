#pragma once

#include "pdf/engine/PdfPageRenderer.h"

#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <set>

// The page thumbnails of the catalogue a viewer shows, 104 pixels wide, made by a page renderer
// that holds the catalogue under an identifier of its own. Each page is asked of the renderer
// once, the first time its thumbnail is wanted; a request that fails or answers nothing is not
// repeated, and that page counts as failed, as does every page when the renderer cannot open the
// catalogue. When the thumbnails go, every bitmap goes with them and the renderer closes the
// document; a bitmap that arrives later is dropped.
class CatalogueThumbnails : public QObject
{
    Q_OBJECT

public:
    enum class State {
        // Still to come: the renderer is opening, or the page was not drawn yet.
        Pending,
        Ready,
        Failed,
    };

    explicit CatalogueThumbnails(std::unique_ptr<PdfPageRenderer> renderer, QObject* parent = nullptr);
    ~CatalogueThumbnails() override;

    // Opens the renderer on the file, once; a failure goes to the debug log as
    // "PDF thumbnail renderer initialization failed: <error>" and leaves the pages without bitmaps.
    void open(const QString& path);
    bool isReady() const { return m_ready && !m_documentId.isEmpty(); }
    // The renderer's page count; 0 until it is open (or when it answered no number).
    int pageCount() const { return m_pageCount; }
    int pageSizeCount() const { return int(m_pageWidths.size()); }
    // Width divided by height of page `pageNumber` (from 1), A4 when its size is unknown.
    double aspectRatio(int pageNumber) const;
    // The bitmap of page `pageNumber` once it arrived, else null; the first call for a page asks
    // the renderer for it.
    const QImage* thumbnail(int pageNumber);
    State state(int pageNumber) const;

Q_SIGNALS:
    void opened();
    // The renderer could not open the catalogue: every page failed.
    void failed();
    void thumbnailArrived(int pageNumber);
    void thumbnailFailed(int pageNumber);

private:
    QCoro::Task<> initialize(QString path);
    QCoro::Task<> load(int pageNumber);

    std::unique_ptr<PdfPageRenderer> m_renderer;
    bool m_initializing = false;
    bool m_ready = false;
    bool m_failed = false;
    QString m_documentId;
    int m_pageCount = 0;
    QList<double> m_pageWidths;
    QList<double> m_pageHeights;
    std::set<int> m_requested;
    std::map<int, QImage> m_thumbnails;
    std::set<int> m_failedPages;
};
