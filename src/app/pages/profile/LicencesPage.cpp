/*
 * Shows a list of components beside the details of the chosen one. The constructor fills the list
 * and builds both columns; from then on the list's current row drives everything, as each change
 * calls showComponent(), which looks the component up by row number and rewrites the labels and
 * the notice.
 */
#include "pages/profile/LicencesPage.h"

#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/chrome/ToolkitTexts.h"
#include "pages/profile/ShippedComponents.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/TextListDelegate.h"
#include "ui/kit/ThemedLabel.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int cardInsets = 18;
constexpr qreal cardRadius = 28;
constexpr int listWidth = 340;
} // namespace

LicencesPage::LicencesPage(QWidget* parent)
    : QWidget(parent)
    , m_list(new QListWidget)
    , m_name(new ThemedLabel(QString(), activeTheme().text.titleLarge))
    , m_licence(new ThemedLabel(QString(), activeTheme().text.bodyMedium))
    , m_notice(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("licencesPage"));
    const QString title = ToolkitTexts::openSourceLicences.toString();

    m_list->setObjectName(QStringLiteral("componentList"));
    m_list->setAccessibleName(title);
    m_list->setFrameShape(QFrame::NoFrame);
    // The list does not take ownership of its delegate, so the delegate gets the list as its
    // parent and is deleted with it.
    m_list->setItemDelegate(new TextListDelegate(m_list));
    // Lets the view measure one row and use that size for the others, which holds only while all
    // rows are equally high.
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows follow the order of shippedComponents(), and showComponent() uses the row number as an
    // index into it. Sorting or filtering the list would show the wrong licence.
    for (const ShippedComponent& component : shippedComponents())
        m_list->addItem(component.name);
    m_list->setFixedWidth(listWidth);

    m_name->setObjectName(QStringLiteral("componentName"));
    m_licence->setObjectName(QStringLiteral("componentLicence"));
    m_notice->setObjectName(QStringLiteral("noticeView"));
    m_notice->setReadOnly(true);
    m_notice->setFrameShape(QFrame::NoFrame);
    m_notice->setFont(activeTheme().text.bodyMedium.font());
    m_notice->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* details = new QWidget;
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    detailsLayout->setSpacing(6);
    detailsLayout->addWidget(m_name);
    detailsLayout->addWidget(m_licence);
    detailsLayout->addSpacing(8);
    // The stretch gives the notice the height the two labels leave.
    detailsLayout->addWidget(m_notice, 1);

    auto* columns = new QWidget;
    auto* columnsLayout = new QHBoxLayout(columns);
    columnsLayout->setContentsMargins(0, 0, 0, 0);
    columnsLayout->setSpacing(16);
    const QMargins insets(cardInsets, cardInsets, cardInsets, cardInsets);
    columnsLayout->addWidget(new AppSurfaceCard(m_list, insets, cardRadius));
    columnsLayout->addWidget(new AppSurfaceCard(details, insets, cardRadius), 1);

    auto* background = new AppPageBackground(
        PageLayout::fixedColumn(columns, PageLayout::gridWidth), QMargins(16, 8, 16, 20), false, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageScaffold(new AppTopBar(title, AppTopBar::Leading::Back), background, nullptr));

    // Connected before the first row is selected, so that selection already fills the details.
    // With no components there is no row to select and they stay empty.
    connect(m_list, &QListWidget::currentRowChanged, this, &LicencesPage::showComponent);
    m_list->setCurrentRow(0);
    // Focus given to the page goes to the list, so the arrow keys move through the components at
    // once.
    setFocusProxy(m_list);
}

// The row is -1 when the list has no current item; the details then keep what they last showed.
void LicencesPage::showComponent(int row)
{
    const QList<ShippedComponent>& components = shippedComponents();
    if (row < 0 || row >= components.size())
        return;
    const ShippedComponent& component = components[row];
    m_name->setText(component.name);
    m_licence->setText(component.licence);
    m_notice->setPlainText(noticeText(component));
    m_notice->setAccessibleName(component.name);
}
