/*
 * Builds the search bar and turns typing, buttons and keys into signals; it does no searching
 * itself. The owner listens to queryChanged and stepRequested, then reports the result back
 * through showCount. The bar starts hidden, appears through open() and leaves through dismiss(),
 * which also emits closed.
 */
#include "ui/pdfviewer/PdfFindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

QToolButton* barButton(const QString& symbol, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(symbol);
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

} // namespace

PdfFindBar::PdfFindBar(const PdfViewerTexts& texts, QWidget* parent)
    : QWidget(parent)
    , m_texts(texts)
    , m_field(new QLineEdit(this))
    , m_count(new QLabel(this))
{
    m_field->setObjectName(QStringLiteral("findField"));
    m_count->setObjectName(QStringLiteral("findCount"));
    m_field->setAccessibleName(texts.findField);
    m_field->setPlaceholderText(texts.findField);
    // Enter and Esc reach the field, which has the focus, so the bar has to watch the field's
    // events to see them.
    m_field->installEventFilter(this);
    QToolButton* previous = barButton(QStringLiteral("\u2191"), texts.findPrevious, this);
    QToolButton* next = barButton(QStringLiteral("\u2193"), texts.findNext, this);
    QToolButton* closeButton = barButton(QStringLiteral("\u2715"), texts.findClose, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(m_field, 1);
    row->addWidget(m_count);
    row->addWidget(previous);
    row->addWidget(next);
    row->addWidget(closeButton);
    connect(m_field, &QLineEdit::textChanged, this, &PdfFindBar::queryChanged);
    connect(previous, &QToolButton::clicked, this, [this] { Q_EMIT stepRequested(false); });
    connect(next, &QToolButton::clicked, this, [this] { Q_EMIT stepRequested(true); });
    connect(closeButton, &QToolButton::clicked, this, &PdfFindBar::dismiss);
    hide();
}

// The earlier text stays and does not change here, so reopening the bar emits no queryChanged.
void PdfFindBar::open()
{
    show();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

// `current` counts from 0 and is shown from 1: 2 of 7 matches fills in 3 and 7. Without a current
// match the first number is 0.
void PdfFindBar::showCount(std::optional<int> current, int count)
{
    if (m_field->text().isEmpty())
        m_count->clear();
    else if (count == 0)
        m_count->setText(m_texts.findNone);
    else
        m_count->setText(m_texts.findCount.arg(current ? *current + 1 : 0).arg(count));
}

bool PdfFindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Returning true ends the key press here, so the line edit does not handle it as well.
            Q_EMIT stepRequested(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            dismiss();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PdfFindBar::dismiss()
{
    hide();
    Q_EMIT closed();
}
