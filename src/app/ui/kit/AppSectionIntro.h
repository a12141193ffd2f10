#pragma once

#include <QWidget>

class ThemedLabel;

// The heading block at the top of a page or panel: an optional short upper-case eyebrow, the
// title, and an optional subtitle, left-aligned and as wide as the parent.
class AppSectionIntro : public QWidget
{
    Q_OBJECT

public:
    AppSectionIntro(
        const QString& title, const QString& subtitle, const QString& eyebrow, QWidget* parent = nullptr);

    ThemedLabel* titleLabel() const { return m_title; }
    ThemedLabel* subtitleLabel() const { return m_subtitle; }
    ThemedLabel* eyebrowLabel() const { return m_eyebrow; }

private:
    ThemedLabel* m_eyebrow = nullptr;
    ThemedLabel* m_title;
    ThemedLabel* m_subtitle = nullptr;
};
