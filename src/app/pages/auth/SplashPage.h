#pragma once

#include "pages/chrome/Page.h"

#include <QCoroTask>

// The first page of every run: it shows the brand while it loads the stored session, renews it
// with an automatic sign-in when the portal can be reached, and then replaces itself with the
// home page or, when nobody is signed in or anything fails, with the sign-in page.
class SplashPage : public Page
{
    Q_OBJECT

public:
    explicit SplashPage(QWidget* parent = nullptr);

protected:
    QWidget* build() override;
    void afterFirstFrame() override;

private:
    QCoro::Task<> decide();
};
