#pragma once

#include "pages/chrome/Page.h"

#include <QCoroTask>
#include <QPointer>

class LoadingView;
class TextEditingController;

class Repository;
class WishlistBook;

// The fifth tab: who is signed in (names, e-mail, role), what the running client is (name,
// version, legal line, company) and the account actions: change password, password recovery, the licences
// list, log-out and account erasure.
class ProfilePage : public Page
{
    Q_OBJECT

public:
    ProfilePage(Repository& repository, WishlistBook& book, QWidget* parent = nullptr);

protected:
    QWidget* build() override;

private:
    // Who is signed in: names, e-mail and role.
    QWidget* buildAccount();
    QWidget* buildAbout();
    QWidget* buildActions();
    QCoro::Task<> logOut();
    // Signs out and goes to the sign-in page.
    void endSession();
    QCoro::Task<> eraseAccount();
    void setLoading(bool loading) override;

    Repository& m_repository;
    WishlistBook& m_book;
    bool m_loading = false;
    // The address typed in the recovery dialog, kept between its openings.
    TextEditingController* m_recoveryText;
    QPointer<LoadingView> m_body;
};
