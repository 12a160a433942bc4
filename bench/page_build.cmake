# The seeded work in the page build (included by cmake/page.cmake after the
# game's module): under node, and as a module linked exactly as the game's
# page module is, which bench/page_work.js loads in headless chromium from
# the small pages in bench_page/.
set(AV_BENCH_WORK ${CMAKE_SOURCE_DIR}/bench/seeded_work.cpp ${CMAKE_SOURCE_DIR}/bench/seeded_work_main.cpp)

av_node_program(seeded_work_node ${AV_BENCH_WORK})

set(AV_BENCH_PAGE ${CMAKE_BINARY_DIR}/bench_page)
add_executable(seeded_work_page ${AV_BENCH_WORK})
target_link_libraries(seeded_work_page PRIVATE game)
# Whatever the game's module is linked with, this one is too.
get_target_property(av_page_link_options game_page LINK_OPTIONS)
target_link_options(seeded_work_page PRIVATE ${av_page_link_options})
set_target_properties(seeded_work_page PROPERTIES
  OUTPUT_NAME seeded_work
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${AV_BENCH_PAGE}/assets)

set(AV_BENCH_PAGE_FILES "")
foreach(name work bare)
  add_custom_command(OUTPUT ${AV_BENCH_PAGE}/${name}.html
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/bench/page/${name}.html ${AV_BENCH_PAGE}/${name}.html
    DEPENDS ${CMAKE_SOURCE_DIR}/bench/page/${name}.html)
  list(APPEND AV_BENCH_PAGE_FILES ${AV_BENCH_PAGE}/${name}.html)
endforeach()
add_custom_target(bench_page_files ALL DEPENDS ${AV_BENCH_PAGE_FILES})
add_dependencies(seeded_work_page bench_page_files)
