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

# A command-line program that prints seeded draws, run under node to check
# that the page's results equal the native ones.
add_executable(draws_timing_wasm ${CMAKE_SOURCE_DIR}/bench/draws_timing.cpp)
target_link_libraries(draws_timing_wasm PRIVATE game)
set_target_properties(draws_timing_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(draws_timing_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1)

add_executable(database_timing_wasm ${CMAKE_SOURCE_DIR}/bench/database_timing.cpp)
target_link_libraries(database_timing_wasm PRIVATE game)
set_target_properties(database_timing_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(database_timing_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1)

add_executable(actors_timing_wasm ${CMAKE_SOURCE_DIR}/bench/actors_timing.cpp)
target_link_libraries(actors_timing_wasm PRIVATE game)
set_target_properties(actors_timing_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(actors_timing_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

add_executable(seeded_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/seeded_sequence.cpp)
target_link_libraries(seeded_sequence_wasm PRIVATE game)
set_target_properties(seeded_sequence_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(seeded_sequence_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1)

add_executable(actors_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/actors_sequence.cpp)
target_link_libraries(actors_sequence_wasm PRIVATE game)
set_target_properties(actors_sequence_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(actors_sequence_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

add_executable(floors_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/parity/floors_sequence.cpp)
target_link_libraries(floors_sequence_wasm PRIVATE game)
set_target_properties(floors_sequence_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(floors_sequence_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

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

# The string table's load time and lookup speed in the page's engine.
add_executable(text_timing_wasm ${CMAKE_SOURCE_DIR}/bench/text_timing.cpp)
target_link_libraries(text_timing_wasm PRIVATE game)
set_target_properties(text_timing_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(text_timing_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

add_executable(text_sequence_wasm ${CMAKE_SOURCE_DIR}/tests/text/parity/text_sequence.cpp)
target_link_libraries(text_sequence_wasm PRIVATE game)
set_target_properties(text_sequence_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(text_sequence_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

# The input's step and keymap costs in the page's engine.
add_executable(input_timing_wasm ${CMAKE_SOURCE_DIR}/bench/input_timing.cpp)
target_link_libraries(input_timing_wasm PRIVATE game)
set_target_properties(input_timing_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(input_timing_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

# A new campaign's floors, the longest search and a blueprint parse in the
# page's engine.
add_executable(floors_timing_wasm ${CMAKE_SOURCE_DIR}/bench/floors_timing.cpp)
target_link_libraries(floors_timing_wasm PRIVATE game)
set_target_properties(floors_timing_wasm PROPERTIES SUFFIX ".cjs")
target_link_options(floors_timing_wasm PRIVATE -lembind -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)
