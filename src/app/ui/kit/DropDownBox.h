#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/kit/PressableSurface.h"

class AppIconButton;

// The pressable box of a single-choice drop-down: leading icon, the selected caption (or the
// hint), a clear button while something is selected, and the drop-down arrow. Pressing it,
// Space, Enter, Alt+Down or F4 calls the open action. The hint is its accessible name; the
// selected caption its accessible description.
class DropDownBox : public PressableSurface
{
    Q_OBJECT

public:
    DropDownBox(const QString& hint, AppIcon icon, const QString& clearLabel, std::function<void()> onOpen,
        std::function<void()> onClear, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setFailed(bool failed);
    AppIconButton* clearButton() const { return m_clear; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF arrowBox() const;

    QString m_hint;
    AppIcon m_icon;
    QString m_caption;
    bool m_failed = false;
    std::function<void()> m_onOpen;
    AppIconButton* m_clear;
};
