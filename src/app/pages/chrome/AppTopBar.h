#pragma once

#include <QWidget>

class AppIconButton;
class ThemedLabel;

// The bar at the top of a page: the theme's app-bar title, flat on the page, with a back button
// in front of it on pages that were pushed onto another one. The button, and Alt+Left anywhere
// on the page once installBackShortcut() ran, pop the page.
class AppTopBar : public QWidget
{
    Q_OBJECT

public:
    enum class Leading { None, Back };

    AppTopBar(const QString& title, Leading leading, QWidget* parent = nullptr);

    QString title() const;
    // Makes Alt+Left go back while the focus is anywhere inside `page`.
    void installBackShortcut(QWidget* page);
    AppIconButton* backButton() const { return m_back; }

    QSize sizeHint() const override;

private:
    void goBack();

    ThemedLabel* m_title;
    AppIconButton* m_back = nullptr;
};
