/*
 * Turns a small table of brand colours into the styles the kit's widgets read, and translates
 * those styles into a QPalette and a Qt style sheet for standard widgets. Building goes from
 * general to particular: brand colours, then the colour scheme and text roles made from them, then
 * the widget styles, some of which read styles filled just before, so the order of assignments
 * matters. The palette and the sheet are computed from the finished theme's members and returned;
 * applying them is left to the caller. A changed brand colour therefore reaches all three, except
 * where a colour is written as a literal in the builder, such as the grey border of the quantity
 * field.
 */
#include "ui/kit/VeltraTheme.h"

#include "ui/kit/ColorMath.h"

#include <cmath>

namespace {

// Designated initializers must follow the order in which the struct declares its members, here and
// in the other tables below, so a new colour goes in at its declared place.
VeltraColors brandColors()
{
    return {
        .brandTerracotta = QColor(0xB5, 0x4B, 0x1B),
        .deepBrown = QColor(0x24, 0x16, 0x12),
        .mutedBrown = QColor(0x6A, 0x55, 0x4C),
        .sand = QColor(0xF2, 0xBE, 0x72),
        .lineBeige = QColor(0xE5, 0xD2, 0xC1),
        .shadowBrown = QColor(0x6B, 0x27, 0x10),
        .cream = QColor(0xFF, 0xFB, 0xF7),
        .pageCream = QColor(0xF6, 0xEF, 0xE8),
        .errorRed = QColor(0xB3, 0x26, 0x1E),
        .white = QColor(0xFF, 0xFF, 0xFF),
        .black = QColor(0x00, 0x00, 0x00),
    };
}

// Gives the brand colours their roles. An "on" colour is drawn over the colour it is named after,
// so the two change as a pair: toPalette() uses primary and onPrimary for selected text, and the
// sheet uses them for a switched-on text button. Surface and canvas hold the same cream but are
// set separately.
ColorScheme colorScheme(const VeltraColors& c)
{
    return {
        .light = true,
        .primary = c.brandTerracotta,
        .onPrimary = c.white,
        .secondary = c.sand,
        .onSecondary = c.deepBrown,
        .error = c.errorRed,
        .onError = c.white,
        .surface = c.cream,
        .onSurface = c.deepBrown,
        // No separate outline colour: the on-surface colour serves.
        .outline = c.deepBrown,
        .pageBackground = c.pageCream,
        .canvas = c.cream,
        .divider = c.lineBeige,
        .icon = c.brandTerracotta,
    };
}

// Values go by position: pixel size, weight, line height, colour, letter spacing. The line height
// is a factor, so bodyLarge puts 15 × 1.45 = 21.75 pixels between baselines. Where letter spacing
// is left out it stays 0; only labelLarge sets it.
TextTheme textTheme(const VeltraColors& c)
{
    return {
        .headlineLarge = { 34, QFont::ExtraBold, 1.05, c.deepBrown },
        .headlineMedium = { 28, QFont::ExtraBold, 1.10, c.deepBrown },
        .titleLarge = { 22, QFont::ExtraBold, std::nullopt, c.deepBrown },
        .titleMedium = { 16, QFont::Bold, std::nullopt, c.deepBrown },
        .bodyLarge = { 15, QFont::Normal, 1.45, c.deepBrown },
        .bodyMedium = { 14, QFont::Normal, 1.45, c.mutedBrown },
        .bodySmall = { 12, QFont::Normal, 1.35, c.mutedBrown },
        .labelLarge = { 14, QFont::Bold, std::nullopt, c.deepBrown, 0.2 },
    };
}

// Writes a colour for the style sheet with its alpha as 0 to 255, not as a fraction: the opaque
// brand terracotta becomes "rgba(181, 75, 27, 255)". Going through this helper keeps translucency,
// which a plain "#rrggbb" name would lose.
QString css(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// Rounds to whole pixels, so a fractional width changes on its way into the sheet: 1.5 becomes
// "2px", while a width below 0.5 becomes "0px" and the line disappears.
QString px(qreal value)
{
    return QString::number(qRound(value)) + QStringLiteral("px");
}

} // namespace

// Fills a theme from top to bottom and returns it by value. Text styles are adapted with the
// with...() methods, which are const and return a new style, so recolouring a role for one widget
// leaves the role itself as it was.
VeltraTheme buildVeltraTheme()
{
    VeltraTheme theme;
    const VeltraColors c = brandColors();
    theme.colors = c;
    theme.scheme = colorScheme(c);
    theme.text = textTheme(c);
    // Refers into the theme being filled, so theme.text has to be set before this is used. In the
    // same way theme.scheme must be ready before the text field style, which takes its text colour
    // from it.
    const TextTheme& t = theme.text;

    // The short styles are filled by position, so their values must keep the order of the struct's
    // members. Two numbers swapped by mistake still compile and only show on screen.
    theme.divider = { withOpacity(c.lineBeige, 0.70), 1, 1 };
    theme.card = { withOpacity(c.white, 0.96), withOpacity(c.lineBeige, 0.65), 28 };
    // The display time here is for messages without an action; an offer such as Undo brings its
    // own time, eight seconds unless its SnackBarAction says otherwise.
    theme.snackBar = {
        .background = withOpacity(c.deepBrown, 0.92),
        .text = t.titleMedium.withColor(c.white),
        .radius = 18,
        .margin = QMargins(15, 5, 15, 10),
        .padding = QMargins(16, 14, 16, 14),
        .displayMilliseconds = 4000,
    };
    theme.dialog = { c.cream, 24, t.titleLarge, t.bodyMedium, QMargins(24, 24, 24, 18) };
    // Several places read this style: the drop-down and the quantity field below copy parts of it,
    // and the sheet dresses plain line edits with it. The opacity for disabled text also sets the
    // disabled text colours of the palette, so changing it reaches beyond text fields.
    theme.textField = {
        .fill = withOpacity(c.white, 0.92),
        .contentPadding = QMargins(20, 18, 20, 18),
        .text = t.bodyLarge.withColor(theme.scheme.onSurface),
        .label = t.bodyMedium.withWeight(QFont::Bold).withColor(c.brandTerracotta),
        .floatingLabel = t.bodyMedium.withWeight(QFont::Bold).withColor(c.brandTerracotta).withSize(12),
        .hint = t.bodyMedium.withColor(withOpacity(c.mutedBrown, 0.72)),
        .error = t.bodySmall.withColor(c.errorRed),
        .prefixIcon = c.brandTerracotta,
        .suffixIcon = c.mutedBrown,
        .iconSize = 22,
        .iconBoxWidth = 48,
        .radius = 22,
        .enabledBorder = { withOpacity(c.lineBeige, 0.70), 1 },
        .focusedBorder = { c.brandTerracotta, 1.5 },
        .errorBorder = { c.errorRed, 1 },
        .focusedErrorBorder = { c.errorRed, 1.5 },
        .disabledBorder = { withOpacity(c.lineBeige, 0.45), 1 },
        .disabledTextOpacity = 0.65,
        .errorGap = 6,
    };
    theme.listRow
        = { 22, c.brandTerracotta, c.deepBrown, t.titleMedium, t.bodySmall, QMargins(18, 6, 18, 6) };
    theme.raisedButton = {
        .background = c.brandTerracotta,
        .foreground = c.white,
        .disabledBackground = withOpacity(c.brandTerracotta, 0.45),
        .disabledForeground = withOpacity(c.white, 0.72),
        .minimumHeight = 56,
        .padding = QMargins(22, 16, 22, 16),
        .radius = 22,
        .text = t.titleMedium.withColor(c.white),
    };
    // The colour stands here twice, as the foreground and inside the text style. The style sheet
    // takes the foreground, and only size and weight from the text style, so a new colour has to
    // be set in both.
    theme.textButton
        = { c.brandTerracotta, t.titleMedium.withWeight(QFont::Bold).withColor(c.brandTerracotta) };
    theme.floatingButton = {
        .background = c.brandTerracotta,
        .foreground = c.white,
        .radius = 18,
        .shadow = { withOpacity(c.shadowBrown, 0.24), QPointF(0, 4), 8 },
        .size = 56,
        .smallSize = 40,
    };
    theme.progress = { c.brandTerracotta, 36, 4 };
    // Opaque: the sheet is modal, so the page under it must not read through its surface.
    theme.bottomSheet = { c.pageCream, 30, 0.8 };
    theme.drawer = { Qt::transparent, 310 };
    theme.appBar = {
        .background = Qt::transparent,
        .icon = c.brandTerracotta,
        .title = { 22, QFont::ExtraBold, std::nullopt, c.brandTerracotta, -0.2 },
        .height = 56,
    };
    theme.ripple = { 0.16, 450 };
    theme.iconButton = {
        .size = 40,
        .iconSize = 24,
        .icon = c.brandTerracotta,
        .hover = withOpacity(c.brandTerracotta, 0.08),
        .focusRing = c.brandTerracotta,
    };

    // Height, radius and padding come from the raised button, which must be filled first: 56, 22
    // and 22. Only its left padding is read, so giving the raised button unequal sides would not
    // show here.
    theme.appButton = {
        .height = theme.raisedButton.minimumHeight,
        .radius = theme.raisedButton.radius,
        .horizontalPadding = theme.raisedButton.padding.left(),
        .transparentReplacement = withOpacity(c.white, 0.62),
        .lightForeground = c.white,
        .darkForeground = c.brandTerracotta,
        .outline = { withOpacity(theme.scheme.outline, 0.22), 1 },
        .shadowOpacity = 0.24,
        .shadowOffset = QPointF(0, 4),
        .shadowBlur = 8,
        .disabledBackgroundOpacity = 0.45,
        .disabledForegroundOpacity = 0.60,
        .text = t.titleMedium.withWeight(QFont::Bold),
        .busy = { c.white, 22, 3 },
    };
    // The shading colours and their stops are matching lists: transparent at 0, black at 8% by the
    // middle, black at 42% at the end. A colour added to one needs a stop in the other. The title
    // sets its own line height because titleLarge has none; at size 18, a factor of 1.15 gives
    // 20.7 pixels a line, about 41 for the two lines allowed.
    theme.appCard = {
        .radius = 28,
        .border = withOpacity(c.lineBeige, 0.60),
        .shadow = { withOpacity(c.shadowBrown, 0.08), QPointF(0, 12), 24 },
        .outerSpace = 8,
        .openHeight = 220,
        .shading = { QColor(Qt::transparent), withOpacity(c.black, 0.08), withOpacity(c.black, 0.42) },
        .shadingStops = { 0, 0.5, 1 },
        .badgeInset = 14,
        .badgeSize = 38,
        .badgeRadius = 14,
        .badgeFill = withOpacity(c.white, 0.18),
        .badgeIconSize = 18,
        .badgeIcon = c.white,
        .titleInset = 18,
        .title = t.titleLarge.withColor(c.white).withSize(18).withLineHeight(1.15),
        .titleMaxLines = 2,
        .caption = t.bodySmall.withColor(c.white).withWeight(QFont::DemiBold),
        .captionGap = 4,
        .tag = t.bodySmall.withColor(c.white).withWeight(QFont::Bold),
        .tagFill = withOpacity(c.black, 0.55),
        .tagPadding = 12,
        .placeholderFill = QColor(0xF2, 0xE6, 0xDA),
        .busyMargin = 20,
        .missingFill = c.mutedBrown,
        .missingIcon = withOpacity(c.white, 0.35),
        .missingIconSize = 36,
        .transferTimeoutMilliseconds = 30000,
    };
    // The label needs an explicit line height because titleMedium leaves it to the font. The value
    // enlarges headlineLarge from 34 to 42 pixels for this card alone.
    theme.kpiCard = {
        .radius = 28,
        .gradientTowardsShadow = 0.38,
        .gradientPartner = c.shadowBrown,
        .shadowOpacity = 0.24,
        .shadowOffset = QPointF(0, 14),
        .shadowBlur = 28,
        .padding = 18,
        .label = t.titleMedium.withColor(withOpacity(c.white, 0.88)).withLineHeight(1.15),
        .iconBoxSize = 42,
        .iconBoxRadius = 14,
        .iconBoxFill = withOpacity(c.white, 0.14),
        .iconSize = 20,
        .icon = c.white,
        .valueGap = 28,
        .value = t.headlineLarge.withColor(c.white).withSize(42),
        .pillGap = 10,
        .pillSize = QSize(48, 4),
        .pill = withOpacity(c.white, 0.28),
    };
    theme.formField = { 6, 12 };
    // A drop-down stands among text fields: as high as a one-line field's box, its icon centred
    // where theirs is and its text starting where theirs does, its hint in their label's look.
    const TextFieldStyle& field = theme.textField;
    constexpr int dropDownIconSize = 20;
    // Centres the icon in the width a text field reserves for its own: (48 - 20) / 2 = 14.
    const int iconInset = (field.iconBoxWidth - dropDownIconSize) / 2;
    // Inset, icon and gap add up to the field's icon box, 14 + 20 + 14 = 48, so the text starts
    // level with the fields' text. Taking the gap as the remainder keeps that sum when the
    // difference is odd: a box of 49 would give 14 + 20 + 15. The minimum height is the field's
    // padding plus one line, rounded up so that the line is not cut: 18 + 22 + 18 = 58 for a
    // spacing of 21.75. Text field and form field styles must be filled before this.
    theme.dropDown = {
        .verticalMargin = theme.formField.verticalMargin,
        .fill = withOpacity(c.white, 0.92),
        .radius = 22,
        .padding = QMargins(iconInset, 4, 18, 4),
        .border = { withOpacity(theme.scheme.divider, 0.72), 1 },
        .errorBorder = { c.errorRed, 1 },
        .iconSize = dropDownIconSize,
        .icon = theme.scheme.primary,
        .iconGap = field.iconBoxWidth - iconInset - dropDownIconSize,
        .minimumHeight = field.contentPadding.top() + int(std::ceil(field.text.lineSpacing()))
            + field.contentPadding.bottom(),
        .selection = t.bodyLarge.withColor(theme.scheme.onSurface),
        .hint = field.label,
        .error = theme.textField.error,
        .arrow = c.mutedBrown,
        .arrowSize = 24,
        .dialogSize = QSize(420, 520),
    };
    theme.pageBackground = {
        .plainGradient = { c.cream, QColor(0xFC, 0xF9, 0xF5), c.white },
        .decoratedGradient = { c.pageCream, QColor(0xF9, 0xF3, 0xEC), c.cream },
        .orbs = { {
            { 220, withOpacity(c.brandTerracotta, 0.18), -20, -80, true, false },
            { 160, withOpacity(c.sand, 0.18), -50, 110, false, false },
            { 180, withOpacity(c.shadowBrown, 0.08), -30, -70, true, true },
        } },
    };
    theme.surfaceCard = {
        .fill = withOpacity(c.white, 0.92),
        .border = withOpacity(c.lineBeige, 0.66),
        .shadow = { withOpacity(c.shadowBrown, 0.05), QPointF(0, 12), 28 },
    };
    theme.sectionIntro = {
        .eyebrow = t.labelLarge.withColor(c.brandTerracotta).withLetterSpacing(1.2),
        .title = t.headlineMedium,
        .subtitle = t.bodyLarge.withColor(c.mutedBrown),
        .gap = 8,
    };
    theme.emptyState = {
        .maximumWidth = 360,
        .radius = 28,
        .padding = QMargins(24, 28, 24, 28),
        .iconBoxSize = 64,
        .iconBoxRadius = 22,
        .iconBoxFill = QColor(0xF2, 0xE6, 0xDA),
        .iconSize = 30,
        .icon = c.brandTerracotta,
        .gap = 18,
        .message = t.titleMedium,
    };
    theme.modalHeader = {
        .radius = 24,
        .padding = QMargins(12, 10, 12, 10),
        .margin = QMargins(16, 12, 16, 12),
        .gap = 8,
        .missingTrailingWidth = 40,
        .title = t.titleLarge.withColor(c.brandTerracotta),
    };
    // Fill, focused border and text follow the text field; the resting border, the radius and the
    // sizes are this field's own.
    theme.quantityField = {
        .width = 88,
        .height = 38,
        .newsItemHeight = 40,
        .padding = QMargins(8, 9, 8, 9),
        .fill = theme.textField.fill,
        .border = { QColor(0x9E, 0x9E, 0x9E), 1 },
        .focusedBorder = theme.textField.focusedBorder,
        .radius = 4,
        .text = theme.textField.text,
    };
    return theme;
}

// Carries the theme to widgets and styles that take their colours from the palette rather than
// from the kit or the sheet.
QPalette VeltraTheme::toPalette() const
{
    const VeltraColors& c = colors;
    QPalette palette;
    // Without a colour group, setColor() sets the role for the active, inactive and disabled
    // groups together. The disabled colours at the end must therefore come after these calls, or
    // they would be overwritten.
    palette.setColor(QPalette::Window, scheme.pageBackground);
    palette.setColor(QPalette::WindowText, scheme.onSurface);
    palette.setColor(QPalette::Base, c.white);
    palette.setColor(QPalette::AlternateBase, scheme.surface);
    palette.setColor(QPalette::Text, scheme.onSurface);
    palette.setColor(QPalette::PlaceholderText, textField.hint.color);
    palette.setColor(QPalette::Button, scheme.surface);
    palette.setColor(QPalette::ButtonText, scheme.primary);
    palette.setColor(QPalette::BrightText, c.white);
    palette.setColor(QPalette::Highlight, scheme.primary);
    palette.setColor(QPalette::HighlightedText, scheme.onPrimary);
    palette.setColor(QPalette::Link, scheme.primary);
    palette.setColor(QPalette::LinkVisited, c.shadowBrown);
    // The same pair of colours as the sheet's QToolTip rule, so a tooltip looks alike whichever of
    // the two it is drawn from.
    palette.setColor(QPalette::ToolTipBase, snackBar.background);
    palette.setColor(QPalette::ToolTipText, c.white);
    // Light to Shadow run from brightest to darkest, the order in which Qt styles use them to draw
    // raised and sunken edges. A changed colour should keep its place in that order.
    palette.setColor(QPalette::Light, c.white);
    palette.setColor(QPalette::Midlight, scheme.surface);
    palette.setColor(QPalette::Mid, c.lineBeige);
    palette.setColor(QPalette::Dark, c.mutedBrown);
    palette.setColor(QPalette::Shadow, c.shadowBrown);
    // Disabled text of all three roles is the on-surface colour at 65% opacity. That includes
    // button text, which is terracotta while enabled, so a disabled button loses its accent colour
    // as well.
    const QColor disabledText = withOpacity(scheme.onSurface, textField.disabledTextOpacity);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// Builds the sheet rule by rule. Between equally specific selectors Qt lets the later rule win, so
// the order of the blocks decides what shows when states overlap; move a rule only after checking
// which ones it overrides. Each placeholder takes the argument of its number, and a number used
// twice gets the same value in both places.
QString VeltraTheme::styleSheet() const
{
    const VeltraColors& c = colors;
    const TextFieldStyle& field = textField;
    QString sheet;
    sheet += QStringLiteral(
        "QToolTip { background: %1; color: %2; border: none; border-radius: 8px; padding: 6px 10px; }\n")
                 .arg(css(snackBar.background), css(c.white));
    // Plain line edits (search bars) look like the kit's fields; the kit's own editors opt out.
    sheet
        += QStringLiteral("QLineEdit { background: %1; color: %2; border: %3 solid %4; border-radius: %5;"
                          " padding: 0px %6; min-height: 44px; font-size: %7; selection-background-color: %8;"
                          " selection-color: %9; lineedit-password-character: 8226; }\n")
               .arg(css(field.fill), css(field.text.color), px(field.enabledBorder.width),
                   css(field.enabledBorder.color), px(field.radius), px(field.contentPadding.left() - 4),
                   px(field.text.pixelSize), css(scheme.primary), css(scheme.onPrimary));
    // The width is written out here and equals what px() makes of the focused border's 1.5. A new
    // width in the theme does not reach this rule by itself.
    sheet
        += QStringLiteral("QLineEdit:focus { border: 2px solid %1; }\n").arg(css(field.focusedBorder.color));
    // Changes only the border colour and the text; the fill, radius and padding of the general
    // rule stay.
    sheet += QStringLiteral("QLineEdit:disabled { border-color: %1; color: %2; }\n")
                 .arg(css(field.disabledBorder.color),
                     css(withOpacity(field.text.color, field.disabledTextOpacity)));
    // The focus and disabled states are listed too, because the rules above for those states would
    // otherwise compete with the bare look. Text colour and size are not reset, so a bare field
    // keeps them from the general rule. The selector matches a dynamic property, so a widget whose
    // property changes after it was styled needs its style applied again.
    sheet
        += QStringLiteral("QLineEdit[veltraBare=\"true\"], QLineEdit[veltraBare=\"true\"]:focus,"
                          " QLineEdit[veltraBare=\"true\"]:disabled { background: transparent; border: none;"
                          " border-radius: 0px; padding: 0px; min-height: 0px; }\n");
    // The first arg() call fills %1 and %2 with strings; the second puts the numeric weight into
    // the lowest placeholder left, %3.
    sheet += QStringLiteral(
        "QPushButton[veltraRole=\"text\"] { background: transparent; border: none; color: %1;"
        " font-size: %2; font-weight: %3; padding: 8px 14px; border-radius: 18px; outline: none; }\n")
                 .arg(css(textButton.foreground), px(textButton.text.pixelSize))
                 .arg(textButton.text.weight);
    sheet += QStringLiteral("QPushButton[veltraRole=\"text\"]:hover { background: %1; }\n")
                 .arg(css(withOpacity(textButton.foreground, 0.08)));
    // As specific as the hover rule and placed after it, so a button both hovered and focused
    // shows the stronger focus tint.
    sheet += QStringLiteral("QPushButton[veltraRole=\"text\"]:focus { background: %1; }\n")
                 .arg(css(withOpacity(textButton.foreground, 0.14)));
    // An answer that destroys something reads as such in every state but disabled.
    sheet += QStringLiteral(
        "QPushButton[veltraRole=\"text\"][veltraTone=\"destructive\"] { color: %1; }\n"
        "QPushButton[veltraRole=\"text\"][veltraTone=\"destructive\"]:hover { background: %2; }\n"
        "QPushButton[veltraRole=\"text\"][veltraTone=\"destructive\"]:focus { background: %3; }\n")
                 .arg(css(scheme.error), css(withOpacity(scheme.error, 0.08)),
                     css(withOpacity(scheme.error, 0.14)));
    // Has to follow the destructive rules: its selector is only as specific as the one that sets
    // their text colour, and by coming later it fades a disabled destructive button like any
    // other.
    sheet += QStringLiteral("QPushButton[veltraRole=\"text\"]:disabled { color: %1; }\n")
                 .arg(css(withOpacity(textButton.foreground, 0.45)));
    // A text button that is switched on shows inverted colours.
    sheet += QStringLiteral("QPushButton[veltraRole=\"text\"]:checked { background: %1; color: %2; }\n")
                 .arg(css(textButton.foreground), css(scheme.onPrimary));
    // Qt gives a scroll area's viewport this object name. The child selector reaches just that
    // widget, so the page inside keeps its own background, and so do the viewports of views that
    // are not a QScrollArea.
    sheet += QStringLiteral("QScrollArea { background: transparent; border: none; }\n"
                            "QScrollArea > QWidget#qt_scrollarea_viewport { background: transparent; }\n");
    // The arrow buttons get no size, which leaves the whole length to the handle, and the track on
    // either side of it is transparent. The minimum of 32 pixels keeps the handle big enough to
    // grab when the content is very long.
    sheet += QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }\n"
        "QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }\n"
        "QScrollBar::handle { background: %1; border-radius: 3px; min-height: 32px; min-width: 32px; }\n"
        "QScrollBar::handle:hover { background: %2; }\n"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }\n"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n")
                 .arg(css(c.lineBeige), css(c.mutedBrown));
    // Menus borrow the dialog's background and the divider's colour, so changing either of those
    // styles changes menus too.
    sheet += QStringLiteral(
        "QMenu { background: %1; border: 1px solid %2; border-radius: 12px; padding: 6px; }\n"
        "QMenu::item { padding: 8px 18px; border-radius: 8px; color: %3; }\n"
        "QMenu::item:selected { background: %4; }\n")
                 .arg(css(dialog.background), css(divider.color), css(scheme.onSurface),
                     css(withOpacity(scheme.primary, 0.12)));
    // The selected rule comes after the hover rule, so a selected row keeps its 12% tint under the
    // pointer instead of dropping to 6%. It repeats the text colour because a selected item would
    // otherwise take the palette's highlighted text, which is white and would hardly show on so
    // light a tint.
    sheet += QStringLiteral("QListView { background: transparent; border: none; outline: none; }\n"
                            "QListView::item { border-radius: %1; padding: %2 %3; color: %4; }\n"
                            "QListView::item:hover { background: %5; }\n"
                            "QListView::item:selected { background: %6; color: %4; }\n")
                 .arg(px(listRow.radius), px(listRow.padding.top()), px(listRow.padding.left()),
                     css(listRow.text), css(withOpacity(scheme.primary, 0.06)),
                     css(withOpacity(scheme.primary, 0.12)));
    // The transparent text colour hides the percentage a QProgressBar writes over itself. The
    // radius of 3 is half the maximum height of 6, which gives round ends.
    sheet
        += QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; max-height: 6px;"
                          " text-align: center; color: transparent; }\n"
                          "QProgressBar::chunk { background: %2; border-radius: 3px; }\n")
               .arg(css(withOpacity(c.lineBeige, 0.45)), css(progress.color));
    // Equal minimum and maximum heights pin the line to the divider's thickness, so a layout with
    // room to spare cannot stretch it.
    sheet += QStringLiteral("QFrame[veltraRole=\"divider\"] { background: %1; border: none; min-height: %2;"
                            " max-height: %2; }\n")
                 .arg(css(divider.color), px(divider.thickness));
    sheet += QStringLiteral("QDialog { background: %1; }\n").arg(css(dialog.background));
    return sheet;
}
