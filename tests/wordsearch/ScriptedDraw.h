#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "wordsearch/IntDraw.h"

namespace wordsearch_testing {

// Hands out the queued values in order and notes every range asked; a value
// outside its range, or running out of values, fails the test (once) and
// draws the minimum, so that the model never indexes past its lists.
struct ScriptedDraw {
  using Range = std::pair<int, int>;

  explicit ScriptedDraw(std::deque<int> values) : script(std::move(values)) {}

  std::deque<int> script;
  std::vector<Range> asked;
  bool overrun = false;

  wordsearch::IntDraw draw() {
    return [this](int min, int max) {
      asked.emplace_back(min, max);
      if (script.empty()) {
        if (!overrun) ADD_FAILURE() << "a draw in [" << min << ", " << max << ") past the scripted ones";
        overrun = true;
        return min;
      }
      const int value = script.front();
      script.pop_front();
      if (value < min || value >= max) {
        ADD_FAILURE() << value << " outside [" << min << ", " << max << ")";
        return min;
      }
      return value;
    };
  }
};

}  // namespace wordsearch_testing
