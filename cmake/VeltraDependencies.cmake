# Every library comes from Debian's packages; scripts/install-dependencies.sh installs them.

find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Widgets Network Concurrent Svg Multimedia MultimediaWidgets Test LinguistTools)
find_package(QCoro6 REQUIRED COMPONENTS Core Network)
find_package(SQLiteCpp REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Qt6Keychain REQUIRED)
find_package(libzip REQUIRED)
find_package(qpdf REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(POPPLER_QT6 REQUIRED IMPORTED_TARGET poppler-qt6)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

qcoro_enable_coroutines()
