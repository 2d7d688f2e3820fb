# Text: the embedded font, the glyph cache and the renderer, all inside graphics_core.

# The font's bytes are assembled into the library, so a changed font file must rebuild them.
set(TG_FONT_FILE ${CMAKE_CURRENT_SOURCE_DIR}/fonts/LiberationSans-Regular.ttf)
configure_file(embedded_font.S.in ${CMAKE_CURRENT_BINARY_DIR}/embedded_font.S @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/embedded_font.S
                            PROPERTIES OBJECT_DEPENDS ${TG_FONT_FILE})
target_sources(graphics_core PRIVATE
  ${CMAKE_CURRENT_BINARY_DIR}/embedded_font.S
  embedded_font.cpp
  glyph_cache.cpp
)

add_executable(text_tests text_test.cpp)
target_link_libraries(text_tests PRIVATE graphics_core GTest::gtest_main)
tg_warnings(text_tests)
gtest_discover_tests(text_tests PROPERTIES LABELS "graphics")
