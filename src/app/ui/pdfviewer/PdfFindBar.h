#pragma once

#include "ui/pdfviewer/PdfViewerTexts.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;

// The bar that searches the shown document: Enter steps to the next match, Shift+Enter to the
// previous one, Esc closes the bar.
class PdfFindBar : public QWidget
{
    Q_OBJECT

public:
    PdfFindBar(const PdfViewerTexts& texts, QWidget* parent = nullptr);

    // Shows the bar with the field focused and its text selected.
    void open();
    // Shows "current of all", or that nothing was found once the text is not empty.
    void showCount(std::optional<int> current, int count);

Q_SIGNALS:
    void queryChanged(const QString& query);
    void stepRequested(bool forward);
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dismiss();

    PdfViewerTexts m_texts;
    QLineEdit* m_field;
    QLabel* m_count;
};
