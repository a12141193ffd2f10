/*
 * Assembles the gallery's sheets from the kit's widgets, one builder function per sheet, and
 * returns them in display order with a name and a width. Most builders stack captions and samples
 * in a Column and wrap it in a page background, which becomes the sheet's root. Colours and text
 * styles are read from the active theme while the widgets are being built, so the theme has to be
 * applied beforehand. Pictures come in two ways: as addresses handed to cards, or as ready images
 * put into plain labels.
 */
#include "GallerySections.h"

#include "GalleryPictures.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppCard.h"
#include "ui/kit/AppDropDownSearchSingle.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppKpiCard.h"
#include "ui/kit/AppModalHeader.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSectionIntro.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/ChoiceSearchDialog.h"
#include "ui/kit/GlowOrb.h"
#include "ui/kit/IconTile.h"
#include "ui/kit/ResponsiveCardGrid.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/wishlist/WishlistQuantityField.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The gallery is a developer tool: its captions are plain English, never translated.

const QMargins pageInsets(16, 8, 16, 20);
const QColor walnut(0x8C, 0x5B, 0x34);

// Stacks widgets from top to bottom without outer margins. It is a handle, not an owner: it has no
// destructor that deletes `widget`, so each builder has to pass `widget` on to a parent, which
// then takes the children along.
struct Column
{
    // Has to stay declared before `layout`: members are initialised in declaration order, and the
    // layout's initialiser already uses the widget.
    QWidget* widget = new QWidget;
    QVBoxLayout* layout = new QVBoxLayout(widget);

    Column(int spacing = 12)
    {
        // Without this the style's default margins would add to the insets of the page or card
        // around the column.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(spacing);
    }
    void add(QWidget* child) { layout->addWidget(child); }
    void caption(const QString& text)
    {
        add(new ThemedLabel(text, activeTheme().text.bodySmall.withWeight(QFont::Bold)));
    }
};

// Equal stretch factors share the width evenly as far as the children's size limits allow. An
// empty QWidget can take up a share, as in the icon button row of buttonSheet().
QWidget* row(std::initializer_list<QWidget*> children, int spacing = 14)
{
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* child : children)
        layout->addWidget(child, 1);
    return widget;
}

// Gives a sheet the common page insets. gridSheet() and surfaceSheet() build their backgrounds
// themselves, because they need other margins or two backgrounds side by side.
std::unique_ptr<QWidget> onPage(QWidget* content, bool decorated = false)
{
    return std::make_unique<AppPageBackground>(content, pageInsets, false, decorated);
}

// One palette entry: a coloured tile, its name and its value. The tile is given an empty icon of
// size 0, so the fill colour is what one sees.
QWidget* swatch(const QString& name, const QColor& color)
{
    const VeltraTheme& theme = activeTheme();
    Column column(6);
    column.add(new IconTile(
        AppIcon {}, { .size = 72, .radius = 18, .fill = color, .iconSize = 0, .iconColor = color }));
    column.add(new ThemedLabel(
        name, theme.text.bodySmall.withWeight(QFont::Bold).withColor(theme.colors.deepBrown)));
    // HexArgb puts the alpha first, so a translucent colour can be told from an opaque one:
    // walnut, which is opaque, would read #FF8C5B34.
    column.add(new ThemedLabel(color.name(QColor::HexArgb).toUpper(), theme.text.bodySmall));
    return column.widget;
}

// Three cards, one below the other: the palette, the text roles and the icon catalogue. The first
// two are lists kept by hand here, so a colour or role added to the theme has to be added to them
// too; the icons come from the catalogue itself.
std::unique_ptr<QWidget> themeSheet()
{
    const VeltraTheme& theme = activeTheme();
    const VeltraColors& c = theme.colors;
    Column column(18);
    column.add(new AppSectionIntro(QStringLiteral("Theme"), QStringLiteral("Palette, text styles and icons"),
        QStringLiteral("VELTRA KIT")));

    auto* swatches = new QWidget;
    auto* swatchLayout = new QGridLayout(swatches);
    swatchLayout->setContentsMargins(0, 0, 0, 0);
    const std::vector<std::pair<QString, QColor>> named = {
        { QStringLiteral("brand terracotta"), c.brandTerracotta },
        { QStringLiteral("deep brown"), c.deepBrown },
        { QStringLiteral("muted brown"), c.mutedBrown },
        { QStringLiteral("sand"), c.sand },
        { QStringLiteral("line beige"), c.lineBeige },
        { QStringLiteral("shadow brown"), c.shadowBrown },
        { QStringLiteral("cream"), c.cream },
        { QStringLiteral("page cream"), c.pageCream },
        { QStringLiteral("error red"), c.errorRed },
        { QStringLiteral("white"), c.white },
    };
    // The row is 0 for each entry and the index is the column, so the ten swatches stand side by
    // side.
    for (std::size_t index = 0; index < named.size(); ++index)
        swatchLayout->addWidget(swatch(named[index].first, named[index].second), 0, int(index));
    column.add(new AppSurfaceCard(swatches, QMargins(18, 18, 18, 18), 28));

    Column styles(6);
    // Sizes, weights and line heights in these captions are plain text, not read from the styles.
    // When a style changes in the theme, its caption has to be changed here as well.
    const std::vector<std::pair<QString, TextStyle>> roles = {
        { QStringLiteral("Headline large 34/800"), theme.text.headlineLarge },
        { QStringLiteral("Headline medium 28/800"), theme.text.headlineMedium },
        { QStringLiteral("Title large 22/800"), theme.text.titleLarge },
        { QStringLiteral("Title medium 16/700"), theme.text.titleMedium },
        { QStringLiteral("Body large 15, line height 1.45"), theme.text.bodyLarge },
        { QStringLiteral("Body medium 14, line height 1.45"), theme.text.bodyMedium },
        { QStringLiteral("Body small 12, line height 1.35"), theme.text.bodySmall },
        { QStringLiteral("LABEL LARGE 14/700, SPACING 0.2"), theme.text.labelLarge },
        { QStringLiteral("App bar title 22/800"), theme.appBar.title },
    };
    for (const auto& [text, style] : roles)
        styles.add(new ThemedLabel(text, style));
    column.add(new AppSurfaceCard(styles.widget, QMargins(18, 18, 18, 18), 28));

    auto* icons = new QWidget;
    auto* iconLayout = new QGridLayout(icons);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->setSpacing(8);
    constexpr int iconColumns = 8;
    int index = 0;
    // Driven by the catalogue, so an icon added there appears without a change in this function.
    for (const AppIcons::NamedIcon& named : AppIcons::catalogue()) {
        auto* cell = new QWidget;
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->setSpacing(6);
        cellLayout->addWidget(new IconTile(named.icon,
            { .size = 28,
                .radius = 8,
                .fill = QColor(0xF2, 0xE6, 0xDA),
                .iconSize = 20,
                .iconColor = theme.scheme.icon }));
        // The stretch factor gives the label the rest of the cell, which keeps the tile at the
        // left edge and the names aligned.
        cellLayout->addWidget(new ThemedLabel(QString::fromLatin1(named.name), theme.text.bodySmall), 1);
        // Fills the grid row by row: index 7 lands in row 0, column 7, and index 8 in row 1,
        // column 0.
        iconLayout->addWidget(cell, index / iconColumns, index % iconColumns);
        ++index;
    }
    column.add(new AppSurfaceCard(icons, QMargins(18, 18, 18, 18), 28));
    return onPage(column.widget);
}

// Shows AppButton in its enabled, disabled and busy states and with different fill colours, then a
// row of icon buttons. The look of a button follows from the colour it is given, which is why the
// transparent, walnut and sand samples differ in that argument alone.
std::unique_ptr<QWidget> buttonSheet()
{
    const VeltraTheme& theme = activeTheme();
    Column column(10);
    column.add(new AppSectionIntro(QStringLiteral("AppButton"), QString(), QStringLiteral("BUTTONS")));
    // Adds a caption with its button and returns the button for further settings. The button
    // already belongs to the column's widget by then, so callers must not delete it.
    const auto button = [&](const QString& caption, const QString& text, const QColor& color, bool enabled) {
        column.caption(caption);
        auto* created = new AppButton(text, {}, color);
        created->setEnabled(enabled);
        column.add(created);
        return created;
    };
    button(QStringLiteral("primary"), QStringLiteral("Sign in"), theme.scheme.primary, true);
    button(QStringLiteral("primary, disabled (45 % / 60 %)"), QStringLiteral("Sign in"), theme.scheme.primary,
        false);
    // The busy samples pass `false` for enabled as well as calling setBusy(true), so they show
    // both states at once.
    button(QStringLiteral("busy: disabled with the 22 x 22 indicator"), QStringLiteral("Sign in"),
        theme.scheme.primary, false)
        ->setBusy(true);
    auto* smallBusy = button(QStringLiteral("busy: 18 x 18 indicator"), QStringLiteral("Change password"),
        theme.scheme.primary, false);
    // Replaces the 22 x 22 indicator of the sample above with a white one of 18 x 18.
    smallBusy->setBusyIndicatorStyle({ theme.colors.white, 18, 3 });
    smallBusy->setBusy(true);
    button(QStringLiteral("transparent colour: translucent white, outline"), QStringLiteral("Sign up"),
        Qt::transparent, true);
    button(QStringLiteral("transparent colour, disabled"), QStringLiteral("Sign up"), Qt::transparent, false);
    button(QStringLiteral("walnut (dark: white text)"), QStringLiteral("Documents"), walnut, true);
    button(QStringLiteral("sand (light: terracotta text, outline)"), QStringLiteral("Secondary"),
        theme.scheme.secondary, true);
    column.caption(QStringLiteral("AppIconButton"));
    // The empty fourth widget takes a share of the row, so the three buttons are not spread over
    // its whole width.
    column.add(row(
        { new AppIconButton(AppIcons::close, QStringLiteral("Close"), {}),
            new AppIconButton(AppIcons::save, QStringLiteral("Save"), {}),
            new AppIconButton(AppIcons::visibilityOff, QStringLiteral("Show password"), {}), new QWidget },
        4));
    return onPage(column.widget);
}

// The address given here is what the renderer later compares with the stalled one through
// imageUrl(), to decide whether a loading card is worth waiting for.
AppCard* card(const QUrl& url, const QString& title)
{
    return new AppCard({}, url.toString(), title);
}

// Two figure cards in a row, then a grid with one tile per picture state: loaded, loading and
// failed. The fourth tile has a working picture and a title too long for its space.
std::unique_ptr<QWidget> cardSheet(const GalleryPictures& pictures)
{
    const VeltraTheme& theme = activeTheme();
    Column column(16);
    column.add(new AppSectionIntro(QStringLiteral("Cards"),
        QStringLiteral("AppKpiCard and AppCard in its three states"), QStringLiteral("CARDS")));
    column.add(row({ new AppKpiCard(QStringLiteral("Open wishlists"), QStringLiteral("3"),
                         AppIcons::shoppingBag, {}, theme.scheme.primary),
        new AppKpiCard(
            QStringLiteral("New documents"), QStringLiteral("12"), AppIcons::libraryBooks, {}, walnut) }));
    auto* grid = new ResponsiveCardGrid(buildResponsiveCardGridDelegate(240));
    grid->addTile(card(pictures.pictureUrl(0), QStringLiteral("Loaded: spare parts catalogue 2024")));
    // The server behind this address accepts the connection and never answers, so the tile stays
    // in its loading state for as long as the sheet exists.
    grid->addTile(card(pictures.stalledUrl(), QStringLiteral("Loading")));
    grid->addTile(card(pictures.failingUrl(), QStringLiteral("Failed picture")));
    grid->addTile(card(pictures.pictureUrl(1),
        QStringLiteral("A long title that needs more than two lines to be shown entirely, so it is cut")));
    column.add(grid);
    return onPage(column.widget);
}

// A sheet with nothing but a grid, to show how the delegate arranges `tiles` tiles at the
// section's width. With `photos` the tiles are plain labels that hold their picture from the
// start; otherwise they are cards that get an address and have to load it.
std::unique_ptr<QWidget> gridSheet(
    const GalleryPictures& pictures, const CardGridDelegate& delegate, int tiles, bool photos)
{
    auto* grid = new ResponsiveCardGrid(delegate);
    for (int index = 0; index < tiles; ++index) {
        if (photos) {
            auto* photo = new QLabel;
            // Expanding keeps the proportions and covers at least 300 x 300: an image of 600 x 400
            // becomes 450 x 300, with the shorter side deciding the scale.
            photo->setPixmap(
                QPixmap::fromImage(pictures.picture(index).scaled(300, 300, Qt::KeepAspectRatioByExpanding)));
            photo->setScaledContents(true);
            // A label with a pixmap asks for at least the pixmap's size. An explicit minimum of 1
            // x 1 overrides that, so the grid can make the tile smaller than the picture, and the
            // scaled contents follow.
            photo->setMinimumSize(1, 1);
            grid->addTile(photo);
        } else {
            // The picture variant counts from 0 and the title from 1, so the first tile reads
            // "Catalogue 1".
            grid->addTile(card(pictures.pictureUrl(index), QStringLiteral("Catalogue %1").arg(index + 1)));
        }
    }
    auto widget = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(widget.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    // Empty margins instead of the page insets: the grid gets the section's full width, so a sheet
    // of 230 really tests the grid at 230. release() hands the content over to the background.
    return std::make_unique<AppPageBackground>(widget.release(), QMargins(), false, false);
}

// Each choice pairs a value with the name to display. formSheet() preselects by the value, "IT",
// while the dialog sheet searches by a part of the name.
QList<DropDownChoice> countries()
{
    return {
        { QStringLiteral("IT"), QStringLiteral("Italy") },
        { QStringLiteral("FR"), QStringLiteral("France") },
        { QStringLiteral("DE"), QStringLiteral("Germany") },
        { QStringLiteral("ES"), QStringLiteral("Spain") },
        { QStringLiteral("PT"), QStringLiteral("Portugal") },
        { QStringLiteral("GB"), QStringLiteral("United Kingdom") },
    };
}

// `value` tells "nothing chosen" (nullopt) apart from a chosen value, and an empty `error` is
// passed for samples without a message. The designated initialisers have to follow the order in
// which the options struct declares its members, or the code will not compile.
AppDropDownSearchSingle* dropDown(
    const QList<DropDownChoice>& choices, const std::optional<QVariant>& value, const QString& error)
{
    return new AppDropDownSearchSingle(QStringLiteral("Country"),
        { .errorText = error,
            .choices = choices,
            .value = value,
            .closeLabel = QStringLiteral("Close"),
            .clearLabel = QStringLiteral("Clear") });
}

// One card holds the text fields and the drop-downs in all their sample states, directly below one
// another; the quantity fields follow in a row of their own underneath. Texts are set after
// construction, and the first field gets none, so its label remains inside.
std::unique_ptr<QWidget> formSheet()
{
    Column column(4);
    column.add(new AppSectionIntro(QStringLiteral("Forms"),
        QStringLiteral("AppFormField, drop-down and quantity field"), QStringLiteral("FORMS")));
    auto* fields = new QWidget;
    auto* fieldLayout = new QVBoxLayout(fields);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->setSpacing(0);
    fieldLayout->addWidget(new AppFormField(QStringLiteral("E-mail (empty, label inside)"),
        { .icon = AppIcons::email, .keyboardType = KeyboardType::EmailAddress }));
    auto* filled = new AppFormField(
        QStringLiteral("Company (filled, label floating)"), { .icon = AppIcons::business });
    filled->setText(QStringLiteral("Veltra Parts S.r.l."));
    fieldLayout->addWidget(filled);
    fieldLayout->addWidget(new AppFormField(QStringLiteral("Username (error)"),
        { .icon = AppIcons::person, .errorText = QStringLiteral("Please enter a valid e-mail address") }));
    auto* obscured = new AppFormField(QStringLiteral("Password (obscured, show button)"),
        { .icon = AppIcons::lock,
            .obscureText = true,
            .decoration = { .suffix
                = new AppIconButton(AppIcons::visibilityOff, QStringLiteral("Show password"), {}) } });
    // Some text is needed here, because an empty field would not show that its contents are
    // obscured.
    obscured->setText(QStringLiteral("secret-password"));
    fieldLayout->addWidget(obscured);
    auto* disabled
        = new AppFormField(QStringLiteral("Title (disabled)"), { .icon = AppIcons::title, .enabled = false });
    disabled->setText(QStringLiteral("New spare parts for overlock machines"));
    fieldLayout->addWidget(disabled);
    // The sample text has three lines, split by "\n", so the field is seen with several lines
    // while staying far below its limit of 100.
    auto* multi = new AppFormField(QStringLiteral("Note (up to 100 lines)"), { .maxLines = 100 });
    multi->setText(
        QStringLiteral("Deliver to the second warehouse.\nCall before arrival.\nThree pallets at most."));
    fieldLayout->addWidget(multi);
    // Four drop-downs: nothing chosen, Italy chosen, nothing chosen with an error message, and one
    // without any choices at all.
    fieldLayout->addWidget(dropDown(countries(), std::nullopt, QString()));
    fieldLayout->addWidget(dropDown(countries(), QVariant(QStringLiteral("IT")), QString()));
    fieldLayout->addWidget(dropDown(countries(), std::nullopt, QStringLiteral("Please choose a country")));
    fieldLayout->addWidget(dropDown({}, std::nullopt, QString()));
    column.add(new AppSurfaceCard(fields, QMargins(18, 18, 18, 18), 28));

    column.caption(QStringLiteral("WishlistQuantityField: height 38 (empty, 12, nine digits) and 40"));
    auto* quantities = new QWidget;
    auto* quantityLayout = new QHBoxLayout(quantities);
    quantityLayout->setContentsMargins(0, 0, 0, 0);
    // Each pair is a text and a field height. The vector is a temporary, but the range-based for
    // keeps it alive until the loop ends, so the references to its elements stay valid throughout.
    for (const auto& [text, height] :
        std::vector<std::pair<QString, int>> { { QString(), 38 }, { QStringLiteral("12"), 38 },
            { QStringLiteral("999999999"), 38 }, { QStringLiteral("7"), 40 } }) {
        auto* field = new WishlistQuantityField(
            QStringLiteral("Quantity"), {}, height, KeyboardType::SignedDecimalNumber);
        field->setText(text);
        quantityLayout->addWidget(field);
    }
    // Takes the width that is left over, so the fields stay together at the left.
    quantityLayout->addStretch();
    column.add(quantities);
    return onPage(column.widget);
}

// Empty strings for `subtitle` and `eyebrow` show the intro without those parts, as in the "Title
// alone" panel.
QWidget* introPanel(const QString& title, const QString& subtitle, const QString& eyebrow)
{
    return new AppSurfaceCard(new AppSectionIntro(title, subtitle, eyebrow), QMargins(18, 18, 18, 18), 28);
}

// Two page backgrounds side by side, the plain one on the left and the decorated one on the right,
// each with its own column of samples. They sit in an ordinary widget, which is the sheet.
std::unique_ptr<QWidget> surfaceSheet()
{
    const VeltraTheme& theme = activeTheme();
    Column plain(14);
    plain.caption(QStringLiteral("AppPageBackground, plain"));
    plain.add(introPanel(QStringLiteral("Title alone"), QString(), QString()));
    plain.add(introPanel(QStringLiteral("Welcome back"),
        QStringLiteral("Sign in to see your wishlists and documents."), QStringLiteral("VELTRA")));
    plain.add(new AppEmptyState(QStringLiteral("Nothing here yet"), AppIcons::libraryBooks));
    // Both halves are as tall as the sheet. The stretch takes up the spare height at the bottom,
    // so the samples stay at the top instead of being spread out; the right half does the same.
    plain.layout->addStretch();

    Column decorated(14);
    decorated.caption(QStringLiteral("AppPageBackground, decorated: three glows"));
    decorated.add(new AppModalHeader(QStringLiteral("Items"),
        new AppIconButton(AppIcons::close, QStringLiteral("Close"), {}),
        new AppIconButton(AppIcons::save, QStringLiteral("Save"), {})));
    decorated.add(new AppModalHeader(QStringLiteral("Without trailing button, a long title that is cut"),
        new AppIconButton(AppIcons::close, QStringLiteral("Close"), {})));
    decorated.add(introPanel(QStringLiteral("Home"),
        QStringLiteral("Spare parts for industrial sewing machines."), QStringLiteral("VELTRA CARE")));
    auto* orbs = new QWidget;
    auto* orbLayout = new QHBoxLayout(orbs);
    // Uses the colour of the first glow in the theme's page background, so the theme has to define
    // at least one.
    orbLayout->addWidget(new GlowOrb(120, theme.pageBackground.orbs[0].color));
    orbLayout->addWidget(new GlowOrb(120, theme.colors.sand));
    orbLayout->addWidget(new BusyIndicator);
    orbLayout->addStretch();
    decorated.add(orbs);
    decorated.layout->addStretch();

    auto sheet = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(sheet.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Equal stretch makes the halves the same width, and the zero margins and spacing above let
    // the two backgrounds meet without a gap. The last two arguments are the flags for the plain
    // and the decorated look, swapped between the two lines.
    layout->addWidget(new AppPageBackground(plain.widget, pageInsets, true, false), 1);
    layout->addWidget(new AppPageBackground(decorated.widget, pageInsets, false, true), 1);
    return sheet;
}

// The dialog itself is the sheet, with no page around it. It is never run with exec(): the gallery
// shows or grabs it like any other widget.
std::unique_ptr<QWidget> choiceDialogSheet()
{
    auto dialog = std::make_unique<ChoiceSearchDialog>(QStringLiteral("Country"), QStringLiteral("Close"),
        QStringLiteral("Clear"), countries(), ChoiceSearch {});
    // "an" occurs in France and Germany and in none of the other four names, so the search has
    // both hits and misses to show.
    dialog->keywordField()->setText(QStringLiteral("an"));
    return dialog;
}

} // namespace

// The names serve as tab titles and as file names, and their number prefix makes a folder listing
// follow the order used here. Every sheet is built at once, whether it is going to be shown in a
// window or rendered.
std::vector<GallerySection> buildGallerySections(const GalleryPictures& pictures)
{
    // Filled with push_back because a section owns its widget through a unique_ptr and can only be
    // moved; an initialiser list for the vector would have to copy its elements.
    std::vector<GallerySection> sections;
    sections.push_back({ QStringLiteral("01-theme"), 1000, themeSheet() });
    sections.push_back({ QStringLiteral("02-buttons"), 540, buttonSheet() });
    sections.push_back({ QStringLiteral("03-cards"), 1000, cardSheet(pictures) });
    // The same delegate is used at two widths: here with 1000 for seven cards, and in the next
    // sheet with 230, which is less than the 240 given to the delegate.
    sections.push_back({ QStringLiteral("04-grid-1000"), 1000,
        gridSheet(pictures, buildResponsiveCardGridDelegate(240), 7, false) });
    sections.push_back({ QStringLiteral("05-grid-230"), 230,
        gridSheet(pictures, buildResponsiveCardGridDelegate(240), 2, false) });
    // The delegate's optional settings are given here: square tiles (ratio 1.0) with gaps of 10
    // both ways, filled with five photos instead of cards.
    sections.push_back({ QStringLiteral("06-grid-320-photos"), 320,
        gridSheet(pictures,
            buildResponsiveCardGridDelegate(
                150, { .childAspectRatio = 1.0, .crossAxisSpacing = 10, .mainAxisSpacing = 10 }),
            5, true) });
    sections.push_back({ QStringLiteral("07-forms"), 560, formSheet() });
    sections.push_back({ QStringLiteral("08-surfaces"), 1000, surfaceSheet() });
    sections.push_back({ QStringLiteral("09-choice-dialog"), 420, choiceDialogSheet() });
    return sections;
}
