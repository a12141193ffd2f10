#pragma once

#include <QObject>
#include <QPointer>

class AppRouter;
class QWidget;

// Keeps a window open while a page of its router has unsaved edits: the close waits for the page's
// question (LeaveGuard) and goes ahead only when the page agrees.
class WindowCloseGuard : public QObject
{
    Q_OBJECT

public:
    explicit WindowCloseGuard(const AppRouter& router, QObject* parent = nullptr);

    // Watches `window` from now on (and no longer the one watched before).
    void watch(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const AppRouter& m_router;
    QPointer<QWidget> m_window;
};
