#pragma once

#include "ui/kit/DropDownChoice.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

// The searchable list of a single-choice drop-down, as a modal dialog: a keyword field above
// the choices the search function keeps, and a close button. Enter or a double click picks the
// current choice; Escape or the close button leaves without choosing. A choice an assistive tool
// selects becomes the current one, so Enter then picks it.
class ChoiceSearchDialog : public QDialog
{
    Q_OBJECT

public:
    // `clearLabel` names the keyword field's clear button for assistive tools.
    ChoiceSearchDialog(const QString& title, const QString& closeLabel, const QString& clearLabel,
        const QList<DropDownChoice>& choices, ChoiceSearch search, QWidget* parent = nullptr);

    // The position in the choices of the picked one, once accepted.
    int chosenPosition() const { return m_chosen; }
    QLineEdit* keywordField() const { return m_keyword; }
    QListWidget* choiceList() const { return m_list; }

private:
    void filter(const QString& keyword);
    void choose();

    QList<DropDownChoice> m_choices;
    ChoiceSearch m_search;
    QLineEdit* m_keyword;
    QListWidget* m_list;
    int m_chosen = -1;
};
