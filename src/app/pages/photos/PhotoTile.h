#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

// One square tile of the gallery: the photo's thumbnail cropped to fill it, a broken-image mark
// when the thumbnail cannot be read. Selected, it has a 2-pixel terracotta border and a check
// mark in its top-left corner; unselected, a thin beige border. A click or Enter activates it;
// holding the press, Ctrl+click or Space asks to switch its selection. The page decides what
// either does.
class PhotoTile : public QWidget
{
    Q_OBJECT

public:
    // How long a press is held before it switches the selection.
    static constexpr int longPressMs = 500;

    // Without `thumbnail`, the tile reads it from its file.
    PhotoTile(
        const QString& thumbnailPath, int position, const QImage& thumbnail = {}, QWidget* parent = nullptr);

    QString thumbnailPath() const { return m_thumbnailPath; }
    bool isBroken() const { return m_thumbnail.isNull(); }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

Q_SIGNALS:
    void activated();
    void selectionToggled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void describeState();

    QString m_thumbnailPath;
    QImage m_thumbnail;
    QTimer m_longPress;
    bool m_selected = false;
    // The press that is held became a long press: its release is no click.
    bool m_pressConsumed = false;
};
