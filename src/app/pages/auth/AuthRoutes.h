#pragma once

#include "pages/chrome/CommonRoutes.h"

class AppRouter;
struct PageServices;

// The splash and sign-up routes; the sign-in route is a common one (CommonRoutes::signIn).
namespace AuthRoutes {

inline constexpr RouteDefinition splash { "SplashRoute", RouteKind::Plain };
inline constexpr RouteDefinition signUp { "SignUpRoute", RouteKind::Plain };

} // namespace AuthRoutes

// Registers the splash, sign-in and sign-up pages, and makes the splash the page the client
// opens first.
void registerAuthRoutes(AppRouter& router, const PageServices& services);
