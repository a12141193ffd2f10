/*
 * Drives a drop-down with a searchable chooser the way a user or a screen reader would, and checks
 * what it reports back. The test functions build their own drop-downs, so no selection passes from
 * one to the next. They open the chooser by a click, a key or openChoices(), then type or press
 * keys in its keyword field. Results are read from the callbacks, the drop-down's value and the
 * captions listed. A closed chooser may disappear only once the event loop runs, so checks for its
 * disappearance wait.
 */
#include "ui/kit/AppDropDownSearchSingle.h"

#include "ui/kit/AppIconButton.h"
#include "ui/kit/ChoiceSearchDialog.h"
#include "ui/kit/DropDownBox.h"
#include "ui/kit/ThemedLabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The order is neither alphabetical nor numeric, so a list that sorted its entries would be
// noticed. Tests rely on Italy being first and France second.
QList<DropDownChoice> countries()
{
    return {
        { 380, QStringLiteral("Italy") },
        { 250, QStringLiteral("France") },
        { 276, QStringLiteral("Germany") },
        { 724, QStringLiteral("Spain") },
    };
}

// count() includes hidden rows, so these comparisons hold only if a search takes the other choices
// out of the list instead of hiding them.
QStringList shownCaptions(const ChoiceSearchDialog& dialog)
{
    QStringList captions;
    for (int row = 0; row < dialog.choiceList()->count(); ++row)
        captions << dialog.choiceList()->item(row)->text();
    return captions;
}

} // namespace

class AppDropDownSearchSingleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cannotBeOpenedWithoutChoices();
    void searchFunctionDecidesWhichChoicesShow();
    void choosingCallsOnChangedAndShowsTheCaption();
    void escapeClosesWithoutChoosing();
    void clearEmptiesTheSelection();
    void errorTextShowsBelowTheBox();
    void assistiveToolsChooseAndReadEveryButton();
    void choicesOpenInsideTheWindowAndKeepTheFocus();
};

void AppDropDownSearchSingleTest::cannotBeOpenedWithoutChoices()
{
    AppDropDownSearchSingle dropDown(QStringLiteral("Country"), { .closeLabel = QStringLiteral("Close") });
    dropDown.show();
    QVERIFY(!dropDown.box()->isEnabled());
    QTest::mouseClick(dropDown.box(), Qt::LeftButton);
    // The disabled box already ignores the click; this direct call checks that openChoices()
    // itself refuses to open an empty list.
    dropDown.openChoices();
    QVERIFY(!dropDown.choiceDialog());

    // Choices that arrive after construction must enable the existing box.
    dropDown.setChoices(countries());
    QVERIFY(dropDown.box()->isEnabled());
    QTest::mouseClick(dropDown.box(), Qt::LeftButton);
    QVERIFY(dropDown.choiceDialog());
    dropDown.choiceDialog()->reject();
}

void AppDropDownSearchSingleTest::searchFunctionDecidesWhichChoicesShow()
{
    QStringList keywords;
    // Matches the start of the caption only, unlike the default search.
    const ChoiceSearch startsWith
        = [&keywords](const QString& keyword, const QList<DropDownChoice>& choices) {
              // Records each call, so the test can also tell when the search function was not
              // asked.
              keywords << keyword;
              QList<int> positions;
              for (int index = 0; index < choices.size(); ++index) {
                  if (choices[index].caption.startsWith(keyword, Qt::CaseInsensitive))
                      positions << index;
              }
              return positions;
          };
    AppDropDownSearchSingle dropDown(
        QStringLiteral("Country"), { .choices = countries(), .searchFn = startsWith });
    dropDown.show();
    dropDown.openChoices();
    ChoiceSearchDialog* dialog = dropDown.choiceDialog();
    QVERIFY(dialog);
    QCOMPARE(shownCaptions(*dialog), QStringList({ "Italy", "France", "Germany", "Spain" }));
    QTest::keyClicks(dialog->keywordField(), QStringLiteral("g"));
    QCOMPARE(shownCaptions(*dialog), QStringList({ "Germany" }));
    // Opening the chooser showed all four choices with an empty keyword, yet only "g" is recorded:
    // the function is not called for an empty keyword.
    QCOMPARE(keywords, QStringList({ "g" }));
    dialog->keywordField()->clear();
    QTest::keyClicks(dialog->keywordField(), QStringLiteral("an"));
    // No caption starts with "an", so the list is empty, although France and Germany contain it.
    QCOMPARE(shownCaptions(*dialog), QStringList());
    dialog->reject();

    // Without a searchFn the default search looks anywhere in the caption and ignores case, so
    // "AN" finds France and Germany.
    AppDropDownSearchSingle byDefault(QStringLiteral("Country"), { .choices = countries() });
    byDefault.openChoices();
    QTest::keyClicks(byDefault.choiceDialog()->keywordField(), QStringLiteral("AN"));
    QCOMPARE(shownCaptions(*byDefault.choiceDialog()), QStringList({ "France", "Germany" }));
    byDefault.choiceDialog()->reject();
}

void AppDropDownSearchSingleTest::choosingCallsOnChangedAndShowsTheCaption()
{
    QVariantList chosen;
    AppDropDownSearchSingle dropDown(QStringLiteral("Country"),
        { .choices = countries(), .onChanged = [&chosen](const QVariant& value) { chosen << value; } });
    dropDown.show();
    dropDown.box()->setFocus();
    // The box must open from the keyboard as well as by mouse.
    QTest::keyClick(dropDown.box(), Qt::Key_Return);
    ChoiceSearchDialog* dialog = dropDown.choiceDialog();
    QVERIFY(dialog);
    // Only Spain contains "ain", so Return in the keyword field has a single choice to take.
    QTest::keyClicks(dialog->keywordField(), QStringLiteral("ain"));
    QTest::keyClick(dialog->keywordField(), Qt::Key_Return);
    QCOMPARE(chosen, QVariantList({ 724 }));
    QCOMPARE(dropDown.value(), std::optional<QVariant>(724));
    QCOMPARE(dropDown.selectedCaption(), QStringLiteral("Spain"));
    // The label stays the accessible name and the choice goes into the description, so a screen
    // reader can tell the field from its content.
    QCOMPARE(dropDown.box()->accessibleName(), QStringLiteral("Country"));
    QCOMPARE(dropDown.box()->accessibleDescription(), QStringLiteral("Spain"));
    // Waits until the first chooser is gone, so that the one used below is a new one.
    QTRY_VERIFY(!dropDown.choiceDialog());

    dropDown.openChoices();
    // Down works from the keyword field and moves the list's current row. It leads from Italy to
    // France (250), which shows that the new chooser starts at the first row and not at Spain,
    // chosen before.
    QTest::keyClick(dropDown.choiceDialog()->keywordField(), Qt::Key_Down);
    QTest::keyClick(dropDown.choiceDialog()->keywordField(), Qt::Key_Return);
    QCOMPARE(chosen, QVariantList({ 724, 250 }));
}

void AppDropDownSearchSingleTest::escapeClosesWithoutChoosing()
{
    int changes = 0;
    AppDropDownSearchSingle dropDown(QStringLiteral("Country"),
        { .choices = countries(), .value = QVariant(380), .onChanged = [&changes](const QVariant&) {
             ++changes;
         } });
    dropDown.show();
    QCOMPARE(dropDown.selectedCaption(), QStringLiteral("Italy"));
    dropDown.openChoices();
    // A QPointer turns null when the dialog is destroyed, so the wait below can test it; a plain
    // pointer would dangle.
    QPointer<ChoiceSearchDialog> dialog = dropDown.choiceDialog();
    QTest::keyClick(dialog->keywordField(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    // Counted since construction, so this also shows that the initial value 380 does not call
    // onChanged.
    QCOMPARE(changes, 0);
    QCOMPARE(dropDown.value(), std::optional<QVariant>(380));
}

void AppDropDownSearchSingleTest::clearEmptiesTheSelection()
{
    int clears = 0;
    AppDropDownSearchSingle dropDown(QStringLiteral("Country"),
        { .choices = countries(),
            .value = QVariant(250),
            .onClear = [&clears] { ++clears; },
            .clearLabel = QStringLiteral("Clear") });
    dropDown.resize(320, dropDown.sizeHint().height());
    dropDown.show();
    AppIconButton* clear = dropDown.box()->clearButton();
    QVERIFY(clear->isVisible());
    QCOMPARE(clear->accessibleName(), QStringLiteral("Clear"));
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(clears, 1);
    // A cleared drop-down holds no value at all, which differs from holding an empty QVariant.
    QCOMPARE(dropDown.value(), std::nullopt);
    QCOMPARE(dropDown.selectedCaption(), QString());
    QVERIFY(!clear->isVisible());
    // The clear button belongs to the box, and a click on the box opens the chooser, so the button
    // has to keep its click to itself.
    QVERIFY2(!dropDown.choiceDialog(), "clearing does not open the list");
}

void AppDropDownSearchSingleTest::errorTextShowsBelowTheBox()
{
    AppDropDownSearchSingle dropDown(
        QStringLiteral("Country"), { .errorText = QStringLiteral("Choose a country") });
    dropDown.show();
    // Found by its object name, which the widget therefore has to keep.
    auto* error = dropDown.findChild<ThemedLabel*>(QStringLiteral("errorText"));
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("Choose a country"));
    dropDown.setErrorText(QString());
    // An empty text has to hide the label, not just blank it.
    QVERIFY(!error->isVisible());
}

// A screen reader selects a choice with the item's own action, then presses Enter: the choice it
// selected is the one taken; and every button of the dialog, the keyword field's included, has a
// name.
void AppDropDownSearchSingleTest::assistiveToolsChooseAndReadEveryButton()
{
    QVariantList chosen;
    AppDropDownSearchSingle dropDown(QStringLiteral("Country"),
        { .choices = countries(),
            .onChanged = [&chosen](const QVariant& value) { chosen << value; },
            .closeLabel = QStringLiteral("Close"),
            .clearLabel = QStringLiteral("Clear") });
    dropDown.show();
    dropDown.openChoices();
    ChoiceSearchDialog* dialog = dropDown.choiceDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::keyClicks(dialog->keywordField(), QStringLiteral("a"));
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        // Hidden buttons are not offered to the user, so they need no name.
        if (!button->isVisible())
            continue;
        // Asks the accessibility interface, as a screen reader does, so a name that comes from the
        // button's own text counts too. The const_cast is there because the query takes a
        // non-const object.
        const QString name = QAccessible::queryAccessibleInterface(const_cast<QAbstractButton*>(button))
                                 ->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), button->metaObject()->className());
    }

    // "a" keeps Italy, France, Germany and Spain; the current one is the first.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(dialog->choiceList());
    QAccessibleInterface* spain = nullptr;
    // Searches by name, so the test does not depend on the position of the accessible child.
    for (int index = 0; index < list->childCount(); ++index) {
        if (list->child(index)->text(QAccessible::Name) == QStringLiteral("Spain"))
            spain = list->child(index);
    }
    QVERIFY(spain);
    QVERIFY(spain->actionInterface());
    // If the toggle action is missing, the message lists the actions that are offered.
    QVERIFY2(spain->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()),
        qPrintable(spain->actionInterface()->actionNames().join(u", ")));
    spain->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTest::keyClick(dialog->keywordField(), Qt::Key_Return);
    // Italy was current before the action. Had the action only marked Spain without making it the
    // choice to take, Return would have given 380 instead of 724.
    QCOMPARE(chosen, QVariantList({ 724 }));
}

void AppDropDownSearchSingleTest::choicesOpenInsideTheWindowAndKeepTheFocus()
{
    QWidget window;
    window.resize(1000, 700);
    auto* layout = new QVBoxLayout(&window);
    auto* dropDown = new AppDropDownSearchSingle(
        QStringLiteral("Country"), { .choices = countries(), .closeLabel = QStringLiteral("Close") });
    layout->addWidget(dropDown);
    layout->addStretch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Counted before opening, so that any additional top-level widget shows up as a difference.
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    dropDown->openChoices();
    QPointer<ChoiceSearchDialog> dialog = dropDown->choiceDialog();
    QVERIFY(dialog);
    QVERIFY2(!dialog->isWindow(), "the chooser is a window of its own");
    QCOMPARE(dialog->window(), &window);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore.size());
    // The widget of this name has to cover the whole window, which puts it between the chooser and
    // the page.
    auto* barrier = window.findChild<QWidget*>(QStringLiteral("inWindowDialog"));
    QVERIFY(barrier);
    QTRY_VERIFY(barrier->isVisible());
    QCOMPARE(barrier->geometry(), window.rect());
    // Allows for whole-pixel rounding. The centre of a 1000 by 700 rectangle is (499, 349) in Qt,
    // so a chooser centred at (500, 350) is 1 + 1 = 2 away and still passes.
    QVERIFY((dialog->geometry().center() - window.rect().center()).manhattanLength() <= 2);

    // Tab goes round the chooser's controls, never to the page behind it.
    QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
    for (int press = 0; press < 6; ++press) {
        // Each press goes to the widget that has the focus at that moment, so the six presses
        // follow the tab order from control to control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(dialog->isAncestorOf(QApplication::focusWidget()),
            qPrintable(QStringLiteral("Tab %1 left the chooser").arg(press + 1)));
    }
    // The covering widget and the chooser must follow the window while open, not keep the geometry
    // they were opened with.
    window.resize(1400, 900);
    QTRY_COMPARE(barrier->geometry(), window.rect());
    QVERIFY((dialog->geometry().center() - window.rect().center()).manhattanLength() <= 2);

    QTest::keyClick(dialog->keywordField(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    // The covering widget has to go along with the chooser; left behind, it would still lie over
    // the page.
    QTRY_VERIFY(!window.findChild<QWidget*>(QStringLiteral("inWindowDialog")));
}

QTEST_MAIN(AppDropDownSearchSingleTest)
#include "AppDropDownSearchSingleTest.moc"
