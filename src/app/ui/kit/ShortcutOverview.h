#pragma once

#include "ui/kit/DialogCard.h"

#include <QList>
#include <QString>
#include <functional>

class QTreeWidget;

// One shortcut as the overview lists it: what it does and its keys, both already in words.
struct ShortcutOverviewRow
{
    QString action;
    QString keys;
};

// The shortcuts that work on one page (or everywhere), under the page's name.
struct ShortcutOverviewSection
{
    QString title;
    QList<ShortcutOverviewRow> rows;
};

// The dialog that lists the client's keyboard shortcuts page by page. The list is one Tab stop
// whose rows a screen reader reads as "action, keys"; the close button and Escape call `onClose`.
class ShortcutOverview : public DialogCard
{
    Q_OBJECT

public:
    ShortcutOverview(const QString& title, const QString& closeLabel,
        const QList<ShortcutOverviewSection>& sections, std::function<void()> onClose,
        QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_onClose;
    QTreeWidget* m_list;
};
