/*
 * Wires the document, item, news and user repositories to one shared HTTP client and session.
 */
#include "repository/Repository.h"

Repository::Repository()
    : documentRepository(httpClient, sessionRepository)
    , itemRepository(httpClient, sessionRepository)
    , newsRepository(httpClient, sessionRepository)
    , userRepository(httpClient, sessionRepository)
{ }
