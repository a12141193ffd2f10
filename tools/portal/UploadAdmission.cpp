/*
 * Holds the account found for the upload's token. While there is none, the running byte total is
 * held against the limit; once set, it lifts that limit for the rest of the body.
 */
#include "UploadAdmission.h"

#include "ApiError.h"

namespace portal {

UploadAdmission::UploadAdmission(Accounts& accounts, std::size_t unauthenticatedBytes)
    : m_accounts(accounts)
    , m_unauthenticatedBytes(unauthenticatedBytes)
{ }

void UploadAdmission::fieldComplete(const std::string& name, const std::string& value)
{
    // Once an account is set, further token fields are ignored.
    if (name == "token" && !m_account) {
        m_account = m_accounts.authenticate(value);
    }
}

void UploadAdmission::bytesReceived(std::size_t total)
{
    if (!m_account && total > m_unauthenticatedBytes) {
        throw ApiError::tokenNotFound();
    }
}

} // namespace portal
