#pragma once

#include "ui/shell/AppRoute.h"

#include <QWidget>

class AppEmptyState;

// Stands in for the page of a route whose page builder has not been registered: the page
// background with the empty-state message, in the current language.
class MissingPage : public QWidget
{
    Q_OBJECT

public:
    explicit MissingPage(const AppRoute& route, QWidget* parent = nullptr);

    QString message() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    AppEmptyState* m_emptyState;
};
