#pragma once

#include "platform/registrar/ComponentRegistrar.h"

#include <vector>

// The platform components the host readies before loading the module, in registration order.
std::vector<PlatformComponent> hostPlatformComponents();
