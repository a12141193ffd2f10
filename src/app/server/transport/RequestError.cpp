/*
 * Supplies the one fixed message that each RequestError carries.
 */
#include "server/transport/RequestError.h"

RequestError::RequestError()
    : std::runtime_error("The server answered with an unexpected success status")
{ }
