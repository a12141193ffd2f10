#pragma once

#include <QCoroTask>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class QWidget;

// The module's hold on the host's main window: gives it the root view, brings it up at its
// working size (or where the user left it in the previous run) and closes it. The window keeps a
// minimum size at which every page still works.
class WindowManager : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize workingSize { 1000, 700 };
    static constexpr QSize minimumSize { 800, 600 };

    explicit WindowManager(QMainWindow* window, QObject* parent = nullptr);

    // The file that keeps the window's placement between runs ("window.ini" in the
    // application-support directory). Until it is set, no placement is read or kept: the window
    // is made before start-up knows that directory.
    void setPlacementFile(QString path) { m_placementFile = std::move(path); }

    // Throws when the host gave no window to draw into.
    void ensureInitialized() const;

    // Waits until the root view is in place, then brings the window up: normal title bar,
    // out of full-screen, maximised and minimised states, 1000 x 700, centred on its screen,
    // shown as the active window with the keyboard focus. When the previous run left a
    // placement ("window.ini" in the application-support directory), the window comes up with
    // that size and position instead (maximised again if it was), moved onto a screen if its own
    // has gone.
    QCoro::Task<> waitUntilReadyToShow();

    // Installs the root view; the window counts as ready from then on.
    void setContent(QWidget* rootView);

    void close();

    bool eventFilter(QObject* watched, QEvent* event) override;

    QMainWindow* window() const { return m_window; }

Q_SIGNALS:
    void contentReady();

private:
    void bringUp();
    // Puts the window where the previous run left it; false when there is no usable placement.
    bool restorePlacement();
    void savePlacement() const;

    QPointer<QMainWindow> m_window;
    QString m_placementFile;
    bool m_hasContent = false;
};
