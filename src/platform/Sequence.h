#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "platform/Coroutine.h"

namespace platform {

class Behaviour;
class Scheduler;
class Time;

// A timed sequence: a coroutine that runs over several frames, written as
// straight-line code with co_await wait(seconds) and co_await nextFrame().
class Sequence {
 public:
  struct promise_type {
    Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }

    Scheduler* scheduler = nullptr;
    // The sequence's own clock: the game time at which its last wait was due.
    // Chained waits count from there, so a paced loop does not drift by the
    // part of a frame that each wait overshoots.
    double clock = 0;
    double dueAt = 0;
    std::uint64_t waitFrame = 0;
    bool waitsForTime = false;
  };

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Sequence& operator=(Sequence&&) = delete;
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Sequence(coro::coroutine_handle<promise_type> handle) : handle_(handle) {}

  coro::coroutine_handle<promise_type> handle_;
};

// Resumes on the first frame at which this many seconds of game time have
// passed since the wait began; a wait of 0 or less lasts one frame.
struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Sequence::promise_type> handle) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Sequence::promise_type> handle) const;
  void await_resume() const noexcept {}
};

inline Wait wait(double seconds) { return Wait{seconds}; }
inline NextFrame nextFrame() { return {}; }

struct SequenceHandle {
  std::uint64_t id = 0;
  bool valid() const { return id != 0; }
  friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

// Runs the timed sequences. Each has an owner and ends with it.
class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the sequence at once up to its first wait.
  SequenceHandle start(const Behaviour* owner, Sequence sequence);
  // Ends the sequence, running or waiting; a stale handle does nothing.
  void stop(SequenceHandle handle);
  void stopOwnedBy(const Behaviour* owner);
  bool running(SequenceHandle handle) const;
  std::size_t count() const;
  // Game seconds until the earliest wait is over: 0 when a sequence waits
  // for the next frame, infinity when none waits.
  double secondsUntilDue() const;

  // Frame step: resumes, in start order, every sequence whose wait is over;
  // how many it resumed.
  int resumeReady();

  const Time& time() const { return time_; }

 private:
  using Handle = coro::coroutine_handle<Sequence::promise_type>;
  struct Entry {
    std::uint64_t id;
    Handle handle;
    const Behaviour* owner;
    bool stopped = false;
    bool running = false;
  };

  bool ready(const Entry& entry) const;
  void resume(std::size_t index);
  void finish(Entry& entry);
  Entry* find(std::uint64_t id);
  const Entry* find(std::uint64_t id) const;
  void compact();

  const Time& time_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;  // nested resumptions under way; compaction waits for 0
};

}  // namespace platform
