#include "ui/kit/InWindowDialog.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/VeltraTheme.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>

void InWindowDialog::open(QDialog* dialog, QWidget* context)
{
    auto* barrier = new InWindowDialog(dialog, context->window());
    barrier->show();
    barrier->raise();
    dialog->open();
    dialog->setFocus(Qt::OtherFocusReason);
    if (QWidget* first = dialog->focusWidget())
        first->setFocus(Qt::OtherFocusReason);
}

InWindowDialog::InWindowDialog(QDialog* dialog, QWidget* window)
    : QWidget(window)
    , m_dialog(dialog)
    , m_window(window)
{
    setObjectName(QStringLiteral("inWindowDialog"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A child widget, not a window: no title bar, no separate place on the screen.
    dialog->setParent(this, Qt::Widget);
    dialog->setAutoFillBackground(true);
    connect(dialog, &QDialog::finished, this, &QObject::deleteLater);
    connect(dialog, &QObject::destroyed, this, &QObject::deleteLater);
    window->installEventFilter(this);
    place();
}

void InWindowDialog::place()
{
    setGeometry(m_window->rect());
    if (!m_dialog)
        return;
    constexpr int margin = 24;
    const QSize wanted = m_dialog->size().expandedTo(m_dialog->minimumSizeHint());
    const QSize size(std::clamp(width() - 2 * margin, 0, wanted.width()),
        std::clamp(height() - 2 * margin, 0, wanted.height()));
    m_dialog->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    // Qt clips a child widget only to a pixel mask: the corners are rounded, not smoothed.
    QPainterPath corners;
    const qreal radius = activeTheme().dialog.radius;
    corners.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    m_dialog->setMask(QRegion(corners.toFillPolygon().toPolygon()));
}

void InWindowDialog::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), barrierColor);
}

void InWindowDialog::mousePressEvent(QMouseEvent* event)
{
    // Like the client's other dialogs, a click beside it does nothing.
    event->accept();
}

bool InWindowDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

bool InWindowDialog::focusNextPrevChild(bool next)
{
    // Qt hands Tab up the parent chain; stopping here keeps the focus inside the dialog.
    QWidget* start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start))
        start = this;
    QWidget* candidate = start;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate != this && isAncestorOf(candidate) && candidate->isVisibleTo(this)
            && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != start);
    return false;
}
