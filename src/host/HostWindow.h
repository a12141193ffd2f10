#pragma once

#include <QMainWindow>

// The top-level window the module draws into. It is created hidden with the host's title and
// geometry; the module shows it once its first view is in place.
class HostWindow : public QMainWindow
{
    Q_OBJECT

public:
    HostWindow();

Q_SIGNALS:
    // Once per run: the window was shown holding the module's root view and the platform has
    // exposed it, so its first frame is drawn. Emitted after that frame's painting.
    void rootViewShown();

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_rootViewReported = false;
};
