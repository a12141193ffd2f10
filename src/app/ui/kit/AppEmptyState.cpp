/*
 * Builds its whole tree once, in the constructor: the icon tile and the message form a column, a
 * surface card wraps the column, and a one-cell grid centres the card, with sizes and colours
 * taken from the theme at that moment.
 */
#include "ui/kit/AppEmptyState.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/IconTile.h"
#include "ui/kit/ThemedLabel.h"

#include <QGridLayout>
#include <QVBoxLayout>

AppEmptyState::AppEmptyState(const QString& message, AppIcon icon, QWidget* parent)
    : QWidget(parent)
{
    const AppEmptyStateStyle& style = activeTheme().emptyState;
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(new IconTile(icon,
                                {
                                    .size = style.iconBoxSize,
                                    .radius = style.iconBoxRadius,
                                    .fill = style.iconBoxFill,
                                    .iconSize = style.iconSize,
                                    .iconColor = style.icon,
                                }),
        0, Qt::AlignHCenter);
    columnLayout->addSpacing(style.gap);
    m_message = new ThemedLabel(message, style.message);
    // The label is added to the column without an alignment and so spans its width; this centres
    // the text inside it.
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_message->setObjectName(QStringLiteral("message"));
    columnLayout->addWidget(m_message);

    auto* panel = new AppSurfaceCard(column, style.padding, style.radius);
    panel->setMaximumWidth(style.maximumWidth);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // An aligned item keeps its own size instead of filling the cell, so spare room surrounds the
    // card.
    layout->addWidget(panel, 0, 0, Qt::AlignCenter);
}
