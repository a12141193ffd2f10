#pragma once

#include <QSslConfiguration>

struct BuildSettings;

// The TLS settings of every connection the client makes: peers are always verified against the
// system's trust store, plus, in development and test builds, the CA named by the build setting
// (the reference portal's). Throws when that CA file is named but cannot be read.
QSslConfiguration veltraSslConfiguration(const BuildSettings& settings);
