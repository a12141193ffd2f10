#pragma once

#include "pages/chrome/AppShortcuts.h"
#include "pdf/viewer/PdfPageLayout.h"

#include <QKeySequence>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The catalogue viewer's page controls: "Page N of M", a field that goes to a typed page (Ctrl+G
// focuses it, Enter goes, a page outside the catalogue is brought inside it), and the fit width
// and fit page buttons.
class CataloguePageBar : public QWidget
{
    Q_OBJECT

public:
    static QKeySequence goToPageKeys() { return AppShortcuts::keys(AppShortcut::GoToPage).constFirst(); }

    explicit CataloguePageBar(QWidget* parent = nullptr);

    void setPage(int pageNumber, int pageCount);
    // Focuses the go-to field with its text selected.
    void focusGoTo();
    QLineEdit* goToField() const { return m_goTo; }
    QString pageText() const;
    void retranslate();

Q_SIGNALS:
    void pageRequested(int pageNumber);
    void fitRequested(PdfPageFit fit);

private:
    void goTo();

    int m_pageNumber = 1;
    int m_pageCount = 0;
    QLabel* m_page;
    QLineEdit* m_goTo;
    QPushButton* m_fitWidth;
    QPushButton* m_fitPage;
};
