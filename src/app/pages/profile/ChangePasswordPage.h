#pragma once

#include "pages/chrome/Page.h"

#include <QCoroTask>
#include <QPointer>
#include <array>

class AppButton;
class AppFormField;

class Repository;

// Changes the account's password on the server after six local checks: the old password must be
// the one of the session, the new one must differ from it and be confirmed. On success the user
// is told and taken back to the profile.
class ChangePasswordPage : public Page
{
    Q_OBJECT

public:
    enum Field { OldPassword, NewPassword, Confirmation, FieldCount };

    explicit ChangePasswordPage(Repository& repository, QWidget* parent = nullptr);

    // The field's object name, by which tests and assistive tools find it.
    static QString fieldName(Field field);

protected:
    QWidget* build() override;
    void keepState() override;

private:
    Repository& m_repository;
    void submit();
    QCoro::Task<> changePassword(QString newPassword);
    QCoro::Task<> rememberNewPassword(QString newPassword);
    void setLoading(bool loading) override;
    void setFieldError(Field field, const QString& key);

    // What the page keeps across a rebuild. Errors are translation keys; empty means none.
    struct State
    {
        std::array<QString, FieldCount> texts;
        std::array<QString, FieldCount> errors;
        bool loading = false;
    };
    State m_state;

    std::array<QPointer<AppFormField>, FieldCount> m_fields;
    QPointer<AppButton> m_submitButton;
};
