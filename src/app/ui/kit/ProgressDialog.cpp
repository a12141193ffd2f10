/*
 * Two indicators, one turning and one showing a share, share a row with the message, and exactly
 * one of them is shown at a time. setProgress switches to the ring for good; no method here
 * switches back. The ring's visibility is the state that progress() reads, so there is no separate
 * flag.
 */
#include "ui/kit/ProgressDialog.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/ProgressRing.h"
#include "ui/kit/ThemedLabel.h"

#include <QHBoxLayout>

namespace {
constexpr int indicatorToMessage = 7;
} // namespace

ProgressDialog::ProgressDialog(const QString& message, QWidget* parent)
    : DialogCard(parent)
    , m_busy(new BusyIndicator(this))
    , m_ring(new ProgressRing(this))
    , m_message(new ThemedLabel(message, activeTheme().dialog.content, this))
{
    setObjectName(QStringLiteral("progressDialog"));
    setAccessibleDescription(message);
    m_message->setObjectName(QStringLiteral("progressMessage"));
    m_ring->hide();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(activeTheme().dialog.padding);
    row->setSpacing(indicatorToMessage);
    row->addWidget(m_busy, 0, Qt::AlignVCenter);
    row->addWidget(m_ring, 0, Qt::AlignVCenter);
    row->addWidget(m_message, 1, Qt::AlignVCenter);
}

QString ProgressDialog::message() const
{
    return m_message->text();
}

void ProgressDialog::setMessage(const QString& message)
{
    m_message->setText(message);
    setAccessibleDescription(message);
}

void ProgressDialog::setProgress(qreal done)
{
    m_busy->hide();
    m_ring->show();
    m_ring->setValue(done);
}

qreal ProgressDialog::progress() const
{
    // isVisibleTo ignores whether the dialog itself is on screen, so the share can be read before
    // it is shown.
    return m_ring->isVisibleTo(this) ? m_ring->value() : -1;
}
