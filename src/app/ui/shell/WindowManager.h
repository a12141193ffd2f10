#pragma once

#include <QCoroTask>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

// The module's hold on the host's main window: gives it the root view, brings it up at its
// working size and closes it.
class WindowManager : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize workingSize { 1000, 700 };

    explicit WindowManager(QMainWindow* window, QObject* parent = nullptr);

    // Throws when the host gave no window to draw into.
    void ensureInitialized() const;

    // Waits until the root view is in place, then brings the window up: normal title bar,
    // out of full-screen, maximised and minimised states, 1000 x 700, centred on its screen,
    // shown as the active window with the keyboard focus.
    QCoro::Task<> waitUntilReadyToShow();

    // Installs the root view; the window counts as ready from then on.
    void setContent(QWidget* rootView);

    void close();

    QMainWindow* window() const { return m_window; }

Q_SIGNALS:
    void contentReady();

private:
    void bringUp();

    QPointer<QMainWindow> m_window;
    bool m_hasContent = false;
};
