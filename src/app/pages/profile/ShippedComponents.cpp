/*
 * Holds the fixed table of shipped components and reads their notices from the embedded resources.
 * A table row carries only the resource path; noticeText opens that resource when the text is
 * wanted, so listing the components reads no notice.
 */
#include "pages/profile/ShippedComponents.h"

#include <QFile>

namespace {

// Builds the resource path from the bare notice name: "qt6" becomes ":/licences/qt6.txt". The name
// must match an embedded file exactly, or noticeText finds nothing.
ShippedComponent component(const char* name, const char* licence, const char* notice)
{
    return { QString::fromUtf8(name), QString::fromLatin1(licence),
        QStringLiteral(":/licences/%1.txt").arg(QLatin1String(notice)) };
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Row order is the order callers see.
const QList<ShippedComponent>& shippedComponents()
{
    // The notice names are those PagesLibrary.cmake embeds.
    static const QList<ShippedComponent> components {
        component("Veltra client", "GPL-3.0-or-later", "GPL-3"),
        component("Qt 6", "LGPL-3.0-only OR GPL-2.0-or-later", "qt6"),
        component("Qt SVG", "LGPL-3.0-only OR GPL-2.0-or-later", "qt6-svg"),
        component("Qt Multimedia", "LGPL-3.0-only OR GPL-2.0-or-later", "qt6-multimedia"),
        component("QCoro", "MIT", "qcoro"),
        component("QtKeychain", "BSD-3-Clause", "qtkeychain"),
        component("libsecret", "LGPL-2.1-or-later", "libsecret"),
        component("SQLite", "blessing", "sqlite"),
        component("SQLiteCpp", "MIT", "sqlitecpp"),
        component("JSON for Modern C++", "MIT", "nlohmann-json"),
        component("Mustache templates for C++", "BSL-1.0", "kainjow-mustache"),
        component("Poppler", "GPL-2.0-or-later", "poppler"),
        component("qpdf", "Apache-2.0", "qpdf"),
        component("libzip", "BSD-3-Clause", "libzip"),
        component("libpng", "Libpng", "libpng"),
        component("OpenSSL", "Apache-2.0", "openssl"),
        component("GStreamer", "LGPL-2.1-or-later", "gstreamer"),
        component("Material Icons", "Apache-2.0", "material-icons"),
        component("Font Awesome 4.7 (font)", "OFL-1.1", "font-awesome"),
        component("GNU General Public License 2.0", "GPL-2.0", "GPL-2"),
        component("GNU Lesser General Public License 2.1", "LGPL-2.1", "LGPL-2.1"),
        component("GNU Lesser General Public License 3.0", "LGPL-3.0", "LGPL-3"),
        component("Apache License 2.0", "Apache-2.0", "Apache-2.0"),
    };
    return components;
}

QString noticeText(const ShippedComponent& component)
{
    QFile notice(component.noticeResource);
    // A wrong path gives an empty text without any message, which looks the same as an empty
    // notice.
    if (!notice.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(notice.readAll());
}
