#pragma once

#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

class QPushButton;
class QShortcut;

// A button beside a snack bar's message, such as "Undo": pressed (or its shortcut Ctrl+Z used)
// while the message shows, `taken` runs; when the message goes without it (its time is up, a newer
// message replaces it, the window goes), `lapsed` runs. Exactly one of the two runs.
struct SnackBarAction
{
    QString text;
    std::function<void()> taken;
    std::function<void()> lapsed;
    std::chrono::milliseconds shownFor = std::chrono::seconds(8);
};

// The short message strip that floats at the bottom of the window: failures of server and store
// operations, shown for the theme's display time, and outcomes with an action such as Undo. One strip per
// window; a newer message replaces the one shown and its time starts again. The time stands still while the
// pointer rests on the strip.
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
    // Shows `message` with an action button for the action's time; answers the offer's number.
    quint64 present(const QString& message, SnackBarAction action);
    // Ends the offer `offer` at once, as if its time were up, when it still shows.
    void withdraw(quint64 offer);
    ~SnackBar() override;

    QString message() const { return m_message; }
    // The action button, while an action is offered.
    QPushButton* actionButton() const;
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
    void showFor(const QString& message, std::chrono::milliseconds shownFor);
    void takeAction();
    void lapseAction();
    int actionWidth() const;
    void dropActionButton();

    QString m_message;
    std::optional<SnackBarAction> m_action;
    quint64 m_offer = 0;
    QPushButton* m_actionButton = nullptr;
    QShortcut* m_undoShortcut;
    QTimer m_displayTimer;
    std::chrono::milliseconds m_shownFor {};
    QVariantAnimation m_fade;
    qreal m_opacity = 0;
};

// What the pages call to show a message in their window's snack bar.
SnackBar* showSnackBar(QWidget* context, const QString& message);
