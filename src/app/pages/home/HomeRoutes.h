#pragma once

class AppRouter;
struct PageServices;

// Registers the home page (CommonRoutes::home).
void registerHomeRoutes(AppRouter& router, const PageServices& services);
