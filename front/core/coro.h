#pragma once
// The coroutine names, from whichever header the standard library has:
// g++ 12's libstdc++ has <coroutine>, emscripten 3.1.6's libc++ only the
// experimental one. Everything else names coro::.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace coro
#else
#include <experimental/coroutine>
namespace coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace coro
#endif
