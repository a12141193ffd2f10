#pragma once

#include <QWidget>

class QListWidget;
class QPlainTextEdit;
class ThemedLabel;

// The list of the licences of everything the client ships: the components on the left, the
// chosen one's licence and notice on the right. Opened from the profile page as a plain page.
class LicencesPage : public QWidget
{
    Q_OBJECT

public:
    explicit LicencesPage(QWidget* parent = nullptr);

    QListWidget* componentList() const { return m_list; }
    QPlainTextEdit* noticeView() const { return m_notice; }

private:
    void showComponent(int row);

    QListWidget* m_list;
    ThemedLabel* m_name;
    ThemedLabel* m_licence;
    QPlainTextEdit* m_notice;
};
