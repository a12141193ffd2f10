#pragma once

#include "ui/kit/AppIconButton.h"

#include <QPointer>
#include <functional>

class AppFormField;

// The eye at the end of a password field: a crossed-out eye while the password is hidden, an
// open eye in brand terracotta while it is shown; pressing it flips the field. It is a checkable
// button, checked while the password is shown, so assistive tools read its state.
class PasswordVisibilityButton : public AppIconButton
{
    Q_OBJECT

public:
    explicit PasswordVisibilityButton(bool shown, QWidget* parent = nullptr);

    // Makes the button flip `field` and report each new state to `onChanged`.
    void bind(AppFormField* field, std::function<void(bool shown)> onChanged);

    bool isShown() const { return m_shown; }

private:
    void flip();
    void showState(bool shown);

    bool m_shown = false;
    QPointer<AppFormField> m_field;
    std::function<void(bool)> m_onChanged;
};
