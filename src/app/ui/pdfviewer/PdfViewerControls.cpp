/*
 * Builds a bar of zoom buttons, fit buttons and a page field that drives a PdfViewer and mirrors
 * its state. Commands go to the viewer or its controller, and the zoom label changes only when the
 * viewer's signal comes back, so it shows the zoom in force rather than the one asked for. The
 * constructor connects the signals and then calls the same slots once, so a bar made after the
 * document was opened starts out right. The viewer is held by reference and must outlive any use
 * of the bar.
 */
#include "ui/pdfviewer/PdfViewerControls.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/VeltraTheme.h"
#include "ui/pdfviewer/PdfPageView.h"
#include "ui/pdfviewer/PdfViewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <cmath>

namespace {

// The button starts without a parent; adding it to the bar's layout gives it one.
QPushButton* textButton(const QString& text, const QString& objectName)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setProperty("veltraRole", QStringLiteral("text"));
    button->setAccessibleName(text);
    // Inside a dialog a push button is otherwise auto-default, and Enter typed in the page field
    // could press it.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

PdfViewerControls::PdfViewerControls(PdfViewer& viewer, const PdfViewerControlTexts& texts, QWidget* parent)
    : QWidget(parent)
    , m_viewer(viewer)
    , m_texts(texts)
    , m_zoomOut(new AppIconButton(
          AppIcons::zoomOut, texts.zoomOut,
          [this] {
              // Divides by the step that zooming in multiplies by, so the two undo each other: 1
              // to 1.25 and back to 1. The controller clamps at the ends of the zoom range.
              m_viewer.controller().setZoomLevel(m_viewer.controller().zoomLevel() / PdfPageView::zoomStep);
          },
          this))
    , m_zoom(new QLabel(this))
    , m_zoomIn(new AppIconButton(
          AppIcons::zoomIn, texts.zoomIn,
          [this] {
              m_viewer.controller().setZoomLevel(m_viewer.controller().zoomLevel() * PdfPageView::zoomStep);
          },
          this))
    , m_page(new QSpinBox(this))
    , m_count(new QLabel(this))
{
    setObjectName(QStringLiteral("pdfViewerControls"));
    const VeltraTheme& theme = activeTheme();
    m_zoomOut->setObjectName(QStringLiteral("pdfZoomOut"));
    m_zoomOut->setToolTip(texts.zoomOut);
    m_zoomOut->setIconColor(theme.appBar.icon);
    m_zoomIn->setObjectName(QStringLiteral("pdfZoomIn"));
    m_zoomIn->setToolTip(texts.zoomIn);
    m_zoomIn->setIconColor(theme.appBar.icon);
    m_zoom->setObjectName(QStringLiteral("pdfZoomLevel"));
    m_zoom->setAlignment(Qt::AlignCenter);
    // Room for three digits is reserved up front, so the buttons beside the label do not shift
    // when the zoom passes from two digits to three.
    m_zoom->setMinimumWidth(m_zoom->fontMetrics().horizontalAdvance(texts.zoomLevel.arg(888)) + 8);
    QPushButton* fitWidth = textButton(texts.fitWidth, QStringLiteral("pdfFitWidth"));
    connect(fitWidth, &QPushButton::clicked, this, [this] { m_viewer.setFit(PdfPageFit::Width); });
    QPushButton* fitPage = textButton(texts.fitPage, QStringLiteral("pdfFitPage"));
    connect(fitPage, &QPushButton::clicked, this, [this] { m_viewer.setFit(PdfPageFit::Page); });
    auto* pageLabel = new QLabel(texts.page, this);
    m_page->setObjectName(QStringLiteral("pdfPageField"));
    m_page->setAccessibleName(texts.page);
    m_page->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_page->setAlignment(Qt::AlignCenter);
    m_page->setKeyboardTracking(false);
    pageLabel->setBuddy(m_page);
    m_count->setObjectName(QStringLiteral("pdfPageCount"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 4, 16, 4);
    layout->setSpacing(4);
    layout->addStretch();
    layout->addWidget(m_zoomOut);
    layout->addWidget(m_zoom);
    layout->addWidget(m_zoomIn);
    layout->addSpacing(12);
    layout->addWidget(fitWidth);
    layout->addWidget(fitPage);
    layout->addSpacing(12);
    layout->addWidget(pageLabel);
    layout->addWidget(m_page);
    layout->addWidget(m_count);

    // Sent on Enter or when the field loses focus, so typing 12 does not visit page 1 on the way.
    connect(m_page, &QSpinBox::editingFinished, this, &PdfViewerControls::goToTypedPage);
    connect(&viewer, &PdfViewer::documentLoaded, this, &PdfViewerControls::showPageCount);
    connect(&viewer, &PdfViewer::pageChanged, this, &PdfViewerControls::showPage);
    connect(&viewer, &PdfViewer::zoomChanged, this, &PdfViewerControls::showZoom);
    // Only while the controls show, and the page holding them is the window's top page.
    auto* goTo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    goTo->setContext(Qt::WindowShortcut);
    connect(goTo, &QShortcut::activated, this, [this] {
        m_page->setFocus(Qt::ShortcutFocusReason);
        // With the old number selected, the first digit typed replaces it.
        m_page->selectAll();
    });
    // The count must come before the page because it sets the field's range. A new spin box takes
    // 0 to 99, so page 150 would be cut to 99.
    showPageCount(viewer.controller().pageCount());
    showPage(viewer.controller().pageNumber());
    showZoom(viewer.controller().zoomLevel());
}

void PdfViewerControls::showPageCount(int pages)
{
    const QSignalBlocker quiet(m_page);
    // 12 pages give the range 1 to 12; no document gives 0 to 0, with the field disabled. A new
    // range can move the value, which the blocker keeps from being signalled.
    m_page->setRange(pages > 0 ? 1 : 0, pages);
    m_page->setEnabled(pages > 0);
    m_count->setText(m_texts.pageOf.arg(pages));
    // The field is as wide as the largest number it takes.
    m_page->setFixedWidth(m_page->fontMetrics().horizontalAdvance(QString::number(std::max(pages, 10))) + 24);
}

void PdfViewerControls::showPage(int page)
{
    // While the user is in the field, a page change from scrolling must not overwrite the number
    // being typed.
    if (m_page->hasFocus())
        return;
    const QSignalBlocker quiet(m_page);
    m_page->setValue(page);
}

void PdfViewerControls::showZoom(double zoom)
{
    // Rounded to a whole percentage: 1.25 shows 125, and one more step, 1.5625, shows 156.
    m_zoom->setText(m_texts.zoomLevel.arg(std::lround(zoom * 100)));
}

void PdfViewerControls::goToTypedPage()
{
    // The value is 0 only while there is no document, and page numbers start at 1.
    if (m_page->value() >= 1)
        m_viewer.controller().jumpToPage(m_page->value());
}
