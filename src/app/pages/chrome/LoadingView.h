#pragma once

#include <QPointer>
#include <QStackedWidget>

// A page body that shows either its content or, while the page waits, a centred busy indicator
// in its place. The content stays alive meanwhile, with what was typed into it, and gets the
// focus back when it shows again: where it was, or its first control when the focus could only
// wait on the page's bars.
class LoadingView : public QStackedWidget
{
    Q_OBJECT

public:
    explicit LoadingView(QWidget* content, QWidget* parent = nullptr);

    void setLoading(bool loading);
    bool isLoading() const;

private:
    void giveFocusBack();

    QPointer<QWidget> m_focusBefore;
};
