#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

// A news post's picture as the shared network image cache delivers it: loading, loaded or
// failed. The post's detail and its full-screen view each follow one, so both show the same
// picture without a second download.
class NewsPictureSource : public QObject
{
    Q_OBJECT

public:
    enum class State { Loading, Loaded, Failed };
    Q_ENUM(State)

    // An empty or relative address fails at once.
    explicit NewsPictureSource(const QString& imageUrl, QObject* parent = nullptr);

    State state() const { return m_state; }
    // The picture once loaded, else null.
    const QImage& image() const { return m_image; }

Q_SIGNALS:
    void stateChanged(NewsPictureSource::State state);

private:
    void setState(State state);

    QUrl m_url;
    QImage m_image;
    State m_state = State::Loading;
};
