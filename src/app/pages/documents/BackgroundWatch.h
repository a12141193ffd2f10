#pragma once

#include <QObject>

class QWidget;

// Tells when the user sends the client to the background: a watched window minimised, or the
// system reporting the application hidden or suspended. Losing the focus to another window does
// not count. (A hidden window hides its pages, which see that themselves.)
class BackgroundWatch : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundWatch(QObject* parent = nullptr);

    // Watches `window` too; watching a window twice changes nothing.
    void watch(QWidget* window);

Q_SIGNALS:
    void wentToBackground();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
