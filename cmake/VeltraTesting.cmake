# veltra_add_qtest(<name> SOURCES <files...> LIBRARIES <targets...> [LABELS <labels...>])
#
# Builds one Qt Test executable and registers it with CTest. Every test runs on the offscreen
# platform with its own temporary application-support folder (see tests/support/TempAppDir).
function(veltra_add_qtest name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES;LABELS")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE veltra_test_support Qt6::Test ${arg_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 600)
    endif()
    # Qt Test's own watchdog gives each test function five minutes; a data-driven function over
    # every route runs longer under the sanitizers, so it gets the test's whole time.
    math(EXPR function_timeout_ms "${arg_TIMEOUT} * 1000")
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${arg_TIMEOUT}
        LABELS "${arg_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=veltra.*.debug=false;ASAN_OPTIONS=detect_leaks=0;QTEST_FUNCTION_TIMEOUT=${function_timeout_ms}")
endfunction()

# veltra_add_benchmark(<area> SOURCES <files...> LIBRARIES <targets...>)
#
# Builds bench_<area> into build/<preset>/bench/. Run it by hand for its figures (see
# docs/benchmarks.md). When tests are built, the test run also starts it as the test
# bench_<area>_quick with --quick (small sizes, one round, no targets), so that a benchmark that
# stops working fails the test run.
function(veltra_add_benchmark area)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(bench_${area} ${arg_SOURCES})
    set_target_properties(bench_${area} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_include_directories(bench_${area} PRIVATE ${PROJECT_SOURCE_DIR}/bench/support)
    target_link_libraries(bench_${area} PRIVATE ${arg_LIBRARIES})
    if(BUILD_TESTING)
        add_test(NAME bench_${area}_quick COMMAND bench_${area} --quick)
        set_tests_properties(bench_${area}_quick PROPERTIES
            TIMEOUT 300
            LABELS bench
            ENVIRONMENT "QT_LOGGING_RULES=veltra.*.debug=false;ASAN_OPTIONS=detect_leaks=0")
    endif()
endfunction()
