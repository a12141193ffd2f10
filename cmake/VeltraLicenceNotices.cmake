# The licence notices of everything the client ships, as the Debian packages that provide it state
# them, and the full licence texts those notices refer to: "<name>=<file>". The profile page's
# licences list embeds them (src/app/pages/profile/ShippedComponents.cpp names the same files)
# and the packages install them under licences/notices/<name>.txt.
set(VELTRA_LICENCE_NOTICES
    "GPL-3=/usr/share/common-licenses/GPL-3"
    "GPL-2=/usr/share/common-licenses/GPL-2"
    "LGPL-2.1=/usr/share/common-licenses/LGPL-2.1"
    "LGPL-3=/usr/share/common-licenses/LGPL-3"
    "Apache-2.0=/usr/share/common-licenses/Apache-2.0"
    "qt6=/usr/share/doc/libqt6core6/copyright"
    "qt6-svg=/usr/share/doc/libqt6svg6/copyright"
    "qt6-multimedia=/usr/share/doc/libqt6multimedia6/copyright"
    "qcoro=/usr/share/doc/libqcoro6core0/copyright"
    "qtkeychain=/usr/share/doc/libqt6keychain1/copyright"
    "libsecret=/usr/share/doc/libsecret-1-0/copyright"
    "sqlite=/usr/share/doc/libsqlite3-0/copyright"
    "sqlitecpp=/usr/share/doc/libsqlitecpp-dev/copyright"
    "nlohmann-json=/usr/share/doc/nlohmann-json3-dev/copyright"
    "kainjow-mustache=/usr/share/doc/libkainjow-mustache-dev/copyright"
    "poppler=/usr/share/doc/libpoppler-qt6-3/copyright"
    "qpdf=/usr/share/doc/libqpdf29/copyright"
    "libzip=/usr/share/doc/libzip4/copyright"
    "libpng=/usr/share/doc/libpng16-16/copyright"
    "openssl=/usr/share/doc/libssl3/copyright"
    "gstreamer=/usr/share/doc/libgstreamer1.0-0/copyright"
    "material-icons=/usr/share/doc/fonts-material-design-icons-iconfont/copyright"
    "font-awesome=/usr/share/doc/fonts-font-awesome/copyright"
)
