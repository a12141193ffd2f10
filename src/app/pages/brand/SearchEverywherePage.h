#pragma once

#include "content/SearchCorpus.h"
#include "entity/WishlistModel.h"
#include "pages/chrome/Page.h"

#include <QCoroTask>
#include <QFuture>
#include <atomic>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class Repository;
class SearchPageThumbnails;
class SearchResultModel;
class WishlistBook;

// One search over everything the client holds, offline: a code or part of a name finds the
// stored items (with their quantity in the wishlist) and every page of every prepared catalogue
// on which a matching code is printed, grouped by catalogue, each page with its picture. The
// answer is looked for on a worker and shown as its parts arrive, each keystroke starting over.
// Enter or a click on a page opens that catalogue at that page with its items panel, the code
// first; on a catalogue not yet prepared it prepares it. Down moves from the field to the results.
class SearchEverywherePage : public Page
{
    Q_OBJECT

public:
    // `wishlist` receives what is picked on an opened page; without one a new wishlist does, stored
    // once it has a row.
    SearchEverywherePage(Repository& repository, WishlistBook& book, std::shared_ptr<WishlistModel> wishlist,
        QWidget* parent = nullptr);
    ~SearchEverywherePage() override;

    QLineEdit* field() const { return m_field; }
    QListView* results() const { return m_list; }
    SearchResultModel* model() const { return m_model; }
    // Whether the answer to the current text is complete.
    bool isSettled() const { return m_settled; }
    // Chooses a result row: opens a page, or prepares a catalogue.
    void choose(int row);

Q_SIGNALS:
    // The answer to the current text is complete (also for an empty text).
    void settled();

protected:
    QWidget* build() override;
    void keepState() override;
    void afterFirstFrame() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> loadCorpus();
    void search(const QString& text);
    void showStatus();
    void refreshQuantities();
    QCoro::Task<> openPage(int catalogue, int page, QString code);
    QCoro::Task<> prepare(DocumentModel document);

    Repository& m_repository;
    WishlistBook& m_book;
    std::shared_ptr<WishlistModel> m_wishlist;
    QString m_text;
    std::shared_ptr<const SearchCorpus> m_corpus;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    std::vector<QFuture<void>> m_searches;
    bool m_settled = true;
    bool m_busy = false;

    // Kept across rebuilds: the answer and the pictures drawn for it.
    SearchResultModel* m_model;
    SearchPageThumbnails* m_thumbnails;
    QObject* m_receiver;
    QLineEdit* m_field = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_status = nullptr;
};
