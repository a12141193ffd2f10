/*
 * Maps the documents route to a factory that makes a new list page each time, on a repository that
 * must outlive it.
 */
#include "pages/documents/DocumentRoutes.h"

#include "content/PageServices.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/documents/DocumentListPage.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

void registerDocumentRoutes(AppRouter& router, const PageServices& services)
{
    router.registerRoute(CommonRoutes::documentList,
        [&repository = services.repository](const AppRoute&) { return new DocumentListPage(repository); });
}
