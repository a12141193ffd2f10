# Every library comes from Debian's packages; scripts/install-dependencies.sh installs them. The
# Windows build takes the same libraries from vcpkg (vcpkg.json, packaging/vcpkg/ports.txt).

find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Widgets Network Concurrent DBus Svg Multimedia MultimediaWidgets PrintSupport Test LinguistTools)
find_package(QCoro6 REQUIRED COMPONENTS Core Network)
find_package(SQLiteCpp REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Qt6Keychain REQUIRED)
find_package(libzip REQUIRED)
find_package(PNG REQUIRED)
find_package(qpdf REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(POPPLER_QT6 REQUIRED IMPORTED_TARGET poppler-qt6)
# cpp-httplib (reference portal, tests, benchmarks): Debian's pkg-config file turns its OpenSSL
# support on; vcpkg installs a CMake package instead, whose target does the same.
pkg_check_modules(CPP_HTTPLIB IMPORTED_TARGET cpp-httplib)
if(NOT CPP_HTTPLIB_FOUND)
    find_package(httplib CONFIG REQUIRED)
    add_library(PkgConfig::CPP_HTTPLIB ALIAS httplib::httplib)
endif()

qcoro_enable_coroutines()
