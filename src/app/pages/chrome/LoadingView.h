#pragma once

#include <QStackedWidget>

// A page body that shows either its content or, while the page waits, a centred busy indicator
// in its place. The content stays alive meanwhile, with what was typed into it.
class LoadingView : public QStackedWidget
{
    Q_OBJECT

public:
    explicit LoadingView(QWidget* content, QWidget* parent = nullptr);

    void setLoading(bool loading);
    bool isLoading() const;
};
