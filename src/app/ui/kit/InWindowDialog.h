#pragma once

#include <QPointer>
#include <QWidget>

class QDialog;

// Shows a dialog inside its window rather than as a window of its own, as the client shows every
// other dialog: centred over a dimming barrier that covers the window and takes its clicks, with
// Tab kept among the dialog's controls. Esc and the dialog's own buttons close it as they would
// close a window; the barrier goes with it.
class InWindowDialog : public QWidget
{
    Q_OBJECT

public:
    // The barrier colour of the client's modal surfaces (black at 54 %).
    static constexpr QColor barrierColor { 0, 0, 0, 138 };

    // Opens `dialog` (it becomes a child widget of the barrier) over the window of `context`.
    static void open(QDialog* dialog, QWidget* context);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    InWindowDialog(QDialog* dialog, QWidget* window);
    void place();

    QPointer<QDialog> m_dialog;
    QWidget* m_window;
};
