#include "pages/documents/DocumentRoutes.h"

#include "pages/chrome/CommonRoutes.h"
#include "pages/documents/DocumentListPage.h"
#include "ui/shell/AppRouter.h"

void registerDocumentRoutes(AppRouter& router, const PageServices&)
{
    router.registerRoute(CommonRoutes::documentList, [](const AppRoute&) { return new DocumentListPage; });
}
