#include "repository/Repository.h"

Repository::Repository()
    : userRepository(httpClient, sessionRepository)
{
}
