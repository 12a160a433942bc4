# The game: every source under front/, with the page layer's backend chosen
# by the build (sim natively, web in the page), and the data files embedded.
file(GLOB_RECURSE AV_GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/front/*.cpp)
list(FILTER AV_GAME_SOURCES EXCLUDE REGEX "/front/boot/main\\.cpp$")
if(AV_BUILD STREQUAL "wasm")
  list(FILTER AV_GAME_SOURCES EXCLUDE REGEX "/front/page/sim/")
else()
  list(FILTER AV_GAME_SOURCES EXCLUDE REGEX "/front/page/web/")
endif()

include(cmake/embed.cmake)
file(GLOB_RECURSE AV_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
av_embed_files(${CMAKE_BINARY_DIR}/generated/embedded_data.cpp "${CMAKE_SOURCE_DIR}/data" ${AV_DATA_FILES})

add_library(game STATIC ${AV_GAME_SOURCES} ${CMAKE_BINARY_DIR}/generated/embedded_data.cpp)
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR}/front)

if(AV_BUILD STREQUAL "wasm")
  # Libraries emscripten does not carry are built from Debian's sources into
  # this sysroot by tools/setup; header-only ones are copied into its include
  # folder so the page build never sees the rest of /usr/include.
  set(AV_SYSROOT "${CMAKE_SOURCE_DIR}/build/sysroot" CACHE PATH "WebAssembly sysroot")
  target_include_directories(game SYSTEM PUBLIC ${AV_SYSROOT}/include)
  target_link_directories(game PUBLIC ${AV_SYSROOT}/lib)
  target_link_libraries(game PUBLIC double-conversion z)
  target_compile_options(game PUBLIC -fwasm-exceptions)
  target_link_options(game PUBLIC -fwasm-exceptions)
  include(cmake/page.cmake)
else()
  find_package(double-conversion REQUIRED)
  find_package(nlohmann_json REQUIRED)
  find_package(ZLIB REQUIRED)
  target_link_libraries(game PUBLIC double-conversion::double-conversion nlohmann_json::nlohmann_json ZLIB::ZLIB)
endif()
