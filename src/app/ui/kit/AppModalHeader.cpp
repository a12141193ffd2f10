/*
 * Builds a title bar once, in its constructor: leading widget, title and trailing widget go into a
 * plain row, the row into an AppSurfaceCard, and the card into the header's own layout. Row and
 * title start without a parent; adding them to a layout gives them one, so the header ends up
 * owning the widgets passed in.
 */
#include "ui/kit/AppModalHeader.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

AppModalHeader::AppModalHeader(const QString& title, QWidget* leading, QWidget* trailing, QWidget* parent)
    : QWidget(parent)
{
    const AppModalHeaderStyle& style = activeTheme().modalHeader;
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(style.gap);
    if (leading)
        rowLayout->addWidget(leading);
    m_title = new ThemedLabel(title, style.title);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setMaxLines(1);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The stretch gives the title the spare width, which pushes the trailing widget to the right
    // edge.
    rowLayout->addWidget(m_title, 1);
    if (trailing)
        rowLayout->addWidget(trailing);
    else
        rowLayout->addSpacing(style.missingTrailingWidth);

    auto* panel = new AppSurfaceCard(row, style.padding, style.radius);
    panel->setMargin(style.margin);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}
