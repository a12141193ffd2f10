#pragma once

#include <QWidget>

class AppIconButton;
class QLineEdit;

// The search bar of the item list: the search field (search icon, the hint "Cerca", no
// autocorrection), the search mode button, and, while the field holds text, the clear button.
class ItemSearchBar : public QWidget
{
    Q_OBJECT

public:
    explicit ItemSearchBar(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    // Empties the field; textChanged follows.
    void clear();
    void focusField();

    QLineEdit* field() const { return m_field; }
    AppIconButton* modeButton() const { return m_modeButton; }
    AppIconButton* clearButton() const { return m_clearButton; }

Q_SIGNALS:
    void textChanged(const QString& text);
    void modeRequested();
    // Down in the field: the user moves on to the rows.
    void downPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_field;
    AppIconButton* m_modeButton;
    AppIconButton* m_clearButton;
};
