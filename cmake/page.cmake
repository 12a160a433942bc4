# The page build: the game module and the folder of files the page serves
# (dist/), which the host embeds and ./run --browser serves.
set(AV_DIST ${CMAKE_BINARY_DIR}/dist)

add_executable(game_page ${CMAKE_SOURCE_DIR}/front/boot/main.cpp)
target_link_libraries(game_page PRIVATE game)
set_target_properties(game_page PROPERTIES
  OUTPUT_NAME game
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${AV_DIST}/assets)
target_link_options(game_page PRIVATE
  -lembind
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createGame
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432)

# The fixed files of the page.
set(AV_PAGE_FILES
  index.html:index.html
  style.css:assets/style.css)
set(AV_PAGE_OUTPUTS "")
foreach(pair IN LISTS AV_PAGE_FILES)
  string(REPLACE ":" ";" parts ${pair})
  list(GET parts 0 from)
  list(GET parts 1 to)
  add_custom_command(OUTPUT ${AV_DIST}/${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${from} ${AV_DIST}/${to}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/${from})
  list(APPEND AV_PAGE_OUTPUTS ${AV_DIST}/${to})
endforeach()
add_custom_target(page_files ALL DEPENDS ${AV_PAGE_OUTPUTS})
add_dependencies(game_page page_files)

# A command-line program that prints seeded draws, run under node to check
# that the page's results equal the native ones.
add_executable(seeded_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/seeded_sequence.cpp)
target_link_libraries(seeded_sequence_wasm PRIVATE game)
set_target_properties(seeded_sequence_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(seeded_sequence_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1)

# Sounds, music and pictures that the native build's sound maker renders
# into build/assets/page (./test and ./run build native first). The audio
# folder is copied afresh, so a sound that was dropped leaves no file behind.
set(AV_MADE_ASSETS ${CMAKE_SOURCE_DIR}/build/assets/page)
add_custom_target(made_assets ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${AV_MADE_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${AV_DIST}/audio
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${AV_MADE_ASSETS} ${AV_DIST}
  COMMENT "Copying the made sounds, music and pictures into the page")
add_dependencies(game_page made_assets)

add_executable(text_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/text/parity/text_sequence.cpp)
target_link_libraries(text_sequence_wasm PRIVATE game)
set_target_properties(text_sequence_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(text_sequence_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

# The benchmarks' seeded work, built like the module above.
include(${CMAKE_SOURCE_DIR}/bench/page_build.cmake)
