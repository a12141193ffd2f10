#pragma once

#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

// The short message strip that floats at the bottom of the window: failures of server and store
// operations, shown for the theme's display time. One strip per window; a newer message
// replaces the one shown and its time starts again. The time stands still while the pointer
// rests on the strip.
class SnackBar : public QWidget
{
    Q_OBJECT

public:
    // Read for a failure that carries no text of its own.
    static constexpr QStringView emptyMessageText = u"Network error";

    // The snack bar of the window that holds `context`, made on first use.
    static SnackBar* forWindow(QWidget* context);

    // Shows `message`; an empty message reads emptyMessageText, so the strip is never empty.
    void present(const QString& message);

    QString message() const { return m_message; }
    // Whether the strip is on screen or on its way in.
    bool isPresenting() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    explicit SnackBar(QWidget* window);

    // The area of the window's snack bar host, in the window's coordinates.
    QRect hostArea() const;
    void place();
    void fadeTo(qreal opacity);

    QString m_message;
    QTimer m_displayTimer;
    QVariantAnimation m_fade;
    qreal m_opacity = 0;
};

// What the pages call to show a message in their window's snack bar.
SnackBar* showSnackBar(QWidget* context, const QString& message);
