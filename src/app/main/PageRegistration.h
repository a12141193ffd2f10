#pragma once

class AppRouter;

// Plugs the pages of this library into the route table's navigation: every route whose page is
// built here gets its page builder, and the platform layers the pages use (the URL launcher) are
// registered in the service locator unless something registered its own first (tests do).
// Start-up calls it once, right after creating the router.
void registerPages(AppRouter& router);
