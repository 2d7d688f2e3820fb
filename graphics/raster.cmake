# The rasterizer: lines, boxes and circles over a page, and the page-to-ARGB conversion.
target_sources(graphics_core PRIVATE raster_argb.cpp raster_circle.cpp raster_line.cpp)

add_executable(raster_tests raster_test.cpp palette_test.cpp)
target_link_libraries(raster_tests PRIVATE graphics_core GTest::gtest_main)
tg_warnings(raster_tests)
gtest_discover_tests(raster_tests PROPERTIES LABELS "graphics")
