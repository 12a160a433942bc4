# Warnings are errors-in-waiting: every build keeps them on and clean.
# Seeded results must match between g++ and clang, so no contraction of
# floating-point operations and nothing tuned to this machine.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                    -Wno-unused-parameter -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # emscripten 3.1.6 only has the experimental coroutine header; see coro.h.
  add_compile_options(-Wno-deprecated-experimental-coroutine)
endif()
