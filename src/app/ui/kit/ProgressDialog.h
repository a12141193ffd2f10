#pragma once

#include "ui/kit/DialogCard.h"

class BusyIndicator;
class ProgressRing;
class ThemedLabel;

// The modal progress dialog of long operations: a circular indicator and, 7 pixels to its right,
// the message. It turns until the caller reports how far the work is; from then on the ring
// shows that share. Its caller closes it with one pop of the router.
class ProgressDialog : public DialogCard
{
    Q_OBJECT

public:
    explicit ProgressDialog(const QString& message, QWidget* parent = nullptr);

    QString message() const;
    void setMessage(const QString& message);

    // The share of the work done, 0 to 1; the indicator becomes determinate.
    void setProgress(qreal done);
    // The share shown, or a negative value while the indicator only turns.
    qreal progress() const;

private:
    BusyIndicator* m_busy;
    ProgressRing* m_ring;
    ThemedLabel* m_message;
};
