#pragma once

#include <QWidget>
#include <optional>

class AppButton;
class ThemedLabel;

// Where new photos come from, as a bottom sheet: "gallery" (picture files), "camera" and a
// destructive "cancel" that only closes the sheet. Without a camera the camera action is disabled
// and the reason shows under it. Choosing an action announces it, then closes the sheet.
class PhotoSourceSheet : public QWidget
{
    Q_OBJECT

public:
    enum class Source { Files, Camera };

    // `cameraMissingReason` empty: a camera is there.
    explicit PhotoSourceSheet(const QString& cameraMissingReason, QWidget* parent = nullptr);

    AppButton* cameraButton() const { return m_camera; }
    ThemedLabel* cameraReason() const { return m_cameraReason; }

Q_SIGNALS:
    // Just before the sheet closes; never for cancel.
    void chosen(PhotoSourceSheet::Source source);

private:
    void choose(std::optional<Source> source);

    AppButton* m_camera;
    ThemedLabel* m_cameraReason;
    bool m_closing = false;
};
