#pragma once

#include "PasswordHasher.h"
#include "SignInThrottle.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace portal {

// A host and port to listen on; port 0 lets the system choose a free one.
struct ListenAddress
{
    std::string host;
    int port = 0;

    // True for an IP literal of the loopback network: 127.0.0.0/8 or ::1. Host names never qualify,
    // since a name resolves to whatever the resolver says at the time.
    bool isLoopbackLiteral() const;
    std::string text() const;
};

class OptionsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The start options of veltra-portal. Defaults let the development client talk to it without any.
struct Options
{
    ListenAddress listen { "127.0.0.1", 8443 };
    ListenAddress adminListen { "127.0.0.1", 8444 };
    std::filesystem::path dataDir { "portal-data" };
    std::string demoEmail { "demo@veltra.example" };
    std::optional<std::string> demoPassword;
    int items = 5000;
    std::string appVersion;
    bool mandatoryUpdate = false;
    std::string signUpToken;
    bool requireApproval = false;
    std::chrono::seconds tokenLifetime { std::chrono::hours(24 * 7) };
    int passwordIterations = PasswordHasher::defaultIterations;
    SignInLimits signInLimits;
    std::uint64_t archiveUnpackedLimit = std::uint64_t(1) << 30;
    bool help = false;

    // Throws OptionsError naming the option that is wrong.
    static Options parse(int argc, const char* const* argv);
    static std::string helpText();
};

} // namespace portal
