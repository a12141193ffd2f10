#pragma once

#include "pages/chrome/Page.h"

#include <QCoroTask>

class Repository;

// The first page of every run: it tells the problems start-up met (AppContext::startupNotices),
// one question dialog each, then it shows the brand while it loads the stored session, renews it
// with an automatic sign-in when the portal can be reached, and then replaces itself with the
// home page, or with the sign-in page when nobody is signed in, the session cannot be loaded or
// the portal refuses the stored credentials.
class SplashPage : public Page
{
    Q_OBJECT

public:
    explicit SplashPage(Repository& repository, QWidget* parent = nullptr);

protected:
    QWidget* build() override;
    void afterFirstFrame() override;

private:
    Repository& m_repository;
    // Answers false when the page went meanwhile.
    QCoro::Task<bool> showStartupNotices();
    QCoro::Task<> decide();
};
