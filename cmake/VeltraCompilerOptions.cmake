# Warnings, sanitizers and output folders shared by every target of the build.

option(VELTRA_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(VELTRA_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(MSVC)
    # The Windows build (docs/windows.md): standard conformance, UTF-8 sources, large objects
    # (coroutines and templates), warnings at the level GCC's -Wall -Wextra gives.
    add_compile_options(/W4 /permissive- /Zc:__cplusplus /Zc:preprocessor /utf-8 /bigobj)
    if(VELTRA_WARNINGS_AS_ERRORS)
        add_compile_options(/WX)
    endif()
    if(VELTRA_SANITIZERS)
        add_compile_options(/fsanitize=address)
    endif()
else()
    add_compile_options(-Wall -Wextra -Wpedantic)
    if(VELTRA_WARNINGS_AS_ERRORS)
        add_compile_options(-Werror)
    endif()

    if(VELTRA_SANITIZERS)
        add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        add_link_options(-fsanitize=address,undefined)
    endif()
endif()

# Qt's keywords clash with other libraries' identifiers (signals, slots, emit).
add_compile_definitions(QT_NO_KEYWORDS POINTERHOLDER_TRANSITION=4)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# The application module is found by the host in "data" beside the executable.
set(VELTRA_MODULE_DIRECTORY ${CMAKE_BINARY_DIR}/data)
