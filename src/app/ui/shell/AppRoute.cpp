/*
 * Hashes the same two parts that equality compares: definition and arguments.
 */
#include "ui/shell/AppRoute.h"

size_t qHash(const AppRoute& route, size_t seed) noexcept
{
    return qHashMulti(seed, route.definition(), route.args());
}
