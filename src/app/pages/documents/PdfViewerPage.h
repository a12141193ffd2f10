#pragma once

#include "pages/chrome/Page.h"
#include "ui/pdfviewer/PdfViewerControls.h"
#include "ui/pdfviewer/PdfViewerTexts.h"

#include <QCoroTask>

class HttpClient;
class PdfViewer;
class QProgressBar;
class QStackedWidget;

// A PDF document shown from its address on the portal. Its bytes are fetched into memory, never
// onto the disk, over the client's own TLS trust, with a bar showing the share received; a failed
// fetch shows the viewer's error look with a button that fetches again. Leaving the page cancels
// the fetch. The top bar's bookmark button opens the document's outline; Esc closes it, and
// Backspace or Alt+Left goes back.
class PdfViewerPage : public Page
{
    Q_OBJECT

public:
    enum class State { Fetching, FetchFailed, Shown };
    Q_ENUM(State)

    PdfViewerPage(const HttpClient& httpClient, QString address, QString name, QWidget* parent = nullptr);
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

Q_SIGNALS:
    void stateChanged(PdfViewerPage::State state);

protected:
    QWidget* build() override;
    void keepState() override;
    void afterFirstFrame() override;

private:
    QWidget* buildFetching();
    QWidget* buildFetchFailed();
    void fetchAgain();
    QCoro::Task<> fetchDocument();
    void showProgress(qint64 received, qint64 total);
    void setState(State state);
    void closeOutline();

    const HttpClient& m_httpClient;
    QString m_address;
    QString m_name;
    State m_state = State::Fetching;
    int m_progressPercent = -1;
    // Kept across rebuilds, a child of the page or of its content: it holds the document, which a
    // new language must not fetch again.
    PdfViewer* m_viewer;
    QStackedWidget* m_stack = nullptr;
    PdfViewerControls* m_controls = nullptr;
    QProgressBar* m_progress = nullptr;
    // The fetch under way is cancelled with this object. Declared last, it goes first when the
    // page goes, while the page is still whole, and the cut-short fetch then finds it gone and
    // touches nothing more.
    QObject m_transfer;
};
