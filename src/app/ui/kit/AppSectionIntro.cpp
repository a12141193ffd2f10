/*
 * Stacks up to three labels in a column, built once in the constructor. The title is always made;
 * an empty eyebrow or subtitle gets neither a label nor a gap, so its accessor returns null and
 * callers must check.
 */
#include "ui/kit/AppSectionIntro.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ThemedLabel.h"

#include <QVBoxLayout>

AppSectionIntro::AppSectionIntro(
    const QString& title, const QString& subtitle, const QString& eyebrow, QWidget* parent)
    : QWidget(parent)
{
    const AppSectionIntroStyle& style = activeTheme().sectionIntro;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Zero spacing leaves the explicit gaps below as the only space between labels, so an omitted
    // label leaves no hole.
    layout->setSpacing(0);
    if (!eyebrow.isEmpty()) {
        m_eyebrow = new ThemedLabel(eyebrow, style.eyebrow, this);
        m_eyebrow->setObjectName(QStringLiteral("eyebrow"));
        layout->addWidget(m_eyebrow);
        layout->addSpacing(style.gap);
    }
    m_title = new ThemedLabel(title, style.title, this);
    m_title->setObjectName(QStringLiteral("title"));
    layout->addWidget(m_title);
    if (!subtitle.isEmpty()) {
        layout->addSpacing(style.gap);
        m_subtitle = new ThemedLabel(subtitle, style.subtitle, this);
        m_subtitle->setObjectName(QStringLiteral("subtitle"));
        layout->addWidget(m_subtitle);
    }
    // The height follows the width: a subtitle wraps onto more lines in a narrow column.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}
