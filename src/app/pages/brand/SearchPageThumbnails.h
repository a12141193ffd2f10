#pragma once

#include <QCache>
#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QString>
#include <deque>
#include <memory>

// Small pictures of catalogue pages for a list of search results: a page asked for is drawn on a
// worker, one at a time, the latest asked first (the rows in view), from the catalogue's parsed
// copy, which stays open while the pages asked for are its own. Drawn pictures are kept, the least
// recently used going first beyond a few hundred.
class SearchPageThumbnails : public QObject
{
    Q_OBJECT

public:
    static constexpr int width = 48;

    explicit SearchPageThumbnails(QObject* parent = nullptr);
    ~SearchPageThumbnails() override;

    // The picture of `page` (from 1) when drawn; otherwise a null image, and the page is drawn.
    QImage thumbnail(const QString& parsedCopyPath, int page);

Q_SIGNALS:
    void drawn(const QString& parsedCopyPath, int page);

private:
    struct Request
    {
        QString path;
        int page = 0;
    };
    struct Engine;

    QCoro::Task<> drawQueued();

    std::shared_ptr<Engine> m_engine;
    QCache<QString, QImage> m_images;
    std::deque<Request> m_queue;
    bool m_drawing = false;
};
