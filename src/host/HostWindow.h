#pragma once

#include <QMainWindow>

// The top-level window the module draws into. It is created hidden with the host's title and
// geometry; the module shows it once its first view is in place.
class HostWindow : public QMainWindow
{
    Q_OBJECT

public:
    HostWindow();

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
};
