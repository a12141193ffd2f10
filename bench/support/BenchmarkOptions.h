#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

// The options every benchmark takes. "--quick" runs each measurement once at a small size and
// prints the figures without judging them: the test run starts every benchmark this way, so a
// benchmark that no longer runs fails the tests. "--items N" (or the environment variable
// VELTRA_BENCH_ITEMS) sets the number of items where the size matters.
struct BenchmarkOptions
{
    bool quick = false;
    std::optional<int> items;

    static BenchmarkOptions parse(int argc, char** argv)
    {
        BenchmarkOptions options;
        for (int index = 1; index < argc; ++index) {
            if (std::strcmp(argv[index], "--quick") == 0)
                options.quick = true;
            else if (std::strcmp(argv[index], "--items") == 0 && index + 1 < argc)
                options.items = std::atoi(argv[++index]);
        }
        if (!options.items && qEnvironmentVariableIsSet("VELTRA_BENCH_ITEMS"))
            options.items = qEnvironmentVariableIntValue("VELTRA_BENCH_ITEMS");
        if (options.items && *options.items <= 0) {
            std::fprintf(stderr, "The number of items must be above 0\n");
            std::exit(2);
        }
        return options;
    }

    // The size asked for; else `quickSize` in quick mode and `fullSize` otherwise.
    int itemsOr(int fullSize, int quickSize) const { return items.value_or(quick ? quickSize : fullSize); }
    // One round in quick mode.
    int rounds(int full) const { return quick ? 1 : full; }
};

// Benchmarks draw on the offscreen platform unless one was chosen: they need no display, and the
// test run has none.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
