#pragma once

#include "ui/kit/BoxShadow.h"
#include "ui/kit/TextStyle.h"

#include <QColor>
#include <QMargins>
#include <QPointF>
#include <QSize>
#include <array>

// The look of each kind of control, as values. VeltraTheme aggregates one of each; widgets read
// them from the active theme and never repeat a colour or a size held here.

struct BorderSide
{
    QColor color;
    // In pixels. paintFieldBox insets the stroke by half of this and shrinks the corner radius by
    // the same amount: width 2 on a radius of 22 is stroked at radius 21, which keeps the line
    // inside the box.
    qreal width = 1;

    bool operator==(const BorderSide&) const = default;
};

struct DividerStyle
{
    QColor color;
    int thickness = 1;
    int space = 1;

    bool operator==(const DividerStyle&) const = default;
};

struct CardStyle
{
    QColor fill;
    QColor border;
    qreal radius = 28;

    bool operator==(const CardStyle&) const = default;
};

struct SnackBarStyle
{
    QColor background;
    TextStyle text;
    qreal radius = 18;
    QMargins margin; // distance from the window's edges while floating
    QMargins padding;
    int displayMilliseconds = 4000;

    bool operator==(const SnackBarStyle&) const = default;
};

// DialogCard paints from `background` and `radius` alone; applying the text styles and the padding
// is left to the contents laid out on it.
struct DialogStyle
{
    QColor background;
    qreal radius = 24;
    TextStyle title;
    TextStyle content;
    QMargins padding;

    bool operator==(const DialogStyle&) const = default;
};

struct TextFieldStyle
{
    QColor fill;
    QMargins contentPadding;
    TextStyle text;
    TextStyle label;
    TextStyle floatingLabel;
    TextStyle hint;
    TextStyle error;
    QColor prefixIcon;
    // DropDownBox gives its clear button this colour too, so a change here reaches beyond text
    // fields.
    QColor suffixIcon;
    int iconSize = 22;
    int iconBoxWidth = 48; // prefix and suffix icons sit centred in a box this wide
    qreal radius = 22;
    // One outline per state. DropDownBox borrows `focusedBorder` and `focusedErrorBorder` from
    // here, as AppDropDownStyle has no focused outlines of its own.
    BorderSide enabledBorder;
    BorderSide focusedBorder;
    BorderSide errorBorder;
    BorderSide focusedErrorBorder;
    BorderSide disabledBorder;
    // A factor on the colour's own alpha where DropDownBox dims its leading icon and text: a text
    // colour at alpha 0.8 is drawn at 0.52 while disabled.
    qreal disabledTextOpacity = 0.65;
    int errorGap = 6; // between the box and its error line

    bool operator==(const TextFieldStyle&) const = default;
};

struct ListRowStyle
{
    qreal radius = 22;
    QColor icon;
    QColor text;
    TextStyle title;
    TextStyle subtitle;
    QMargins padding;

    bool operator==(const ListRowStyle&) const = default;
};

struct RaisedButtonStyle
{
    QColor background;
    QColor foreground;
    // The disabled look is a pair of colours of its own here, whereas AppButtonStyle describes it
    // with opacities.
    QColor disabledBackground;
    QColor disabledForeground;
    int minimumHeight = 56;
    QMargins padding;
    qreal radius = 22;
    TextStyle text;

    bool operator==(const RaisedButtonStyle&) const = default;
};

struct TextButtonStyle
{
    QColor foreground;
    TextStyle text;

    bool operator==(const TextButtonStyle&) const = default;
};

struct FloatingButtonStyle
{
    QColor background;
    QColor foreground;
    qreal radius = 18;
    BoxShadow shadow; // elevation 4
    int size = 56;
    int smallSize = 40;

    bool operator==(const FloatingButtonStyle&) const = default;
};

struct BottomSheetStyle
{
    QColor background;
    qreal topRadius = 30;
    // A share and not a pixel count: 0.8 of a height of 1000 is 800.
    qreal heightFraction = 0.8;

    bool operator==(const BottomSheetStyle&) const = default;
};

struct DrawerStyle
{
    QColor background;
    int width = 310;

    bool operator==(const DrawerStyle&) const = default;
};

struct AppBarStyle
{
    QColor background;
    QColor icon;
    TextStyle title;
    int height = 56;

    bool operator==(const AppBarStyle&) const = default;
};

// Touch feedback: a disc spreading from the press point in the control's foreground colour.
struct RippleStyle
{
    // The strongest alpha of the disc. DropDownBox puts it on its icon colour, and InkRipple then
    // scales it down while the disc fades.
    qreal opacity = 0.16;
    // Covers the spreading alone and is read at each press; the fade has its own fixed duration in
    // InkRipple.
    int durationMilliseconds = 450;

    bool operator==(const RippleStyle&) const = default;
};

struct BusyIndicatorStyle
{
    QColor color;
    int diameter = 36;
    qreal strokeWidth = 4;

    bool operator==(const BusyIndicatorStyle&) const = default;
};

// The reusable components of the kit.

struct AppButtonStyle
{
    int height = 56;
    qreal radius = 22;
    int horizontalPadding = 22;
    QColor transparentReplacement; // stands in for a fully transparent colour
    QColor lightForeground; // on dark backgrounds
    QColor darkForeground; // on light backgrounds
    BorderSide outline;
    qreal shadowOpacity = 0.24;
    QPointF shadowOffset;
    qreal shadowBlur = 8;
    // Both disabled values are opacities between 0 and 1, so a disabled button has no separate
    // colours to keep in step with the enabled ones.
    qreal disabledBackgroundOpacity = 0.45;
    qreal disabledForegroundOpacity = 0.60;
    TextStyle text;
    BusyIndicatorStyle busy;

    bool operator==(const AppButtonStyle&) const = default;
};

struct AppCardStyle
{
    qreal radius = 28;
    QColor border;
    BoxShadow shadow;
    int outerSpace = 8;
    int openHeight = 220; // where the parent leaves the height open
    std::array<QColor, 3> shading;
    std::array<qreal, 3> shadingStops = { 0, 0.5, 1 };
    int badgeInset = 14;
    int badgeSize = 38;
    qreal badgeRadius = 14;
    QColor badgeFill;
    int badgeIconSize = 18;
    QColor badgeIcon;
    int titleInset = 18;
    TextStyle title;
    int titleMaxLines = 2;
    TextStyle caption;
    int captionGap = 4;
    TextStyle tag;
    QColor tagFill;
    int tagPadding = 12;
    QColor placeholderFill; // behind the picture while it loads
    int busyMargin = 20;
    // A card without a picture (none given, or it could not be had): a neutral fill dark enough
    // for the white title, and a faint picture glyph rather than an error sign.
    QColor missingFill;
    QColor missingIcon;
    int missingIconSize = 36;
    int transferTimeoutMilliseconds = 30000;

    bool operator==(const AppCardStyle&) const = default;
};

struct AppKpiCardStyle
{
    qreal radius = 28;
    qreal gradientTowardsShadow = 0.38;
    QColor gradientPartner;
    qreal shadowOpacity = 0.24;
    QPointF shadowOffset;
    qreal shadowBlur = 28;
    int padding = 18;
    TextStyle label;
    int iconBoxSize = 42;
    qreal iconBoxRadius = 14;
    QColor iconBoxFill;
    int iconSize = 20;
    QColor icon;
    int valueGap = 28;
    TextStyle value;
    int pillGap = 10;
    // Has no usable default: an unset QSize is -1 by -1, so the theme has to fill it in.
    QSize pillSize;
    QColor pill;

    bool operator==(const AppKpiCardStyle&) const = default;
};

// Both defaults equal those of AppDropDownStyle. Nothing links them, so changing one struct alone
// makes form fields and drop-downs space themselves differently.
struct AppFormFieldStyle
{
    int verticalMargin = 6;
    int iconGap = 12;

    bool operator==(const AppFormFieldStyle&) const = default;
};

struct AppDropDownStyle
{
    int verticalMargin = 6;
    QColor fill;
    qreal radius = 22;
    // DropDownBox adds top and bottom to its content height, and left and right to its minimum
    // width.
    QMargins padding;
    BorderSide border;
    BorderSide errorBorder;
    int iconSize = 20;
    QColor icon;
    int iconGap = 12;
    // A floor, not a fixed height. With icon buttons of 40 and a text line no taller than that,
    // the box grows past 56 once top and bottom padding together exceed 16.
    int minimumHeight = 56;
    TextStyle selection;
    TextStyle hint;
    TextStyle error;
    QColor arrow;
    // Counted twice in the minimum width of DropDownBox, so one more pixel here widens that
    // minimum by two.
    int arrowSize = 24;
    // Must be set by the theme, as a default QSize is invalid.
    QSize dialogSize;

    bool operator==(const AppDropDownStyle&) const = default;
};

// With diameter 200 and x -40, 160 pixels of the orb's width remain on the page, whichever side it
// is anchored to. An entry left at diameter 0 covers no area.
struct GlowOrbPlacement
{
    int diameter = 0;
    QColor color;
    // Position of the orb's box relative to the page: x from the left edge unless anchoredRight,
    // y from the top edge unless anchoredBottom; negative values reach beyond the edge.
    int x = 0;
    int y = 0;
    bool anchoredRight = false;
    bool anchoredBottom = false;

    bool operator==(const GlowOrbPlacement&) const = default;
};

// The gradients store colours without positions, unlike the shading of AppCardStyle, so whoever
// paints them decides where each colour sits.
struct AppPageBackgroundStyle
{
    std::array<QColor, 3> plainGradient;
    std::array<QColor, 3> decoratedGradient;
    std::array<GlowOrbPlacement, 3> orbs;

    bool operator==(const AppPageBackgroundStyle&) const = default;
};

struct AppSurfaceCardStyle
{
    QColor fill;
    QColor border;
    BoxShadow shadow;

    bool operator==(const AppSurfaceCardStyle&) const = default;
};

struct AppSectionIntroStyle
{
    TextStyle eyebrow;
    TextStyle title;
    TextStyle subtitle;
    int gap = 8;

    bool operator==(const AppSectionIntroStyle&) const = default;
};

struct AppEmptyStateStyle
{
    int maximumWidth = 360;
    qreal radius = 28;
    QMargins padding;
    int iconBoxSize = 64;
    qreal iconBoxRadius = 22;
    QColor iconBoxFill;
    int iconSize = 30;
    QColor icon;
    int gap = 18;
    TextStyle message;

    bool operator==(const AppEmptyStateStyle&) const = default;
};

struct AppModalHeaderStyle
{
    qreal radius = 24;
    QMargins padding;
    QMargins margin;
    int gap = 8;
    // Equals the default IconButtonStyle::size, but the two are independent values: changing one
    // leaves the other as it is.
    int missingTrailingWidth = 40;
    TextStyle title;

    bool operator==(const AppModalHeaderStyle&) const = default;
};

struct IconButtonStyle
{
    // Also sets the least content height of DropDownBox, so larger icon buttons can make
    // drop-downs taller.
    int size = 40;
    int iconSize = 24;
    QColor icon;
    QColor hover;
    QColor focusRing;

    bool operator==(const IconButtonStyle&) const = default;
};

struct QuantityFieldStyle
{
    int width = 88;
    // The field's height in every list of rows but the news items sheet, whose rows are roomier.
    int height = 38;
    int newsItemHeight = 40;
    QMargins padding;
    QColor fill;
    BorderSide border;
    BorderSide focusedBorder;
    qreal radius = 4;
    TextStyle text;

    bool operator==(const QuantityFieldStyle&) const = default;
};
