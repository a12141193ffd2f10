// Where the focus goes when a page or part of one arrives: its first control past the bars.

#include "ui/kit/FocusHome.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Each test builds a small page with bars marked through FocusHome and compares the answer by
// object name. firstTabStop() only looks for the control, while focusFirstTabStop() also moves the
// focus and tells whether it found one.
class FocusHomeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstTabStopPassesOverBarsAndHiddenControls_data()
    {
        QTest::addColumn<bool>("fieldShown");
        QTest::addColumn<bool>("fieldEnabled");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a field after the bar") << true << true << u"field"_s;
        QTest::newRow("hidden field: the next control") << false << true << u"save"_s;
        QTest::newRow("disabled field: the next control") << true << false << u"save"_s;
    }

    // Back comes first in the tab order, so only the mark on its bar keeps it from being the
    // answer. The field sits one level deeper than the bar and Save, which makes the search go
    // into plain containers too.
    void firstTabStopPassesOverBarsAndHiddenControls()
    {
        QFETCH(bool, fieldShown);
        QFETCH(bool, fieldEnabled);
        QFETCH(QString, expected);
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* bar = new QWidget;
        auto* back = new QPushButton(u"Back"_s, bar);
        back->setObjectName(u"back"_s);
        FocusHome::passOver(bar);
        auto* scroll = new QWidget; // a container: takes no focus
        auto* field = new QLineEdit(scroll);
        field->setObjectName(u"field"_s);
        auto* save = new QPushButton(u"Save"_s);
        save->setObjectName(u"save"_s);
        layout->addWidget(bar);
        layout->addWidget(scroll);
        layout->addWidget(save);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Changed only once the page is on screen: children of a hidden page count as not visible,
        // whatever their own setting.
        field->setVisible(fieldShown);
        field->setEnabled(fieldEnabled);

        QWidget* home = FocusHome::firstTabStop(&page);
        QVERIFY(home);
        QCOMPARE(home->objectName(), expected);
        QVERIFY(FocusHome::focusFirstTabStop(&page));
        // Polled because the application has a focus widget only while one of its windows is
        // active, and activation comes from the window system in its own time.
        QTRY_COMPARE(QApplication::focusWidget(), home);
    }

    void aPageOfBarsOnlyFocusesItsBar_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<QString>("expected");
        QTest::newRow("back only") << false << u"back"_s;
        QTest::newRow("an action before the back button") << true << u"add"_s;
    }

    // With nothing outside the bar, the search has to fall back on the controls it would otherwise
    // pass over.
    void aPageOfBarsOnlyFocusesItsBar()
    {
        QFETCH(bool, withAction);
        QFETCH(QString, expected);
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* bar = new QWidget;
        auto* barLayout = new QVBoxLayout(bar);
        auto* back = new QPushButton(u"Back"_s);
        back->setObjectName(u"back"_s);
        // Add is placed after Back, so tab order alone would choose Back. The last-resort mark
        // lets Add win, yet Back is still the answer when it is the only control.
        FocusHome::lastResort(back);
        barLayout->addWidget(back);
        if (withAction) {
            auto* add = new QPushButton(u"Add"_s);
            add->setObjectName(u"add"_s);
            barLayout->addWidget(add);
        }
        FocusHome::passOver(bar);
        layout->addWidget(bar);
        page.show();
        QWidget* home = FocusHome::firstTabStop(&page);
        QVERIFY(home);
        QCOMPARE(home->objectName(), expected);
    }

    void nothingToFocusAnswersNone()
    {
        QWidget page;
        // A plain QWidget has no focus policy, so neither the page nor its child is a tab stop;
        // the search answers null and the focusing call answers false.
        new QWidget(&page);
        page.show();
        QCOMPARE(FocusHome::firstTabStop(&page), nullptr);
        QVERIFY(!FocusHome::focusFirstTabStop(&page));
    }
};

QTEST_MAIN(FocusHomeTest)
#include "FocusHomeTest.moc"
