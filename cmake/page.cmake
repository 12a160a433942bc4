# The page build: the game module and the folder of files the page serves
# (dist/), which the host embeds and ./run --browser serves.
set(AV_DIST ${CMAKE_BINARY_DIR}/dist)

# The JavaScript of the page layer: one library file per facility beside its
# C++ file in front/page/web/, each linked by itself into every program that
# links the game, which relinks when one of them changes.
file(GLOB AV_PAGE_JS_LIBRARIES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/front/page/web/*.js)
foreach(library IN LISTS AV_PAGE_JS_LIBRARIES)
  target_link_options(game PUBLIC "SHELL:--js-library ${library}")
endforeach()
set_property(TARGET game APPEND PROPERTY INTERFACE_LINK_DEPENDS ${AV_PAGE_JS_LIBRARIES})

add_executable(game_page ${CMAKE_SOURCE_DIR}/front/boot/main.cpp)
set_property(TARGET game_page APPEND PROPERTY LINK_DEPENDS ${AV_PAGE_JS_LIBRARIES})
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

# Command-line programs of the game run under node: the parity programs,
# whose output ./test compares with the native build's, and the timing
# programs that bench/report prints.
function(av_node_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE game)
  set_target_properties(${name} PROPERTIES SUFFIX ".cjs")
  target_link_options(${name} PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)
endfunction()

av_node_program(actors_timing_wasm ${CMAKE_SOURCE_DIR}/bench/actors_timing.cpp)
av_node_program(items_timing_wasm ${CMAKE_SOURCE_DIR}/bench/items_timing.cpp)
av_node_program(maker_timing_wasm ${CMAKE_SOURCE_DIR}/bench/maker_timing.cpp)
av_node_program(seeded_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/seeded_sequence.cpp)
av_node_program(actors_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/actors_sequence.cpp)
av_node_program(maker_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/maker_sequence.cpp)
av_node_program(floors_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/floors_sequence.cpp)
av_node_program(afflictions_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/afflictions_sequence.cpp)
# The afflictions speak: under node the page's speech gets an empty window.
target_link_options(afflictions_sequence_wasm PRIVATE --pre-js ${CMAKE_SOURCE_DIR}/tests/parity/node_window.js)
set_property(TARGET afflictions_sequence_wasm APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tests/parity/node_window.js)
av_node_program(spells_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/spells_sequence.cpp)
# The casts speak: under node the page's speech gets an empty window.
target_link_options(spells_sequence_wasm PRIVATE --pre-js ${CMAKE_SOURCE_DIR}/tests/parity/node_window.js)
set_property(TARGET spells_sequence_wasm APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tests/parity/node_window.js)
av_node_program(furnish_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/furnish_sequence.cpp)
av_node_program(walk_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/walk_sequence.cpp)
av_node_program(picture_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/picture_sequence.cpp)
av_node_program(tarot_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/tarot_sequence.cpp)
# A reading in battle speaks and plays cues: under node the page gets an empty window.
target_link_options(tarot_sequence_wasm PRIVATE --pre-js ${CMAKE_SOURCE_DIR}/tests/parity/node_window.js)
set_property(TARGET tarot_sequence_wasm APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tests/parity/node_window.js)
av_node_program(abilities_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/abilities_sequence.cpp)
# Combining and distilling speak: under node the page's speech gets an empty window.
target_link_options(abilities_sequence_wasm PRIVATE --pre-js ${CMAKE_SOURCE_DIR}/tests/parity/node_window.js)
set_property(TARGET abilities_sequence_wasm APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tests/parity/node_window.js)
av_node_program(battle_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/battle_sequence.cpp)
target_link_options(battle_sequence_wasm PRIVATE --pre-js ${CMAKE_SOURCE_DIR}/tests/parity/node_window.js)
set_property(TARGET battle_sequence_wasm APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tests/parity/node_window.js)

# Sounds, music and pictures that the native build's sound maker renders
# into build/assets/page (./test and ./run build native first), copied into
# the page when they change. A file that is no longer made is removed from
# the page too: the list of made files is rewritten (only when it changes) at
# every configure, which a changed folder brings about.
set(AV_MADE_ASSETS ${CMAKE_SOURCE_DIR}/build/assets/page)
file(GLOB_RECURSE AV_MADE_FILES CONFIGURE_DEPENDS ${AV_MADE_ASSETS}/*)
list(JOIN AV_MADE_FILES "\n" av_made_list)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/made_assets.files CONTENT "${av_made_list}\n" @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/made_assets.copied
  COMMAND ${CMAKE_COMMAND} -DFROM=${AV_MADE_ASSETS} -DTO=${AV_DIST}
          -DMANIFEST=${CMAKE_BINARY_DIR}/made_assets.copied
          -P ${CMAKE_SOURCE_DIR}/cmake/copy_made_assets.cmake
  DEPENDS ${AV_MADE_FILES} ${CMAKE_BINARY_DIR}/made_assets.files ${CMAKE_SOURCE_DIR}/cmake/copy_made_assets.cmake
  COMMENT "Copying the made sounds, music and pictures into the page"
  VERBATIM)
add_custom_target(made_assets ALL DEPENDS ${CMAKE_BINARY_DIR}/made_assets.copied)
add_dependencies(game_page made_assets)

av_node_program(text_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/text/parity/text_sequence.cpp)

# The input's step and keymap costs in the page's engine.
av_node_program(input_timing_wasm ${CMAKE_SOURCE_DIR}/bench/input_timing.cpp)

# A new campaign's floors, the longest search and a blueprint parse in the
# page's engine.
av_node_program(floors_timing_wasm ${CMAKE_SOURCE_DIR}/bench/floors_timing.cpp)

# The benchmarks' seeded work, built like the module above.
include(${CMAKE_SOURCE_DIR}/bench/page_build.cmake)
