#pragma once

#include "content/EverywhereSearch.h"
#include "content/SearchCorpus.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

// The answer of a search over everything as one list: a heading and the matching items (each with
// its quantity in the wishlist), a heading per prepared catalogue with its matching pages, and at
// the end, whatever was typed, the catalogues not yet prepared under a heading of their own. The
// answer grows as its parts arrive; headings are neither selectable nor enabled, so the keyboard
// moves from result to result.
class SearchResultModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class Kind { Heading, Item, Page, Unprepared };
    enum Role {
        KindRole = Qt::UserRole + 1,
        CodeRole,
        NameRole,
        QuantityRole,
        PageRole,
        ThumbnailRole,
    };

    struct Row
    {
        Kind kind = Kind::Heading;
        // The catalogue of a page, of an unprepared catalogue or of its heading; below 0 for the
        // headings of the items and of the unprepared catalogues.
        int catalogue = -1;
        int page = 0;
        // An item's term, or the matching codes of a page.
        std::vector<SearchCorpus::TermIndex> terms;
    };

    // The picture of a catalogue's page (from 1), or a null image while it is not drawn.
    using Thumbnail = std::function<QImage(const SearchCorpus::Catalogue& catalogue, int page)>;

    explicit SearchResultModel(QObject* parent = nullptr);

    // Starts over with another corpus: no results, its unprepared catalogues listed.
    void setCorpus(std::shared_ptr<const SearchCorpus> corpus);
    const SearchCorpus* corpus() const { return m_corpus.get(); }
    // Drops the results, keeping the unprepared catalogues.
    void clearResults();
    void append(SearchBatch batch);
    // The items and pages shown, headings and unprepared catalogues left out.
    int resultCount() const { return m_resultCount; }

    void setQuantities(QHash<QString, qint64> quantities);
    void setThumbnails(Thumbnail thumbnail) { m_thumbnail = std::move(thumbnail); }
    // Redraws the rows of a catalogue's page once its picture is there.
    void thumbnailDrawn(const QString& parsedCopyPath, int page);

    const Row* rowAt(int row) const;
    // The first row at or after `row` that can be chosen, or -1.
    int nextChoosable(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void insertResults(std::vector<Row> rows);
    QString displayText(const Row& row) const;
    QString codesOf(const Row& row) const;

    std::shared_ptr<const SearchCorpus> m_corpus;
    std::vector<Row> m_rows;
    // The rows of the unprepared catalogues, at the end.
    int m_trailingRows = 0;
    int m_resultCount = 0;
    int m_lastCatalogue = -1;
    bool m_itemsHeaded = false;
    QHash<QString, qint64> m_quantities;
    Thumbnail m_thumbnail;
};
