#pragma once

#include "pdf/viewer/PdfOpenedDocument.h"
#include "ui/pdfviewer/PdfViewerController.h"
#include "ui/pdfviewer/PdfViewerSettings.h"
#include "ui/pdfviewer/PdfViewerTexts.h"

#include <QCoroTask>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>

class PdfFindBar;
class PdfOutlinePanel;
class PdfPageView;
class QStackedWidget;

// Shows a PDF document: its pages (see PdfPageView), a find bar (Ctrl+F) and the outline panel.
// The document is read and opened on a worker; one that cannot be read shows the viewer's own
// error state. Page numbers count from 1; a tap outside every page reports page 0.
class PdfViewer : public QWidget
{
    Q_OBJECT

public:
    PdfViewer(const PdfViewerSettings& settings, const PdfViewerTexts& texts, QWidget* parent = nullptr);
    ~PdfViewer() override;

    void openFile(const QString& path);
    // `source` names the document in the log line when it cannot be opened.
    void openBytes(const QByteArray& bytes, const QString& source);

    PdfViewerController& controller() { return m_controller; }
    // Shows or hides the outline panel; shown, it takes the focus. Esc inside the viewer hides it.
    void setOutlineShown(bool shown);
    bool isOutlineShown() const;
    // Zoom 1 then fits the page's width or the whole page, and the zoom returns to 1.
    void setFit(PdfPageFit fit);
    bool showsError() const;

Q_SIGNALS:
    // Page 1 shows as soon as it is drawn; this follows once every page has its own size.
    void documentLoaded(int pageCount);
    void pageChanged(int pageNumber);
    void tapped(int pageNumber, QPointF pagePosition);
    void textSelectionChanged(std::optional<QString> text);
    void zoomChanged(double zoom);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QCoro::Task<> open(std::function<QByteArray()> readBytes, QString source);
    void showDocument(PdfOpenedDocument document);
    // Puts the pages' real sizes in place of page 1's, read on a worker after the first page shows.
    QCoro::Task<> completePageSizes(std::shared_ptr<PdfDocumentCopies> copies, int opening);
    void showError();
    void showFindCount();

    PdfPageView* m_pages;
    PdfFindBar* m_findBar;
    PdfOutlinePanel* m_outline;
    QStackedWidget* m_stack;
    QWidget* m_error;
    PdfViewerController m_controller;
    // Counts the openings, so that an older one finishing late is ignored.
    int m_opening = 0;
};
