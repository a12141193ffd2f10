/*
 * Builds the sheet once and leads each way out of it, the two source buttons, cancel and the close
 * icon, through choose(). There the first call wins: it announces a source if one was picked, then
 * pops the sheet from the router. The reason text given to the constructor decides both whether
 * the camera button works and whether the label under it shows.
 */
#include "pages/photos/PhotoSourceSheet.h"

#include "pages/chrome/PageLayout.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppModalHeader.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QVBoxLayout>

namespace {

constexpr int actionSpacing = 12;
constexpr int panelPadding = 16;
constexpr qreal panelRadius = 28;

} // namespace

PhotoSourceSheet::PhotoSourceSheet(const QString& cameraMissingReason, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("photoSourceSheet"));
    setAttribute(Qt::WA_TranslucentBackground);
    const VeltraTheme& theme = activeTheme();

    auto* files = new AppButton(
        l10n::tr("gallery"), [this] { choose(Source::Files); }, theme.scheme.primary);
    files->setObjectName(QStringLiteral("galleryButton"));
    m_camera = new AppButton(
        l10n::tr("camera"), [this] { choose(Source::Camera); }, theme.scheme.primary);
    m_camera->setObjectName(QStringLiteral("cameraButton"));
    // An empty reason leaves the button enabled and the label hidden; a text disables the one and
    // shows the other, so the two cannot disagree.
    m_camera->setEnabled(cameraMissingReason.isEmpty());
    m_cameraReason = new ThemedLabel(cameraMissingReason, theme.text.bodySmall);
    m_cameraReason->setObjectName(QStringLiteral("cameraReason"));
    m_cameraReason->setAccessibleDescription(cameraMissingReason);
    m_cameraReason->setVisible(!cameraMissingReason.isEmpty());
    auto* cancel = new AppButton(
        l10n::tr("alertDialogCancel"), [this] { choose(std::nullopt); }, theme.colors.errorRed);
    cancel->setObjectName(QStringLiteral("cancelButton"));

    auto* actions = new QWidget;
    auto* column = new QVBoxLayout(actions);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(actionSpacing);
    column->addWidget(files);
    column->addWidget(m_camera);
    column->addWidget(m_cameraReason);
    column->addWidget(cancel);
    column->addStretch(1);

    auto* layout = PageLayout::tightColumn(this);
    auto* close = new AppIconButton(AppIcons::close, l10n::tr("close"), [this] { choose(std::nullopt); });
    close->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(new AppModalHeader(l10n::tr("uploadPhotoMethod"), close));
    auto* panel = new AppSurfaceCard(
        actions, QMargins(panelPadding, panelPadding, panelPadding, panelPadding), panelRadius);
    panel->setMargin(QMargins(16, 0, 16, 16));
    layout->addWidget(panel, 1);
    // Focus given to the sheet lands on the gallery button, which stays enabled even without a
    // camera.
    setFocusProxy(files);
}

void PhotoSourceSheet::choose(std::optional<Source> source)
{
    // A second click while the sheet is on its way out must neither announce a source again nor
    // pop another route.
    if (m_closing)
        return;
    m_closing = true;
    if (source)
        Q_EMIT chosen(*source);
    // Comes after the signal, so that whoever waits for the sheet to close already holds the
    // answer.
    AppRouter::of(this).pop();
}
