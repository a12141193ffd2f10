/*
 * Shows picture cards in a list view that wraps its rows into a grid. The view turns its width
 * into a CardGridGeometry on each resize and passes the cell size on to QListView, while the
 * delegate reads the same geometry for its size hint. Cards live in the view's own model, and the
 * delegate paints them from the model's roles, fetching pictures through the shared image cache. A
 * click, Enter, Return or Space on a card ends in the opened signal with its row.
 */
#include "ui/kit/CardGridView.h"

#include "ui/images/NetworkImageCache.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppCardFace.h"
#include "ui/kit/CardGridAccessible.h"

#include <QCache>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <cmath>
#include <iterator>

// Paints each card in sight as AppCard does. A picture is asked for when its card first paints;
// its arrival repaints the viewport. Covers are kept per address and size for the cards in
// sight, so that scrolling does not scale the same picture again.
class PictureCardDelegate : public QStyledItemDelegate
{
public:
    AppCardFace::Picture pictureState(const QUrl& url) const
    {
        // The cache is asked before the failed set, so a picture that arrives after an earlier
        // failure still counts as loaded.
        if (NetworkImageCache::shared().cachedImage(url))
            return AppCardFace::Picture::Loaded;
        return m_failed.contains(url) ? AppCardFace::Picture::Failed : AppCardFace::Picture::Loading;
    }

    explicit PictureCardDelegate(QAbstractItemView& view)
        : QStyledItemDelegate(&view)
        , m_view(&view)
    {
        NetworkImageCache& cache = NetworkImageCache::shared();
        connect(&cache, &NetworkImageCache::loaded, this, [this](const QUrl& url) { arrived(url); });
        connect(&cache, &NetworkImageCache::failed, this, [this](const QUrl& url) {
            // Remembering the failure makes the card paint as failed and keeps pictureAt from
            // asking for the address again.
            m_failed.insert(url);
            arrived(url);
        });
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int space = activeTheme().appCard.outerSpace;
        const QUrl url(index.data(PictureCardModel::imageUrlRole).toString());
        std::optional<QImage> picture = pictureAt(url);
        AppCardFace face { .box = QRectF(option.rect).adjusted(space, space, -space, -space),
            .title = index.data(Qt::DisplayRole).toString(),
            .caption = index.data(PictureCardModel::captionRole).toString(),
            .tag = index.data(PictureCardModel::tagRole).toString(),
            .picture = picture ? AppCardFace::Picture::Loaded : pictureState(url),
            .cover = {},
            .devicePixelRatio = painter->device()->devicePixelRatioF(),
            .focused = (option.state & QStyle::State_HasFocus) != 0 };
        if (picture) {
            // The function holds `picture` by reference, which is valid because face.paint runs
            // before this method returns; it must not be kept for later.
            face.cover = [this, url, &picture](const QSize& pixels) {
                // The size is part of the key, as in "address@300x200", so a resized card gets a
                // cover of its own and not one scaled for the old size.
                const QString key = url.toString() + QLatin1Char('@') + QString::number(pixels.width())
                    + QLatin1Char('x') + QString::number(pixels.height());
                if (const QPixmap* kept = m_covers.object(key))
                    return *kept;
                const QPixmap cover = AppCardFace::coverOf(*picture, pixels);
                // Each cover costs 1, so the cache's limit is a number of covers; beyond it the
                // least recently used are deleted. The cache owns its QPixmap, and the caller gets
                // a separate value that such a deletion cannot touch.
                m_covers.insert(key, new QPixmap(cover), 1);
                return cover;
            };
        }
        face.paint(*painter);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The cast relies on the delegate being created by CardGridView alone, although the
        // constructor accepts any item view.
        const auto* view = static_cast<const CardGridView*>(m_view.data());
        const CardGridGeometry geometry = view->geometry();
        return { int(std::floor(geometry.tileWidth)), int(std::floor(geometry.tileHeight)) };
    }

private:
    std::optional<QImage> pictureAt(const QUrl& url) const
    {
        NetworkImageCache& cache = NetworkImageCache::shared();
        std::optional<QImage> cached = cache.cachedImage(url);
        if (!cached && !m_failed.contains(url) && !m_asked.contains(url)) {
            // The address is noted before the request, so arrived() recognises the answer even if
            // it comes during the call. It also keeps repaints during loading from asking again.
            m_asked.insert(url);
            cache.request(url);
        }
        return cached;
    }

    void arrived(const QUrl& url)
    {
        // The cache is shared and reports pictures requested elsewhere too; those for addresses
        // this view never asked for cause no repaint.
        if (m_asked.contains(url) && m_view)
            m_view->viewport()->update();
    }

    QPointer<QAbstractItemView> m_view;
    mutable QSet<QUrl> m_asked;
    mutable QSet<QUrl> m_failed;
    // Enough covers for a screenful of cards at any size.
    mutable QCache<QString, QPixmap> m_covers { 96 };
};

PictureCardModel::PictureCardModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

void PictureCardModel::setCards(std::vector<PictureCard> cards)
{
    // The reset has effects beyond the repaint: accessible cards are dropped and the first card
    // becomes current.
    beginResetModel();
    m_cards = std::move(cards);
    endResetModel();
}

void PictureCardModel::appendCards(std::vector<PictureCard> cards)
{
    // An insertion needs at least one row, since its last row is inclusive: 10 cards after 20 are
    // announced as rows 20 to 29. Unlike setCards, this is no reset, so the current card stays as
    // it is.
    if (cards.empty())
        return;
    const int first = count();
    beginInsertRows({}, first, first + int(cards.size()) - 1);
    m_cards.insert(
        m_cards.end(), std::make_move_iterator(cards.begin()), std::make_move_iterator(cards.end()));
    endInsertRows();
}

int PictureCardModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invalid root index has rows, and a card has no children.
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant PictureCardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PictureCard& shown = card(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shown.title;
    case Qt::AccessibleTextRole: {
        QStringList parts { shown.title };
        // Empty parts are left out, so a card with a title and a tag but no caption reads "title,
        // tag" without a stray comma.
        for (const QString& extra : { shown.caption, shown.tag }) {
            if (!extra.isEmpty())
                parts.append(extra);
        }
        return parts.join(QStringLiteral(", "));
    }
    case imageUrlRole:
        return shown.imageUrl;
    case captionRole:
        return shown.caption;
    case tagRole:
        return shown.tag;
    default:
        return {};
    }
}

CardGridView::CardGridView(const CardGridDelegate& rule, QWidget* parent)
    : QListView(parent)
    , m_rule(rule)
    , m_delegate(new PictureCardDelegate(*this))
{
    installCardGridAccessibility();
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    // Lets the view ask for one size hint and use it for all rows, which holds because the
    // delegate's sizeHint ignores the index.
    setUniformItemSizes(true);
    // The positions of a long list are worked out a batch at a time between the event loop's
    // turns, so the first cards draw at once whatever the number of cards.
    setLayoutMode(QListView::Batched);
    setBatchSize(2'000);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    setItemDelegate(m_delegate);
    setModel(&m_cards);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT opened(index.row());
    });
    // Connected after setModel, so the view's own reset handling, which clears the current index,
    // runs first and does not undo this choice. Having a current card lets the keyboard work from
    // the start.
    connect(&m_cards, &QAbstractItemModel::modelReset, this, [this] {
        if (m_cards.rowCount() > 0)
            setCurrentIndex(m_cards.index(0));
    });
}

QRect CardGridView::cardRect(int row) const
{
    // The result is in viewport coordinates and moves as the view scrolls; a row outside the model
    // gives an empty rectangle.
    return visualRect(m_cards.index(row));
}

AppCardFace::Picture CardGridView::pictureState(int row) const
{
    return m_delegate->pictureState(QUrl(m_cards.card(row).imageUrl));
}

void CardGridView::setRule(const CardGridDelegate& rule)
{
    m_rule = rule;
    applyRule();
}

void CardGridView::resizeEvent(QResizeEvent* event)
{
    // Comes before the base class's handling so that its layout already uses the new cell size.
    applyRule();
    QListView::resizeEvent(event);
}

void CardGridView::applyRule()
{
    const CardGridGeometry geometry = m_rule.layoutFor(viewport()->width());
    // Setting the grid size makes the list lay out its items again, so a resize that alters
    // neither value ends early. With a kept extent of 240 and spacing 10, widths of 740 and 800
    // both give 3 columns of 240.
    const bool changed = geometry.columns != m_geometry.columns || geometry.tileWidth != m_geometry.tileWidth;
    m_geometry = geometry;
    if (!changed)
        return;
    // Rounded down so that a row still fits: 3 columns in 500 pixels without spacing are 166.67
    // wide, and 3 times 166 is 498, whereas 167 would need 501 and push the third card to the next
    // row.
    setGridSize(QSize(int(std::floor(geometry.columnStep)), int(std::floor(geometry.rowStep))));
    // Scrolling is per pixel, so the step is given in pixels: a quarter of a row, or 75 for rows
    // 300 apart.
    verticalScrollBar()->setSingleStep(int(geometry.rowStep / 4));
}

void CardGridView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a current card, as in an empty grid, the key goes on to QListView like the arrow
        // keys do.
        if (currentIndex().isValid()) {
            Q_EMIT opened(currentIndex().row());
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}
