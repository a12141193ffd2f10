# The page driver and the signed-in client of the page tests, also built without tests for the
# benchmarks that drive a client (bench_outbox).
add_library(veltra_page_test_support STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ClientFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/PageTestWindow.cpp)
set_target_properties(veltra_page_test_support PROPERTIES AUTOMOC ON)
target_include_directories(veltra_page_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(veltra_page_test_support PUBLIC veltra_startup veltra_test_support Qt6::Test)
