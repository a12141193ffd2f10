#pragma once

class AppRouter;
struct PageServices;

// Registers a custom row's photo gallery (CommonRoutes::wishlistCustomItemGallery).
void registerPhotoRoutes(AppRouter& router, const PageServices& services);
