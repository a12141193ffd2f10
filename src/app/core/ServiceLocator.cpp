/*
 * Builds the one locator on first use and returns it thereafter.
 */
#include "core/ServiceLocator.h"

ServiceLocator& ServiceLocator::instance()
{
    static ServiceLocator locator;
    return locator;
}
