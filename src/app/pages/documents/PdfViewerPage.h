#pragma once

#include "content/MediaDocumentCopies.h"
#include "entity/DocumentModel.h"
#include "pages/chrome/Page.h"
#include "ui/pdfviewer/PdfViewerControls.h"
#include "ui/pdfviewer/PdfViewerTexts.h"

#include <QCoroTask>

class AppIconButton;
class HttpClient;
class PdfViewer;
class QProgressBar;
class QStackedWidget;

// A media PDF document. A copy kept from an earlier opening that is still the portal's version
// opens at once, with or without the portal; otherwise the document is fetched over the client's
// own TLS trust, with a bar showing the share received, and once it shows it is kept for the next
// time. When the portal cannot give it, an older kept copy still opens; with none, the viewer's
// error look offers to fetch again. Leaving the page cancels the fetch. The top bar's bookmark
// button opens the document's outline (Esc closes it); "Save a copy..." writes the kept copy where
// the user chooses and the next action opens it in the system's own PDF viewer. Backspace or
// Alt+Left goes back.
class PdfViewerPage : public Page
{
    Q_OBJECT

public:
    enum class State { Fetching, FetchFailed, Shown };
    Q_ENUM(State)

    PdfViewerPage(const HttpClient& httpClient, MediaDocumentCopies copies, DocumentModel document,
        QWidget* parent = nullptr);
    ~PdfViewerPage() override;

    // The viewer's texts in the current language, for every page that shows a PDF document.
    static PdfViewerTexts viewerTexts();
    static PdfViewerControlTexts controlTexts();

    State state() const { return m_state; }
    // Made with the page; shows the document once its bytes arrived.
    PdfViewer* viewer() const { return m_viewer; }
    // Zoom, fit and "page N of M", shown with the document.
    PdfViewerControls* controls() const { return m_controls; }
    // The share of the document received, 0 to 100; -1 while the size is unknown.
    int progressPercent() const { return m_progressPercent; }
    // Opens the viewer's outline panel.
    void showOutline();
    // Whether the document is kept in the media folder, which the save and open actions use.
    bool isKept() const { return m_kept; }
    // Asks where to write the kept copy, then writes it there.
    void saveCopy();
    // Opens the kept copy in the system's viewer for PDF files.
    void openWithSystemViewer();

Q_SIGNALS:
    void stateChanged(PdfViewerPage::State state);
    void keptChanged(bool kept);

protected:
    QWidget* build() override;
    void keepState() override;
    void afterFirstFrame() override;

private:
    QWidget* buildFetching();
    QWidget* buildFetchFailed();
    void fetchAgain();
    QCoro::Task<> fetchDocument();
    QCoro::Task<std::optional<QByteArray>> fetchFromPortal();
    QCoro::Task<> keepFetchedCopy();
    QCoro::Task<> saveCopyTo(QString destination);
    void setKept(bool kept);
    void showProgress(qint64 received, qint64 total);
    void setState(State state);
    void closeOutline();

    const HttpClient& m_httpClient;
    MediaDocumentCopies m_copies;
    DocumentModel m_document;
    // Fetched bytes waiting to be kept until the viewer has shown them as a PDF document.
    QByteArray m_unkept;
    bool m_kept = false;
    State m_state = State::Fetching;
    int m_progressPercent = -1;
    // Kept across rebuilds, a child of the page or of its content: it holds the document, which a
    // new language must not fetch again.
    PdfViewer* m_viewer;
    QStackedWidget* m_stack = nullptr;
    PdfViewerControls* m_controls = nullptr;
    QProgressBar* m_progress = nullptr;
    AppIconButton* m_saveButton = nullptr;
    AppIconButton* m_systemViewerButton = nullptr;
    // The fetch under way is cancelled with this object. Declared last, it goes first when the
    // page goes, while the page is still whole, and the cut-short fetch then finds it gone and
    // touches nothing more.
    QObject m_transfer;
};
