#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

class QListView;

// The content of a bottom sheet that offers one choice out of a list of texts, separated by
// rules, with a check mark on the current one (if any), under a header with the sheet's title and
// a close button. A click, or Enter on the current entry, closes the sheet with that entry;
// closing it otherwise (the close button, Escape, a click outside, a drag) leaves no choice.
class ItemChoiceSheet : public QWidget
{
    Q_OBJECT

public:
    ItemChoiceSheet(const QString& title, const QStringList& entries, std::optional<int> checked,
        QWidget* parent = nullptr);

    QListView* list() const { return m_list; }

Q_SIGNALS:
    // The entry chosen, just before the sheet closes.
    void chosen(int entry);

private:
    void choose(const QModelIndex& index);

    QListView* m_list;
    bool m_closing = false;
};
