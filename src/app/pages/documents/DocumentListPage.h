#pragma once

#include "pages/chrome/Page.h"

struct DocumentModel;
class HttpClient;
class CardGridView;

// The documents tab: the shared list of "media" documents, which the home page fills, as picture
// cards in the list's order. A card (clicked, or Enter on it; the arrow keys move between cards)
// opens the document in the viewer its extension calls for; the page itself loads nothing. The
// grid paints only the cards in sight, so that a long list opens as quickly as a short one.
class DocumentListPage : public Page
{
    Q_OBJECT

public:
    enum class Viewer { Pdf, Video, None };

    explicit DocumentListPage(const HttpClient& httpClient, QWidget* parent = nullptr);

    // The viewer of a document's extension: "pdf" exactly (letter case included) is a PDF, the
    // video formats in any letter case are videos, anything else opens nothing.
    static Viewer viewerFor(const QString& documentExtension);

    CardGridView* grid() const { return m_grid; }

protected:
    QWidget* build() override;

private:
    const HttpClient& m_httpClient;
    QWidget* buildBody();
    void open(const DocumentModel& document);

    CardGridView* m_grid = nullptr;
};
