#pragma once

#include "pages/chrome/Page.h"

#include <QCoroTask>

struct DocumentModel;
class CardGridView;
class Repository;

// The documents tab: the shared list of "media" documents, which the home page fills, as picture
// cards in the list's order, each tagged with its kind (PDF or video). A card (clicked, or Enter
// on it; the arrow keys move between cards) opens the document in the viewer its extension calls
// for; a kind no viewer shows says so in the snack bar. The refresh action (F5) downloads the list
// again. The grid paints only the cards in sight, so that a long list opens as quickly as a short
// one.
class DocumentListPage : public Page
{
    Q_OBJECT

public:
    enum class Viewer { Pdf, Video, None };

    explicit DocumentListPage(Repository& repository, QWidget* parent = nullptr);

    // The viewer of a document's extension: "pdf" exactly (letter case included) is a PDF, the
    // video formats in any letter case are videos, anything else opens nothing.
    static Viewer viewerFor(const QString& documentExtension);

    CardGridView* grid() const { return m_grid; }
    // Downloads the media documents again (the stored copy when the portal cannot be reached) and
    // shows them; a failure shows in the snack bar and keeps what the page showed.
    void refresh();
    bool isRefreshing() const { return m_refreshing; }

Q_SIGNALS:
    void refreshed();

protected:
    QWidget* build() override;

    void setLoading(bool loading) override;

private:
    QWidget* buildBody();
    void open(const DocumentModel& document);
    QCoro::Task<> refreshDocuments();
    QCoro::Task<> downloadDocuments();

    Repository& m_repository;
    CardGridView* m_grid = nullptr;
    QWidget* m_refreshButton = nullptr;
    bool m_refreshing = false;
};
