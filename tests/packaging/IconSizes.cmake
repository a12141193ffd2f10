# cmake -DHICOLOR=<folder> -DSIZES=<n;n;...> -P IconSizes.cmake
#
# Each drawn icon <folder>/<n>x<n>/apps/veltra.png is a PNG of n by n pixels with an alpha channel
# (the logo is a disc on a transparent square).

cmake_minimum_required(VERSION 3.25)
foreach(size IN LISTS SIZES)
    set(icon "${HICOLOR}/${size}x${size}/apps/veltra.png")
    if(NOT EXISTS "${icon}")
        message(FATAL_ERROR "${icon} was not drawn")
    endif()
    # Signature (8 bytes), IHDR length and type (8), width and height (4 + 4), depth, colour type.
    file(READ "${icon}" header LIMIT 26 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    string(SUBSTRING "${header}" 50 2 colour_type)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${icon} is not a PNG file")
    endif()
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${icon} is ${width} x ${height} pixels, not ${size} x ${size}")
    endif()
    if(NOT colour_type STREQUAL "06")
        message(FATAL_ERROR "${icon} has no alpha channel (PNG colour type ${colour_type}, not 06)")
    endif()
endforeach()
message(STATUS "Icons drawn in ${SIZES} pixels")
