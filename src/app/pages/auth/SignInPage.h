#pragma once

#include "pages/chrome/Page.h"

#include <QCoroTask>
#include <QPointer>

class AppButton;
class AppFormField;
class QPushButton;
class TextEditingController;

class Repository;

// Sign-in with e-mail and password, password recovery by e-mail, and the way to sign-up. A
// successful sign-in replaces the stack with the home page; a refused one shows the server's
// reason in the snack bar and marks both fields, keeping what was typed.
class SignInPage : public Page
{
    Q_OBJECT

public:
    explicit SignInPage(Repository& repository, QWidget* parent = nullptr);

protected:
    QWidget* build() override;
    void keepState() override;

private:
    Repository& m_repository;
    QWidget* buildForm();
    void submit();
    QCoro::Task<> signIn(QString email, QString password);
    void startRecovery();
    void setLoading(bool loading) override;
    // Translation keys; empty clears.
    void setErrors(const QString& emailError, const QString& passwordError);

    // What the page keeps across a rebuild. Errors are translation keys; empty means none.
    struct State
    {
        QString email;
        QString password;
        QString emailError;
        QString passwordError;
        bool loading = false;
        bool passwordVisible = false;
    };
    State m_state;
    // The address typed in the recovery dialog, kept between its openings.
    TextEditingController* m_recoveryText;

    QPointer<AppFormField> m_emailField;
    QPointer<AppFormField> m_passwordField;
    QPointer<AppButton> m_signInButton;
    QPointer<QPushButton> m_recoveryButton;
    QPointer<AppButton> m_signUpButton;
};
