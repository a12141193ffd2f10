#pragma once

#include <QWidget>

// What every modal entry of the stack shares: it covers the whole view with a dimming barrier,
// takes every click meant for the entries below, and keeps keyboard focus among its own
// controls (Tab and Shift+Tab cycle inside it). Subclasses place their panel on the barrier.
class ModalOverlay : public QWidget
{
    Q_OBJECT

public:
    // `dismissible`: a click on the barrier or Escape asks to close the entry.
    ModalOverlay(QWidget* content, bool dismissible, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    bool isDismissible() const { return m_dismissible; }

    // Moves the keyboard focus into the overlay: its content's preferred control, else the
    // first one that takes focus.
    void focusContent();

Q_SIGNALS:
    void dismissRequested();

protected:
    // The panel that holds the content, in overlay coordinates.
    virtual QRect panelGeometry() const = 0;
    // The colour that dims the entries below; black at 54 % unless a subclass says otherwise.
    virtual QColor barrierColor() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool takesTabFocus(const QWidget* widget) const;

    QWidget* m_content;
    bool m_dismissible;
};
