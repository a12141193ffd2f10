#pragma once

#include "ui/kit/AppIcon.h"

#include <QKeySequence>
#include <QWidget>
#include <functional>

class AppIconButton;
class QHBoxLayout;
class QPushButton;
class ThemedLabel;

// The bar at the top of a page: the theme's app-bar title, flat on the page, with a back button
// in front of it on pages that were pushed onto another one. The button, and Alt+Left anywhere
// on the page once installBackShortcut() ran, pop the page (after asking a page that guards its
// leave). The page's actions sit at the bar's
// end, in the order they were added.
class AppTopBar : public QWidget
{
    Q_OBJECT

public:
    enum class Leading { None, Back };

    AppTopBar(const QString& title, Leading leading, QWidget* parent = nullptr);

    QString title() const;
    // Makes `keys` (the platform's Back keys: Alt+Left) go back while the focus is anywhere
    // inside `page`. A text field inside keeps the editing keys it uses.
    void installBackShortcut(QWidget* page, const QKeySequence& keys = QKeySequence::Back);
    AppIconButton* backButton() const { return m_back; }
    // Lines the title up with a content column starting at `left` (the back button before it where
    // there is room, else the back button at the column's edge) and ends the actions `rightGap` before the
    // bar's right edge; never closer to the bar's edges than its own insets.
    void alignContent(int left, int rightGap);

    // An icon action named `name` for assistive tools (its tooltip too).
    AppIconButton* addIconAction(AppIcon icon, const QString& name, std::function<void()> onPressed);
    // A text action, drawn as the theme's text buttons.
    QPushButton* addTextAction(const QString& text, std::function<void()> onPressed);

    QSize sizeHint() const override;

private:
    void goBack();

    QHBoxLayout* m_layout;
    ThemedLabel* m_title;
    AppIconButton* m_back = nullptr;
    QList<QKeySequence> m_backKeys;
};
