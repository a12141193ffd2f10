/*
 * Creates the shared event source when it is first asked for.
 */
#include "core/SharedListEvents.h"

SharedListEvents& SharedListEvents::instance()
{
    static SharedListEvents events;
    return events;
}
