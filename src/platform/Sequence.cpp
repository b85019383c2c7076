/*
 * Runs coroutines as timed sequences. An awaited Wait or NextFrame writes its condition into the
 * coroutine's promise, and resumeReady resumes the sequences whose condition is met. Sequences may
 * start or stop others, or themselves, while running. Entries are therefore only marked as stopped
 * during a pass, and compact removes them once no resume is on the stack.
 */
#include "platform/Sequence.h"

#include <algorithm>
#include <limits>

#include "platform/Behaviour.h"
#include "platform/Time.h"

namespace platform {

namespace {
// Game time is a sum of frame times; this absorbs its rounding so that a wait
// of exactly n frames ends on frame n.
constexpr double kTimeTolerance = 1e-7;
}  // namespace

void Wait::await_suspend(coro::coroutine_handle<Sequence::promise_type> handle) const {
  auto& promise = handle.promise();
  const Time& time = promise.scheduler->time();
  promise.waitFrame = time.frameCount();
  // A wait of zero or less becomes a wait for the next frame.
  promise.waitsForTime = seconds > 0;
  // Counted from the sequence's own clock rather than the current time, so lateness does not build
  // up. If a one-second wait due at 1.0 resumes at 1.02, the next one is due at 2.0.
  promise.dueAt = promise.clock + seconds;
}

void NextFrame::await_suspend(coro::coroutine_handle<Sequence::promise_type> handle) const {
  auto& promise = handle.promise();
  promise.waitFrame = promise.scheduler->time().frameCount();
  promise.waitsForTime = false;
}

Scheduler::~Scheduler() {
  for (auto& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

SequenceHandle Scheduler::start(const Behaviour* owner, Sequence sequence) {
  if (!sequence.handle_ || (owner != nullptr && owner->ending())) return {};
  Handle handle = sequence.handle_;
  // The scheduler now owns the coroutine and destroys it in finish or in its own destructor.
  sequence.handle_ = nullptr;
  handle.promise().scheduler = this;
  handle.promise().clock = time_.gameTime();
  const std::uint64_t id = nextId_++;
  entries_.push_back({id, handle, owner});
  // Runs the sequence up to its first wait before start returns, so it may already be over when
  // the caller gets the handle.
  resume(entries_.size() - 1);
  if (depth_ == 0) compact();
  return {id};
}

bool Scheduler::ready(const Entry& entry) const {
  if (!entry.handle || entry.stopped || entry.running) return false;
  const auto& promise = entry.handle.promise();
  // The frame count must have grown, so a frame wait cannot end in the frame it began.
  if (!promise.waitsForTime) return time_.frameCount() > promise.waitFrame;
  return time_.gameTime() + kTimeTolerance >= promise.dueAt;
}

void Scheduler::resume(std::size_t index) {
  Handle handle = entries_[index].handle;
  auto& promise = handle.promise();
  // A timed wait that ended moves the clock to the moment it was due.
  promise.clock = promise.waitsForTime ? promise.dueAt : time_.gameTime();
  promise.waitsForTime = false;
  // Keeps a nested pass from resuming this coroutine again, and finish from destroying it while it
  // runs.
  entries_[index].running = true;
  ++depth_;
  handle.resume();
  --depth_;
  Entry& entry = entries_[index];  // the vector may have grown meanwhile
  entry.running = false;
  // A sequence stopped during its own run is destroyed here, now that it has returned.
  if (entry.stopped || handle.done()) finish(entry);
}

void Scheduler::finish(Entry& entry) {
  entry.stopped = true;
  // While the coroutine runs only the mark is set; resume calls finish again afterwards. An entry
  // already finished is left alone.
  if (entry.running || !entry.handle) return;
  entry.handle.destroy();
  entry.handle = nullptr;
}

int Scheduler::resumeReady() {
  int resumed = 0;
  ++depth_;
  // Goes by index because a resumed sequence may start others and grow the vector. Those added are
  // reached in this same pass.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.owner != nullptr && entry.owner->ending() && !entry.stopped) finish(entry);
    // A sequence far behind its clock may have several waits due this frame.
    for (; ready(entries_[i]); ++resumed) resume(i);
  }
  --depth_;
  if (depth_ == 0) compact();
  return resumed;
}

void Scheduler::stop(SequenceHandle handle) {
  if (Entry* entry = find(handle.id)) finish(*entry);
  if (depth_ == 0) compact();
}

void Scheduler::stopOwnedBy(const Behaviour* owner) {
  for (auto& entry : entries_) {
    if (entry.owner == owner) finish(entry);
  }
  if (depth_ == 0) compact();
}

bool Scheduler::running(SequenceHandle handle) const {
  const Entry* entry = find(handle.id);
  return entry != nullptr && !entry->stopped;
}

std::size_t Scheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

double Scheduler::secondsUntilDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const Entry& entry : entries_) {
    if (!entry.handle || entry.stopped || entry.running) continue;
    const auto& promise = entry.handle.promise();
    // A frame wait is due as soon as the next frame comes, so nothing can be sooner.
    if (!promise.waitsForTime) return 0;
    // Uses the same tolerance as ready, so zero here means the wait would end now. With nothing
    // waiting the result stays infinite.
    soonest = std::min(soonest, std::max(0.0, promise.dueAt - kTimeTolerance - time_.gameTime()));
  }
  return soonest;
}

Scheduler::Entry* Scheduler::find(std::uint64_t id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
  return it == entries_.end() ? nullptr : &*it;
}

const Scheduler::Entry* Scheduler::find(std::uint64_t id) const {
  return const_cast<Scheduler*>(this)->find(id);
}

void Scheduler::compact() {
  // Erasing shifts the entries, which would upset the indices held by resume and resumeReady, so
  // callers check that depth_ is 0 first.
  std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.handle; });
}

}  // namespace platform
