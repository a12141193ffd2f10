#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/kit/KeyboardHints.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QTextEdit;
class QValidator;
class ThemedLabel;

// What a page may add to a field beyond its label: its own prefix icon, a trailing control (a
// show/hide button) and an error text used while the field's own errorText is empty.
struct FieldDecoration
{
    std::optional<AppIcon> prefixIcon {};
    QWidget* suffix = nullptr; // the field takes it over
    QString errorText {};
};

// The text field of every form: a filled, outlined box whose label sits inside while the field
// is empty and idle and floats onto the top border otherwise (the hint then shows the same
// text), an optional icon, and the error text below in red. One line uses a line edit; more
// lines use a plain-text editor that grows up to maxLines lines and then scrolls. The label is
// the editor's accessible name; the error text its accessible description.
class AppFormField : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        std::optional<AppIcon> icon {};
        QString errorText {};
        KeyboardType keyboardType = KeyboardType::Text;
        TextCapitalization capitalization = TextCapitalization::None;
        bool obscureText = false;
        bool enabled = true;
        // Shown like a disabled field, but its text can be selected, copied and read by Tab.
        bool readOnly = false;
        std::function<void()> onTap {};
        std::function<void(const QString&)> onChanged {};
        int maxLines = 1;
        QValidator* formatter = nullptr; // filters typed and pasted text; the field takes it over
        FieldDecoration decoration {};
    };

    AppFormField(const QString& label, Options options, QWidget* parent = nullptr);

    QString label() const { return m_label; }
    QString text() const;
    // Replaces the text as the page's text state would (onChanged is not called).
    void setText(const QString& text);
    void setErrorText(const QString& errorText);
    // The error line as shown: the field's error text, else the decoration's, else empty.
    QString shownErrorText() const;
    void setObscured(bool obscured);
    bool isObscured() const;
    bool isLabelFloating() const;
    // The editing widget (a QLineEdit for one line, a QTextEdit otherwise).
    QWidget* editor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // Enter in a one-line field: pages run their default action.
    void submitted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createLineEditor();
    void createMultiLineEditor();
    void makeReadOnly();
    void editedByUser();
    void refreshError();
    void refreshPlaceholder();
    std::optional<AppIcon> prefixIcon() const;
    qreal labelReserve() const;
    int editorHeight(int width) const;
    int editorWidth(int width) const;
    QRectF boxRect() const;
    void placeChildren();

    QString m_label;
    Options m_options;
    QLineEdit* m_line = nullptr;
    QTextEdit* m_multi = nullptr;
    ThemedLabel* m_error;
    bool m_settingText = false;
};
