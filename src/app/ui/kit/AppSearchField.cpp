/*
 * Sets up a QLineEdit for searching once, in the constructor, and afterwards steps in only for
 * Esc; other keys keep the line edit's own handling.
 */
#include "ui/kit/AppSearchField.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"

#include <QAction>
#include <QKeyEvent>

namespace {
constexpr int searchIconSize = 20;
} // namespace

AppSearchField::AppSearchField(const QString& hint, const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    setPlaceholderText(hint);
    setAccessibleName(hint);
    setClearButtonEnabled(true);
    setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    QAction* icon = addAction(IconFont::toQIcon(AppIcons::search, activeTheme().scheme.icon, searchIconSize),
        QLineEdit::LeadingPosition);
    icon->setText(hint);
}

void AppSearchField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
        // clear() leaves the field empty, so the next Esc fails the test above and takes the base
        // class's path.
        clear();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
