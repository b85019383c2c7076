#include <gtest/gtest.h>

#include <future>
#include <map>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/FontThreads.h"

namespace {

using platform::sdl::FontThreads;

// Pango keeps a thread's fonts on that thread: a weight and size must run
// on the same thread each time, or each thread pays to find the font again.
TEST(FontThreads, TheTextsOfOneWeightAndSizeRunOnOneThreadEachTime) {
  FontThreads threads;
  std::map<std::pair<bool, float>, std::set<std::thread::id>> ranOn;
  std::vector<std::pair<std::pair<bool, float>, std::future<std::thread::id>>> runs;
  for (int round = 0; round < 4; ++round) {
    for (const bool bold : {false, true}) {
      for (const float pixels : {12.0f, 30.5f, 48.0f, 64.25f, 97.0f}) {
        runs.emplace_back(std::pair{bold, pixels},
                          threads.submit(threads.threadFor(bold, pixels), [] { return std::this_thread::get_id(); }));
      }
    }
  }
  for (auto& [key, run] : runs) ranOn[key].insert(run.get());
  for (const auto& [key, ids] : ranOn) EXPECT_EQ(ids.size(), 1u) << (key.first ? "bold " : "") << key.second;
}

TEST(FontThreads, SizesPangoCannotTellApartShareAThread) {
  const FontThreads threads;
  // Pango sizes a font in 1024ths of a pixel.
  EXPECT_EQ(threads.threadFor(false, 40.0f), threads.threadFor(false, 40.0f + 1.0f / 4096));
  EXPECT_EQ(threads.threadFor(true, 0.25f), threads.threadFor(true, 1.0f)) << "below a pixel, as Pango takes it";
}

TEST(FontThreads, WorkOnOneThreadRunsInTheOrderItCame) {
  FontThreads threads;
  std::vector<int> order;
  std::vector<std::future<void>> done;
  for (int i = 0; i < 50; ++i) done.push_back(threads.submit(0, [&order, i] { order.push_back(i); }));
  for (auto& d : done) d.get();
  std::vector<int> expected(50);
  for (int i = 0; i < 50; ++i) expected[i] = i;
  EXPECT_EQ(order, expected);
}

}  // namespace
