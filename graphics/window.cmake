# targets of the window piece
find_package(X11 REQUIRED)

# The real window reports a lost X connection itself.
target_sources(graphics_sdl PRIVATE lost_display.cpp)
target_link_libraries(graphics_sdl PRIVATE X11::X11)

# Key translation is pure: it lives in the core and is tested without a window.
target_sources(graphics_core PRIVATE key_translation.cpp)

add_executable(input_tests key_translation_test.cpp)
target_link_libraries(input_tests PRIVATE graphics_core GTest::gtest_main)
tg_warnings(input_tests)
gtest_discover_tests(input_tests PROPERTIES LABELS "graphics")

# Starts a program under the X display, drives it with xdotool and reads its window back.
add_library(real_window_driver STATIC testing/real_window.cpp testing/x_window.cpp testing/private_x_server.cpp
                                      testing/display_loss.cpp)
target_link_libraries(real_window_driver PUBLIC graphics_core PRIVATE X11::X11)
tg_warnings(real_window_driver)

# A program that shows every primitive once and echoes input; the real window's own check.
add_library(platform_demo_screen STATIC demo/platform_demo_screen.cpp)
target_link_libraries(platform_demo_screen PUBLIC graphics_core)
tg_warnings(platform_demo_screen)

add_executable(platform_demo demo/platform_demo.cpp)
target_link_libraries(platform_demo PRIVATE platform_demo_screen graphics_sdl)
tg_warnings(platform_demo)

add_executable(real_window_tests demo/platform_demo_test.cpp)
target_link_libraries(real_window_tests PRIVATE platform_demo_screen real_window_driver
                      GTest::gtest_main)
target_compile_definitions(real_window_tests PRIVATE
                           PLATFORM_DEMO_PATH="$<TARGET_FILE:platform_demo>")
add_dependencies(real_window_tests platform_demo)
tg_warnings(real_window_tests)
# Under the sanitizers the program in the window reports faults of system libraries: Mesa's
# llvmpipe teardown race (see testing/tsan-suppressions.txt), and libdbus's allocations, which
# SDL never frees when no session bus answers; their stacks cannot be unwound, so leak checks are
# off here and left to the headless tests, which run the same drawing and input code.
set(sanitizer_options "")
if(TG_SANITIZE STREQUAL "thread")
  set(sanitizer_options "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/testing/tsan-suppressions.txt")
elseif(TG_SANITIZE STREQUAL "address")
  set(sanitizer_options "ASAN_OPTIONS=detect_leaks=0")
endif()
# gtest_discover_tests flattens list values of PROPERTIES (two labels would become a label and a
# stray property), so the properties are set by a script that CTest runs after the discovered list.
gtest_discover_tests(real_window_tests TEST_LIST real_window_test_names)
set(real_window_properties "${CMAKE_CURRENT_BINARY_DIR}/real_window_tests_properties.cmake")
file(WRITE "${real_window_properties}"
     "set_tests_properties(\${real_window_test_names} PROPERTIES LABELS \"xvfb;concurrency\" "
     "RUN_SERIAL TRUE ENVIRONMENT \"${sanitizer_options}\")\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${real_window_properties}")

# A test executable that starts a program in the real window; the program's path reaches the
# test as <PROGRAM>_PATH. Such tests run one at a time: they share the X server's pointer and
# focus. Further arguments are libraries the test links besides the driver.
function(tg_real_window_test target source program)
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE real_window_driver GTest::gtest_main ${ARGN})
  string(TOUPPER ${program} path_name)
  target_compile_definitions(${target} PRIVATE ${path_name}_PATH="$<TARGET_FILE:${program}>")
  add_dependencies(${target} ${program})
  tg_warnings(${target})
  # One label only: gtest_discover_tests splits a list of labels and would swallow RUN_SERIAL.
  gtest_discover_tests(${target} PROPERTIES LABELS xvfb RUN_SERIAL TRUE)
endfunction()
