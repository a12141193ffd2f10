#pragma once

#include "pages/chrome/CommonRoutes.h"

class AppRouter;
struct PageServices;

// The password change; the profile is a tab (CommonRoutes::profile).
namespace ProfileRoutes {

inline constexpr RouteDefinition changePassword { "ChangePasswordRoute", RouteKind::Plain };

} // namespace ProfileRoutes

// Registers the profile and the password change.
void registerProfileRoutes(AppRouter& router, const PageServices& services);
