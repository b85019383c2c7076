#pragma once

// The coroutine types under one name: the libc++ of Debian's Emscripten
// still keeps them in std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace platform::coro
#else
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace platform::coro
#endif
