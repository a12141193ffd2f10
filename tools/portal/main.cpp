// veltra-portal: the reference portal of the Veltra client. See README.md beside this file.

#include "Options.h"
#include "PortalServer.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <sys/stat.h>

namespace {

sigset_t stopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

int main(int argc, char** argv)
{
    portal::Options options;
    try {
        options = portal::Options::parse(argc, argv);
    } catch (const portal::OptionsError& error) {
        std::cerr << "veltra-portal: " << error.what() << std::endl;
        return 2;
    }
    if (options.help) {
        std::cout << portal::Options::helpText();
        return 0;
    }

    // Whatever the portal creates in its data folder (state, keys, generated files, uploads, and what
    // ffmpeg writes for it) is readable by this user only.
    umask(S_IRWXG | S_IRWXO);
    // A client that goes away mid-answer makes a TLS write fail; it must not end the portal.
    std::signal(SIGPIPE, SIG_IGN);
    // Every thread inherits the blocked signals; the main thread alone takes them, with sigwait.
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        portal::PortalServer server(options, std::cout, std::cerr);
        server.start([] { kill(getpid(), SIGTERM); });
        std::cout << "veltra-portal ready: " << server.mobileUrl() << " admin " << server.adminUrl()
                  << std::endl;
        int received = 0;
        sigwait(&signals, &received);
        std::cout << "veltra-portal stopping (" << (received == SIGINT ? "SIGINT" : "SIGTERM") << ")"
                  << std::endl;
        server.stop();
    } catch (const std::exception& error) {
        std::cerr << "veltra-portal: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
