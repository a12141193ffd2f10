#pragma once

#include <QLineEdit>

// A one-line search field: the search icon before the text, the hint that is also its accessible
// name, a clear button while it holds text, and Esc that empties it (a second Esc goes on to the
// page). No autocorrection: codes and names are searched as typed.
class AppSearchField : public QLineEdit
{
    Q_OBJECT

public:
    explicit AppSearchField(const QString& hint, const QString& text = {}, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
