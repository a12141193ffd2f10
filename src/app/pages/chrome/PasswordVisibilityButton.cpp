/*
 * Keeps the icon, the checked flag and the bound field in step with m_shown, which is the state
 * that counts. A press goes through flip(), which updates the button first, then the field, then
 * the callback.
 */
#include "pages/chrome/PasswordVisibilityButton.h"

#include "pages/chrome/ToolkitTexts.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppFormField.h"

PasswordVisibilityButton::PasswordVisibilityButton(bool shown, QWidget* parent)
    : AppIconButton(
        AppIcons::visibilityOff, ToolkitTexts::showPassword.toString(), [this] { flip(); }, parent)
{
    setObjectName(QStringLiteral("passwordVisibility"));
    setCheckable(true);
    showState(shown);
}

// Nothing is applied to `field` here, so it must already match the state given to the constructor.
void PasswordVisibilityButton::bind(AppFormField* field, std::function<void(bool shown)> onChanged)
{
    m_field = field;
    m_onChanged = std::move(onChanged);
}

void PasswordVisibilityButton::flip()
{
    showState(!m_shown);
    if (m_field)
        m_field->setObscured(!m_shown);
    if (m_onChanged)
        m_onChanged(m_shown);
}

void PasswordVisibilityButton::showState(bool shown)
{
    m_shown = shown;
    // A click has already toggled the checked flag by itself; it only mirrors m_shown.
    setChecked(shown);
    setAppIcon(shown ? AppIcons::visibility : AppIcons::visibilityOff);
    setIconColor(shown ? activeTheme().colors.brandTerracotta : activeTheme().textField.suffixIcon);
}
