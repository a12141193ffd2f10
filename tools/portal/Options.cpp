/*
 * Turns the command line into an Options value, or throws OptionsError with a text for the user.
 * The loop looks each argument up in two tables, one for plain flags and one for options with a
 * value, whose setters write straight into the result, so a repeated option overrides the earlier
 * one. Checks on the final values run after the loop, whichever option supplied them. The address
 * helpers at the top split host and port, and text() joins them again.
 */
#include "Options.h"

#include "VeltraBuildConfig.h"

#include <arpa/inet.h>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace portal {

namespace {

constexpr int maxItems = 1'000'000;

// std::from_chars skips no spaces and accepts no plus sign. It stops at the first foreign
// character, so the comparison of end with the text's end is what refuses "80x"; empty or
// overflowing text comes back as an error. Both limits are themselves allowed.
int parseInteger(const std::string& option, const std::string& text, int minimum, int maximum)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum) {
        throw OptionsError(option + " needs a whole number from " + std::to_string(minimum) + " to "
            + std::to_string(maximum) + ", not \"" + text + "\"");
    }
    return value;
}

// As parseInteger, but for limits beyond the range of int. For an unsigned type from_chars takes
// no minus sign, so "-1" is refused instead of wrapping to a huge number.
std::uint64_t parseByteCount(
    const std::string& option, const std::string& text, std::uint64_t minimum, std::uint64_t maximum)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum) {
        throw OptionsError(option + " needs a number of bytes from " + std::to_string(minimum) + " to "
            + std::to_string(maximum) + ", not \"" + text + "\"");
    }
    return value;
}

ListenAddress parseListenAddress(const std::string& option, const std::string& text)
{
    // The last colon is the one before the port, since an IPv6 host has colons of its own:
    // "[::1]:8444" splits into "[::1]" and "8444". A colon in front, as in ":8443", means an empty
    // host and is refused.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        throw OptionsError(option + " needs ADDRESS:PORT, not \"" + text + "\"");
    }
    std::string host = text.substr(0, colon);
    // The host is kept without brackets because inet_pton takes only the bare address; text() puts
    // them back.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    return { host, parseInteger(option, text.substr(colon + 1), 0, 65535) };
}

std::string readPasswordFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw OptionsError("--demo-password-file: cannot read " + path);
    }
    std::string password;
    std::getline(in, password);
    // getline drops only the line feed, so a file with Windows line ends would otherwise leave a
    // carriage return in the password. An empty file gives an empty password, which parse refuses
    // after its loop.
    if (!password.empty() && password.back() == '\r') {
        password.pop_back();
    }
    return password;
}

} // namespace

bool ListenAddress::isLoopbackLiteral() const
{
    in_addr ipv4 {};
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) {
        return (ntohl(ipv4.s_addr) >> 24) == 127;
    }
    in6_addr ipv6 {};
    return inet_pton(AF_INET6, host.c_str(), &ipv6) == 1 && IN6_IS_ADDR_LOOPBACK(&ipv6);
}

std::string ListenAddress::text() const
{
    // A colon in the host marks an IPv6 address. Without brackets its end would run into the port:
    // "::1" with 8444 is written "[::1]:8444".
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

Options Options::parse(int argc, const char* const* argv)
{
    Options options;
    // These two have no default in the struct; they are set before the loop so that --app-version
    // and --signup-token can replace them.
    options.appVersion = veltra::build::version;
    options.signUpToken = veltra::build::signUpToken;

    using ValueSetter = std::function<void(const std::string&, const std::string&)>;
    // Each setter gets the option's name and its value; the name is passed on for error messages.
    // Both password options write the same field, so the later one on the command line wins.
    const std::map<std::string, ValueSetter> withValue {
        { "--listen", [&](auto& o, auto& v) { options.listen = parseListenAddress(o, v); } },
        { "--admin-listen", [&](auto& o, auto& v) { options.adminListen = parseListenAddress(o, v); } },
        { "--data-dir", [&](auto&, auto& v) { options.dataDir = v; } },
        { "--demo-email", [&](auto&, auto& v) { options.demoEmail = v; } },
        { "--demo-password", [&](auto&, auto& v) { options.demoPassword = v; } },
        { "--demo-password-file", [&](auto&, auto& v) { options.demoPassword = readPasswordFile(v); } },
        { "--items", [&](auto& o, auto& v) { options.items = parseInteger(o, v, 1, maxItems); } },
        { "--app-version", [&](auto&, auto& v) { options.appVersion = v; } },
        { "--signup-token", [&](auto&, auto& v) { options.signUpToken = v; } },
        { "--password-iterations",
            [&](auto& o, auto& v) {
                options.passwordIterations
                    = parseInteger(o, v, PasswordHasher::minimumIterations, 10'000'000);
            } },
        { "--sign-in-attempts",
            [&](auto& o, auto& v) { options.signInLimits.attempts = parseInteger(o, v, 1, 1000); } },
        { "--sign-in-window",
            [&](auto& o, auto& v) {
                // The upper limit is 604800 seconds, one week.
                options.signInLimits.window = std::chrono::seconds(parseInteger(o, v, 1, 7 * 24 * 3600));
            } },
        { "--archive-unpacked-limit",
            [&](auto& o, auto& v) {
                // The upper limit is 2^40 bytes, 1 TiB; the cast keeps the shift from overflowing
                // an int.
                options.archiveUnpackedLimit = parseByteCount(o, v, 1, std::uint64_t(1) << 40);
            } },
        { "--token-lifetime",
            [&](auto& o, auto& v) {
                options.tokenLifetime = std::chrono::seconds(parseInteger(o, v, 1, 1 << 30));
            } },
    };
    const std::map<std::string, std::function<void()>> flags {
        { "--mandatory-update", [&] { options.mandatoryUpdate = true; } },
        { "--require-approval", [&] { options.requireApproval = true; } },
        { "--help", [&] { options.help = true; } },
        { "-h", [&] { options.help = true; } },
    };

    for (int index = 1; index < argc; ++index) {
        std::string argument = argv[index];
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split, and at the first equals sign, so the value
        // may contain more of them: "--demo-password=a=b" yields "a=b".
        if (const auto equals = argument.find('=');
            argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = argument.substr(equals + 1);
            argument.resize(equals);
        }
        // A flag takes no value. Written as "--require-approval=1" it fails this test, is not in
        // the other table either, and ends as an unknown option.
        if (const auto flag = flags.find(argument); flag != flags.end() && !inlineValue) {
            flag->second();
        } else if (const auto setter = withValue.find(argument); setter != withValue.end()) {
            if (!inlineValue && index + 1 >= argc) {
                throw OptionsError(argument + " needs a value");
            }
            // Without an inline value the next argument is consumed whatever it looks like, even
            // if it starts with "--". An inline value may be empty: "--data-dir=" counts as given.
            setter->second(argument, inlineValue ? *inlineValue : std::string(argv[++index]));
        } else {
            throw OptionsError("unknown option \"" + argument + "\" (see --help)");
        }
    }

    // An absent password passes; only one that was given and is empty is refused.
    if (options.demoPassword && options.demoPassword->empty()) {
        throw OptionsError("the demo password must not be empty");
    }
    // Host names fail too, so "localhost:8444" is refused although it usually means the same
    // machine.
    if (!options.adminListen.isLoopbackLiteral()) {
        throw OptionsError(
            "--admin-listen takes a loopback IP address (127.x.x.x or [::1]) with a port, not \""
            + options.adminListen.host + "\": the admin interface has no authentication");
    }
    if (options.demoEmail.find('@') == std::string::npos) {
        throw OptionsError("--demo-email needs an e-mail address");
    }
    return options;
}

std::string Options::helpText()
{
    // Apart from the version, the defaults and limits are written out as plain text here and have
    // to be changed together with the fields in Options and the ranges in parse.
    std::ostringstream text;
    text << "Usage: veltra-portal [options]\n"
            "\n"
            "Reference portal of the Veltra client: answers every request of the client's server API over\n"
            "HTTPS with generated sample content. The first start creates the data folder: certificates,\n"
            "state database, sample files and the demo account.\n"
            "\n"
            "Options:\n"
            "  --listen ADDR:PORT          HTTPS address (default 127.0.0.1:8443; port 0 picks a free one)\n"
            "  --admin-listen ADDR:PORT    plain HTTP admin interface, on a loopback IP address only\n"
            "                              (127.x.x.x or [::1]; default 127.0.0.1:8444)\n"
            "  --data-dir DIR              data folder (default ./portal-data); its ca.pem is the CA to "
            "trust\n"
            "  --demo-email EMAIL          e-mail of the demo account (default demo@veltra.example)\n"
            "  --demo-password TEXT        password of the demo account; without it (and without\n"
            "                              --demo-password-file) a new account gets a generated password,\n"
            "                              printed once\n"
            "  --demo-password-file FILE   read the demo password from the first line of FILE\n"
            "  --items N                   size of the item catalogue (default 5000)\n"
            "  --app-version TEXT          version offered by getVersion (default "
         << veltra::build::version
         << ")\n"
            "  --mandatory-update          getVersion marks that version as mandatory\n"
            "  --signup-token UUID         token that sign-up requests must carry (default: the client's\n"
            "                              build setting)\n"
            "  --require-approval          new accounts stay disabled until approved through the admin API\n"
            "  --token-lifetime SECONDS    lifetime of a session token (default 604800, one week)\n"
            "  --sign-in-attempts N        wrong passwords within the sign-in window that lock an account's\n"
            "                              sign-in (default 5)\n"
            "  --sign-in-window SECONDS    time in which those failures count, and for which the sign-in\n"
            "                              then stays locked (default 900)\n"
            "  --archive-unpacked-limit BYTES  most bytes a photo archive's entries may unpack to in all;\n"
            "                              a larger one is refused (default 1073741824, 1 GiB)\n"
            "  --password-iterations N     PBKDF2 cost of new password hashes (default 210000; tests\n"
            "                              lower it to save time, never below 1000)\n"
            "  -h, --help                  show this text\n"
            "\n"
            "Once both servers listen it prints one line:\n"
            "  veltra-portal ready: https://HOST:PORT/mobile/ admin http://HOST:PORT/\n"
            "SIGINT or SIGTERM stop it cleanly.\n";
    return text.str();
}

} // namespace portal
