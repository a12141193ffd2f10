#pragma once

class AppRouter;
struct PageServices;

// Plugs every page family into the router: each family registers its routes with their page
// builders (the splash family also names the first page), and the platform layers the pages use
// (the URL launcher) are registered in the service locator unless something registered its own
// first (tests do). Start-up calls it once, right after creating the router.
void registerPages(AppRouter& router, const PageServices& services);
