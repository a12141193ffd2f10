#pragma once

#include "Accounts.h"
#include "BodyCheck.h"

#include <optional>

namespace portal {

// Lets an upload's body in only for a valid session: the "token" field is checked as soon as it is
// complete, and until a valid one has arrived at most `unauthenticatedBytes` of body are read. The
// client sends the token first, so its uploads pass at once; an upload with an unknown token, or
// without one before that many bytes, is refused with error.token_not_found without the portal
// waiting for, or keeping, the rest of its body.
class UploadAdmission : public BodyCheck
{
public:
    UploadAdmission(Accounts& accounts, std::size_t unauthenticatedBytes);

    void fieldComplete(const std::string& name, const std::string& value) override;
    void bytesReceived(std::size_t total) override;

private:
    Accounts& m_accounts;
    std::size_t m_unauthenticatedBytes;
    std::optional<AccountIdentity> m_account;
};

} // namespace portal
