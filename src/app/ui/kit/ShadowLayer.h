#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <map>

class QPaintEvent;
class QWidget;
class ShadowCaster;

// The shadows painted into one host widget (a page background, a surface panel, a scroll
// area's viewport or a window): when the host paints, it first paints itself as usual and then
// every registered shadow, before any of its children are drawn. So shadows lie above the
// host's own fill and below all content, and reach as far as the host, not just as far as the
// casting widget's parent.
class ShadowLayer : public QObject
{
    Q_OBJECT

public:
    // The layer of `host`, created on first use and owned by the host.
    static ShadowLayer* of(QWidget* host);
    // The widget that receives the shadows of `caster`: its nearest ancestor that is a shadow
    // host (see markAsShadowHost), a scroll area's viewport or a window.
    static QWidget* hostFor(const QWidget* caster);
    // Makes `widget` receive the shadows of the widgets inside it; for widgets that paint an
    // opaque surface of their own, which would otherwise cover those shadows.
    static void markAsShadowHost(QWidget* widget);

    void add(ShadowCaster* caster);
    void remove(ShadowCaster* caster);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ShadowLayer(QWidget* host);
    void paintShadows(const QPaintEvent& event);

    QWidget* m_host;
    // In the order they were added, which is the order they paint in; a grid of many cards adds
    // and removes each in logarithmic time, not in time that grows with the cards already there.
    std::map<quint64, QPointer<ShadowCaster>> m_casters;
    QHash<const ShadowCaster*, quint64> m_order;
    quint64 m_nextOrder = 0;
};
