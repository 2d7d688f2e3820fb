# targets of the window piece
find_package(X11 REQUIRED)

# Key translation is pure: it lives in the core and is tested without a window.
target_sources(graphics_core PRIVATE key_translation.cpp)

add_executable(input_tests key_translation_test.cpp)
target_link_libraries(input_tests PRIVATE graphics_core GTest::gtest_main)
tg_warnings(input_tests)
gtest_discover_tests(input_tests PROPERTIES LABELS "graphics")

# Starts a program under the X display, drives it with xdotool and reads its window back.
add_library(real_window_driver STATIC testing/real_window.cpp)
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
gtest_discover_tests(real_window_tests PROPERTIES LABELS "xvfb;concurrency" RUN_SERIAL TRUE
                     ENVIRONMENT "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/testing/tsan-suppressions.txt")
