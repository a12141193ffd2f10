#pragma once

#include <QScrollArea>
#include <QString>

class CardGridView;
class QFrame;
class QPushButton;
class QVBoxLayout;
class QWidget;
class ResponsiveCardGrid;

// How pages place their content: a scrolling column on the page background, centred and no wider
// than the page allows.
namespace PageLayout {

// The widest a page's content grows on a large screen: a column of cards and text, and a grid of
// cards (centred in the page).
inline constexpr int readingWidth = 860;
inline constexpr int gridWidth = 1240;
// The widest a grid of tiles grows: tiles keep their extent, so a wide window adds columns.
inline constexpr int tileGridWidth = 1680;

// The property that marks a page's content column (a widget placed by centred() or fixedColumn()).
inline constexpr char columnProperty[] = "pageColumn";

// A vertical layout on `owner` without margins or spacing: the page sets every gap itself.
QVBoxLayout* tightColumn(QWidget* owner);

// `content` in a frameless, transparent area that scrolls vertically and gives it the full width
// (a PageScrollArea: the bar's room kept, the content fading out at the edges it runs past).
QScrollArea* scrolling(QWidget* content);

// `content` centred horizontally and at most `maxWidth` wide; with `vertically` it is also
// centred in the height while it is shorter than the area.
QWidget* centred(QWidget* content, int maxWidth, bool vertically);

// A centred, scrolling column of at most `maxWidth`, centred in the height while it fits.
QScrollArea* centredScrollingColumn(QWidget* content, int maxWidth);

// A scrolling column of at most `maxWidth`, centred, from the top.
QScrollArea* scrollingColumn(QWidget* content, int maxWidth);

// `content` at most `maxWidth` wide and the full height, centred where a page scroll area would
// centre it: it keeps the same room for a scroll bar at the right, so the edges of a page that
// scrolls inside its content line up with those of a page that scrolls as a whole.
QWidget* fixedColumn(QWidget* content, int maxWidth);

// A card grid with its rule's tile extent kept, in a column exactly as wide as its
// whole tiles (at most tileGridWidth), centred: scrolling as a whole for a grid of widgets, or fixed
// for a grid view that scrolls itself.
QScrollArea* scrollingGridColumn(ResponsiveCardGrid* grid);
// `column` holds the grid with what lines up with it (a search field above); the grid itself
// when nothing does.
QWidget* fixedGridColumn(CardGridView* grid, QWidget* column = nullptr);

// The body of a form page: `intro` above `form` in a surface card, as a centred, scrolling column
// of at most `maxWidth` on the page background.
QWidget* formPageBody(QWidget* intro, QWidget* form, int maxWidth);

// Scrolls the nearest scroll area around `widget` until the widget shows; nothing without one.
void scrollIntoView(QWidget* widget);

// The theme's busy indicator in the middle of a page body that has nothing else to show yet.
QWidget* centredBusyIndicator();

// A horizontal divider line in the theme's divider look.
QFrame* divider();

// A flat text button in the theme's text-button look (brand terracotta caption).
QPushButton* textButton(const QString& text);

} // namespace PageLayout
