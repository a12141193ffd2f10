#pragma once

class AppRouter;
struct PageServices;

// Registers the documents tab (CommonRoutes::documentList). The PDF and video pages are plain
// pages the list pushes itself.
void registerDocumentRoutes(AppRouter& router, const PageServices& services);
