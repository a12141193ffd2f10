#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/kit/DropDownChoice.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class ChoiceSearchDialog;
class DropDownBox;
class ThemedLabel;

// A single-choice field whose list opens as a searchable dialog (the sign-up country). It can
// be opened only while it has choices. Choosing calls `onChanged` with the chosen value; the
// clear button empties the selection and calls `onClear`. The error text, when not empty, turns
// the border red and shows below the box. Captions of the dialog's close button and of the
// clear button come from the page, like every text.
class AppDropDownSearchSingle : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        QString errorText {};
        AppIcon icon = AppIcons::flag;
        QList<DropDownChoice> choices {};
        std::optional<QVariant> value {};
        std::function<void(const QVariant&)> onChanged {};
        std::function<void()> onClear {};
        ChoiceSearch searchFn {}; // searchCaptions when not given
        QString closeLabel {};
        QString clearLabel {};
    };

    AppDropDownSearchSingle(const QString& hint, Options options, QWidget* parent = nullptr);

    void setChoices(const QList<DropDownChoice>& choices);
    void setValue(const std::optional<QVariant>& value);
    std::optional<QVariant> value() const { return m_options.value; }
    // The caption of the selected value (empty when nothing or an unknown value is selected).
    QString selectedCaption() const;
    void setErrorText(const QString& errorText);
    QString errorText() const { return m_options.errorText; }

    // Opens the choice dialog inside the window, over a barrier (returns at once); does nothing
    // without choices.
    void openChoices();
    // The open choice dialog, if any.
    ChoiceSearchDialog* choiceDialog() const { return m_dialog; }
    DropDownBox* box() const { return m_box; }

private:
    void refresh();
    void applyChoice(int position);
    void clear();

    QString m_hint;
    Options m_options;
    DropDownBox* m_box;
    ThemedLabel* m_error;
    QPointer<ChoiceSearchDialog> m_dialog;
};
