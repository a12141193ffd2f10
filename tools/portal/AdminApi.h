#pragma once

#include <httplib.h>

namespace portal {

class Accounts;
class DocumentLibrary;
class FaultInjector;
class Uploads;

// The admin interface (plain HTTP, loopback only) through which tests read back uploads, play
// faults on endpoints and served files, move a document's change time and approve accounts. See
// tools/portal/README.md.
class AdminApi
{
public:
    AdminApi(Accounts& accounts, DocumentLibrary& documents, Uploads& uploads, FaultInjector& faults);

    void install(httplib::Server& server);

private:
    Accounts& m_accounts;
    DocumentLibrary& m_documents;
    Uploads& m_uploads;
    FaultInjector& m_faults;
};

} // namespace portal
