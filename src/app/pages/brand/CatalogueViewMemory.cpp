/*
 * Stores the page and zoom of each catalogue and one shared panel width in an INI file. The object
 * holds just the file's path: every call opens its own QSettings, whose destructor writes out what
 * was set, which is why the keep methods can be const.
 */
#include "pages/brand/CatalogueViewMemory.h"

#include <QSettings>

namespace {

QString keyOf(const QString& catalogue, const char* value)
{
    // For a catalogue "spring" and the value "page" the key is "catalogues/spring/page".
    return QStringLiteral("catalogues/") + catalogue + u'/' + QLatin1StringView(value);
}

} // namespace

CatalogueViewMemory::CatalogueViewMemory(QString file)
    : m_file(std::move(file))
{ }

std::optional<CatalogueViewMemory::View> CatalogueViewMemory::recall(const QString& catalogue) const
{
    const QSettings settings(m_file, QSettings::IniFormat);
    bool pageRead = false;
    bool zoomRead = false;
    const View view { settings.value(keyOf(catalogue, "page")).toInt(&pageRead),
        settings.value(keyOf(catalogue, "zoom")).toDouble(&zoomRead) };
    // A view counts only as a whole: a missing or unreadable page or zoom, or a page below 1,
    // gives no view. The zoom's range is not checked here.
    if (!pageRead || !zoomRead || view.page < 1)
        return std::nullopt;
    return view;
}

void CatalogueViewMemory::keep(const QString& catalogue, const View& view) const
{
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setValue(keyOf(catalogue, "page"), view.page);
    settings.setValue(keyOf(catalogue, "zoom"), view.zoom);
}

int CatalogueViewMemory::panelWidth(int fallback) const
{
    bool read = false;
    const int width
        = QSettings(m_file, QSettings::IniFormat).value(QStringLiteral("panelWidth")).toInt(&read);
    // A missing or non-numeric entry leaves read false, and a stored 0 or negative width is
    // refused as well.
    return read && width > 0 ? width : fallback;
}

void CatalogueViewMemory::keepPanelWidth(int width) const
{
    QSettings(m_file, QSettings::IniFormat).setValue(QStringLiteral("panelWidth"), width);
}
