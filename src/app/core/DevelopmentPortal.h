#pragma once

#include "core/BuildSettings.h"

#include <QProcessEnvironment>

// A development build can be pointed at a portal started elsewhere, such as one on free ports for
// an end-to-end run: VELTRA_DEV_SERVER_BASE_URL replaces the base address and
// VELTRA_DEV_CA_CERTIFICATE the trusted CA file. The settings of a release build come back
// unchanged, whatever the environment holds. Throws std::invalid_argument for a base address that
// is not https or does not end in "mobile/".
BuildSettings withDevelopmentPortal(
    BuildSettings settings, bool developmentBuild, const QProcessEnvironment& environment);
