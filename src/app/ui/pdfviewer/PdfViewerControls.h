#pragma once

#include <QString>
#include <QWidget>

class AppIconButton;
class PdfViewer;
class QLabel;
class QPushButton;
class QSpinBox;

// Every text of the viewer's controls, already translated by its page. `pageOf` holds %1 (the
// number of pages), `zoomLevel` %1 (the zoom in per cent).
struct PdfViewerControlTexts
{
    QString zoomIn;
    QString zoomOut;
    QString zoomLevel;
    QString fitWidth;
    QString fitPage;
    QString page;
    QString pageOf;
};

// The controls of a document viewer on screen: zoom out and in with the zoom shown between them,
// fit width and fit page, and "page N of M" whose number field goes to the page typed (Enter;
// Ctrl+G focuses it). They follow the viewer as the user scrolls and zooms with the wheel or keys.
class PdfViewerControls : public QWidget
{
    Q_OBJECT

public:
    PdfViewerControls(PdfViewer& viewer, const PdfViewerControlTexts& texts, QWidget* parent = nullptr);

    QSpinBox* pageField() const { return m_page; }
    QLabel* pageCount() const { return m_count; }
    QLabel* zoomLevel() const { return m_zoom; }

private:
    void showPageCount(int pages);
    void showPage(int page);
    void showZoom(double zoom);
    void goToTypedPage();

    PdfViewer& m_viewer;
    PdfViewerControlTexts m_texts;
    AppIconButton* m_zoomOut;
    QLabel* m_zoom;
    AppIconButton* m_zoomIn;
    QSpinBox* m_page;
    QLabel* m_count;
};
