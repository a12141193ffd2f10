#pragma once

#include "ui/kit/TextStyle.h"

#include <QLabel>

// A label drawn in a theme text style with its line height, wrapping, a line limit and an
// ellipsis. It stays a QLabel for assistive tools (static text with its words).
class ThemedLabel : public QLabel
{
    Q_OBJECT

public:
    ThemedLabel(const QString& text, const TextStyle& style, QWidget* parent = nullptr);

    void setTextStyle(const TextStyle& style);
    const TextStyle& textStyle() const { return m_style; }
    // 0: as many lines as the text needs.
    void setMaxLines(int maxLines);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyle m_style;
    int m_maxLines = 0;
};
