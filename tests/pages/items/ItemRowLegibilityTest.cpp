/*
 * Measures the contrast of an item row's texts and icons against the row's background, then
 * renders a real list and checks a painted pixel. Both tests rest on the same background, the
 * delegate's tint for a state laid over the list view's card colour, so the second shows that the
 * colour the first one calculates with is the one on screen. The theme has to be applied before
 * either runs, because the measured colours come from the active theme.
 */
#include "entity/ItemModel.h"
#include "entity/WishlistModel.h"
#include "pages/items/CatalogueRows.h"
#include "pages/items/ItemRowDelegate.h"
#include "pages/items/ItemRowListModel.h"
#include "pages/items/ItemRowListView.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/VeltraTheme.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets QtTest carry the row state in a QVariant, which a data column of this type needs.
Q_DECLARE_METATYPE(ItemRowDelegate::RowState)

namespace {

// WCAG's least contrast for body text, and for large text and icons.
constexpr qreal textContrast = 4.5;
constexpr qreal iconContrast = 3.0;

std::shared_ptr<ItemModel> item(const QString& code, const QString& name)
{
    auto made = std::make_shared<ItemModel>();
    made->itemCode = code;
    made->itemName = name;
    return made;
}

// Contrast needs the colour that ends up on screen, so the state's tint is blended onto the card
// beneath it.
QColor rowBackground(ItemRowDelegate::RowState state)
{
    return composited(ItemRowDelegate::stateTint(state), ItemRowListView::cardSurface());
}

} // namespace

// Every text and icon of an item row reads against the row in each of its states.
class ItemRowLegibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { applyVeltraTheme(*qApp, buildVeltraTheme()); }

    void everyPartReadsInEveryState_data()
    {
        QTest::addColumn<ItemRowDelegate::RowState>("state");
        const std::pair<const char*, ItemRowDelegate::RowState> states[] {
            { "at rest", ItemRowDelegate::RowState::Rest },
            { "hovered", ItemRowDelegate::RowState::Hovered },
            { "current", ItemRowDelegate::RowState::Current },
        };
        for (const auto& [name, state] : states)
            QTest::newRow(name) << state;
    }

    void everyPartReadsInEveryState()
    {
        QFETCH(ItemRowDelegate::RowState, state);
        const VeltraTheme& theme = activeTheme();
        const QColor row = rowBackground(state);
        // The box's fill goes onto the already tinted row, so a translucent fill takes on the
        // state's colour before the digits are measured.
        const QColor field = composited(theme.quantityField.fill, row);
        const struct
        {
            const char* part;
            QColor foreground;
            QColor background;
            qreal least;
        } pairs[] {
            { "code", theme.listRow.subtitle.color, row, textContrast },
            { "name", theme.listRow.text, row, textContrast },
            { "quantity", theme.quantityField.text.color, field, textContrast },
            { "minus", WishlistRowControls::lessColor(), row, iconContrast },
            { "plus", WishlistRowControls::moreColor(), row, iconContrast },
        };
        for (const auto& pair : pairs) {
            // A foreground with alpha is blended first too, as its bare RGB would give a ratio
            // that never appears on screen.
            const qreal ratio = contrastRatio(composited(pair.foreground, pair.background), pair.background);
            QVERIFY2(ratio >= pair.least,
                qPrintable(u"%1 at %2:1, below %3:1"_s.arg(QString::fromLatin1(pair.part))
                               .arg(ratio, 0, 'f', 2)
                               .arg(pair.least, 0, 'f', 1)));
        }
    }

    void aCurrentRowShowsOnlyTheDelegatesTint()
    {
        WishlistModel wishlist;
        ItemRowListModel model;
        auto rows = std::make_shared<CatalogueRows>(
            std::vector { item(u"AL10000"_s, u"Needle plate"_s), item(u"AL10001"_s, u"Bobbin case"_s) },
            wishlist);
        model.setRows(rows, std::vector<int> { 0, 1 });
        ItemRowListView view(&model);
        // The callbacks report no hovered part and no controller, so the current state is what
        // colours the row. The view is passed as parent because setItemDelegate takes no
        // ownership.
        view.setItemDelegate(new ItemRowDelegate(
            { .hoveredPart = [](const QModelIndex&) { return ItemRowDelegate::Part::None; },
                .textStateOf = [](const QModelIndex&) -> QuantityController* { return nullptr; },
                .quantityTyped = [](const QModelIndex&, const QString&) {} },
            &view));
        view.resize(700, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Focus and a current row are what could make a style paint its own highlight, which would
        // shift the sampled colour.
        view.setFocus();
        view.selectRow(0);
        QCOMPARE(view.currentIndex().row(), 0);

        const QImage shot = view.viewport()->grab().toImage();
        const QRect first = view.visualRect(model.index(0, 0));
        // Between the texts and the quantity box, and clear of the rounded tint's corners.
        const QColor sampled = shot.pixelColor(first.center().x(), first.top() + 4);
        const QColor expected = rowBackground(ItemRowDelegate::RowState::Current);
        // Two steps per channel are allowed for rounding in the blend: 200 expected accepts 198 to
        // 202.
        QVERIFY2(qAbs(sampled.red() - expected.red()) <= 2 && qAbs(sampled.green() - expected.green()) <= 2
                && qAbs(sampled.blue() - expected.blue()) <= 2,
            qPrintable(u"the current row is %1, not %2"_s.arg(sampled.name(), expected.name())));
    }
};

QTEST_MAIN(ItemRowLegibilityTest)
#include "ItemRowLegibilityTest.moc"
