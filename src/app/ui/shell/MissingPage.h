#pragma once

#include "ui/shell/AppRoute.h"

#include <QWidget>

class AppEmptyState;

// Stands in for the page of a route whose page builder has not been registered: the page
// background with the empty-state message, in the current language. It takes the keyboard focus,
// and Escape or Alt+Left goes back to the page below, so the stand-in never traps the user.
class MissingPage : public QWidget
{
    Q_OBJECT

public:
    explicit MissingPage(const AppRoute& route, QWidget* parent = nullptr);

    QString message() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    AppEmptyState* m_emptyState;
};
