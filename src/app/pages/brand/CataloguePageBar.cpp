/*
 * Shows the current page and turns the user's input into signals; it never changes the page
 * itself. Whoever owns the bar answers pageRequested() and fitRequested(), and reports the page
 * through setPage(). The last numbers given are stored so that the label can be rebuilt when the
 * language changes.
 */
#include "pages/brand/CataloguePageBar.h"

#include "pages/chrome/PageLayout.h"
#include "ui/shell/Translate.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int fieldWidth = 64;

} // namespace

CataloguePageBar::CataloguePageBar(QWidget* parent)
    : QWidget(parent)
    , m_page(new QLabel)
    , m_goTo(new QLineEdit)
    , m_fitWidth(PageLayout::textButton(QString()))
    , m_fitPage(PageLayout::textButton(QString()))
{
    m_page->setObjectName(QStringLiteral("cataloguePageOf"));
    m_goTo->setObjectName(QStringLiteral("catalogueGoToPage"));
    m_goTo->setFixedWidth(fieldWidth);
    // The page count isn't known yet, so the upper bound is only a wide limit and goTo() applies
    // the real one. The line edit doesn't emit returnPressed for text the validator rejects, such
    // as an empty field or 0.
    m_goTo->setValidator(new QIntValidator(1, 999999, m_goTo));
    m_fitWidth->setObjectName(QStringLiteral("pdf_fit_width"));
    m_fitPage->setObjectName(QStringLiteral("pdf_fit_page"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(8);
    layout->addWidget(m_fitWidth);
    layout->addWidget(m_fitPage);
    layout->addStretch(1);
    layout->addWidget(m_page);
    layout->addWidget(m_goTo);

    connect(m_goTo, &QLineEdit::returnPressed, this, &CataloguePageBar::goTo);
    connect(m_fitWidth, &QPushButton::clicked, this, [this] { Q_EMIT fitRequested(PdfPageFit::Width); });
    connect(m_fitPage, &QPushButton::clicked, this, [this] { Q_EMIT fitRequested(PdfPageFit::Page); });
    // The buttons were created without text, so this call gives them their first labels.
    retranslate();
}

void CataloguePageBar::retranslate()
{
    const QString goTo = l10n::tr("catalogueGoToPage");
    m_goTo->setAccessibleName(goTo);
    m_goTo->setPlaceholderText(goTo);
    m_goTo->setToolTip(
        goTo + QStringLiteral(" (") + goToPageKeys().toString(QKeySequence::NativeText) + u')');
    m_fitWidth->setText(l10n::tr("pdfFitWidth"));
    m_fitPage->setText(l10n::tr("pdfFitPage"));
    // Writes the page label again in the new language from the stored numbers.
    setPage(m_pageNumber, m_pageCount);
}

void CataloguePageBar::setPage(int pageNumber, int pageCount)
{
    m_pageNumber = pageNumber;
    m_pageCount = pageCount;
    m_page->setText(pageText());
    // The label's text changes, so it describes rather than names it.
    m_page->setAccessibleDescription(pageText());
}

QString CataloguePageBar::pageText() const
{
    // The label stays empty until a page count above zero is known.
    return m_pageCount > 0 ? l10n::tr("cataloguePageOf").arg(m_pageNumber).arg(m_pageCount) : QString();
}

void CataloguePageBar::focusGoTo()
{
    m_goTo->setFocus(Qt::ShortcutFocusReason);
    m_goTo->selectAll();
}

void CataloguePageBar::goTo()
{
    bool number = false;
    const int typed = m_goTo->text().toInt(&number);
    // With no pages there is no valid range to clamp to, so the typed text is left in the field.
    if (!number || m_pageCount < 1)
        return;
    m_goTo->clear();
    // In a catalogue of 120 pages, a typed 500 asks for page 120.
    Q_EMIT pageRequested(std::clamp(typed, 1, m_pageCount));
}
