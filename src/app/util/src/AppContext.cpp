/*
 * Creates the shared context on the first call and returns it thereafter.
 */
#include "util/src/AppContext.h"

AppContext& appContext()
{
    static AppContext context;
    return context;
}
