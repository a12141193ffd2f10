#pragma once

#include <QString>
#include <optional>

// Where the user left each catalogue (page and zoom, by the name of its files) and the width of
// the items panel, kept in a settings file of the application folder so that a catalogue opens
// again as it was left, also after a restart.
class CatalogueViewMemory
{
public:
    struct View
    {
        int page = 1;
        double zoom = 1.0;
    };

    explicit CatalogueViewMemory(QString file);

    std::optional<View> recall(const QString& catalogue) const;
    void keep(const QString& catalogue, const View& view) const;
    int panelWidth(int fallback) const;
    void keepPanelWidth(int width) const;

private:
    QString m_file;
};
