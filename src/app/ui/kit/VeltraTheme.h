#pragma once

#include "ui/kit/ComponentStyles.h"
#include "ui/kit/TextStyle.h"

#include <QColor>
#include <QPalette>
#include <QString>

// The named colours of the brand.
struct VeltraColors
{
    QColor brandTerracotta;
    QColor deepBrown;
    QColor mutedBrown;
    QColor sand;
    QColor lineBeige;
    QColor shadowBrown;
    QColor cream;
    QColor pageCream;
    QColor errorRed;
    QColor white;
    QColor black;

    bool operator==(const VeltraColors&) const = default;
};

// Colours by role, as pages and controls ask for them.
struct ColorScheme
{
    bool light = true;
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor surface;
    QColor onSurface;
    QColor outline;
    QColor pageBackground;
    QColor canvas;
    QColor divider;
    QColor icon;

    bool operator==(const ColorScheme&) const = default;
};

struct TextTheme
{
    TextStyle headlineLarge;
    TextStyle headlineMedium;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;

    bool operator==(const TextTheme&) const = default;
};

// The one light theme of the client: palette, text roles and the look of every control. It is a
// plain value; toPalette() and styleSheet() carry it to Qt's standard widgets, and the kit's own
// widgets paint from its fields (see ActiveTheme).
struct VeltraTheme
{
    VeltraColors colors;
    ColorScheme scheme;
    TextTheme text;

    DividerStyle divider;
    CardStyle card;
    SnackBarStyle snackBar;
    DialogStyle dialog;
    TextFieldStyle textField;
    ListRowStyle listRow;
    RaisedButtonStyle raisedButton;
    TextButtonStyle textButton;
    FloatingButtonStyle floatingButton;
    BusyIndicatorStyle progress;
    BottomSheetStyle bottomSheet;
    DrawerStyle drawer;
    AppBarStyle appBar;
    RippleStyle ripple;
    IconButtonStyle iconButton;

    AppButtonStyle appButton;
    AppCardStyle appCard;
    AppKpiCardStyle kpiCard;
    AppFormFieldStyle formField;
    AppDropDownStyle dropDown;
    AppPageBackgroundStyle pageBackground;
    AppSurfaceCardStyle surfaceCard;
    AppSectionIntroStyle sectionIntro;
    AppEmptyStateStyle emptyState;
    AppModalHeaderStyle modalHeader;
    QuantityFieldStyle quantityField;

    // The palette of Qt's standard widgets.
    QPalette toPalette() const;
    // The application style sheet for the standard widgets pages use directly (plain line
    // edits, text buttons, lists, scroll bars, menus, tool tips, progress bars).
    QString styleSheet() const;

    bool operator==(const VeltraTheme&) const = default;
};

// Builds the theme; every call gives an equal value.
VeltraTheme buildVeltraTheme();
