#include "platform/base/crand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

TEST(CrtRand, SeedOneGivesTheRuntimeSequence) {
  plat::crt_srand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int value : expected) EXPECT_EQ(plat::crt_rand(), value);
}

TEST(CrtRand, ReseedingRestartsAndValuesStayInRange) {
  plat::SeedRandomForTest(12345);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) first.push_back(plat::crt_rand());
  plat::crt_srand(12345);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(plat::crt_rand(), first[std::size_t(i)]) << "draw " << i;
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](int v) { return v >= 0 && v <= plat::RAND_MAX_CRT; }));
  EXPECT_EQ(plat::RAND_MAX_CRT, 32767);
}

// One state shared by all threads: together they draw exactly the single-threaded sequence, nothing repeated
// or skipped.
TEST(CrtRand, ThreadsShareOneSequence) {
  constexpr int kThreads = 4;
  constexpr int kDraws = 5000;
  plat::crt_srand(7);
  std::vector<int> expected;
  for (int i = 0; i < kThreads * kDraws; ++i) expected.push_back(plat::crt_rand());

  plat::crt_srand(7);
  std::vector<std::vector<int>> drawn(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&drawn, t] {
      for (int i = 0; i < kDraws; ++i) drawn[std::size_t(t)].push_back(plat::crt_rand());
    });
  for (std::thread& t : threads) t.join();

  std::vector<int> all;
  for (const auto& d : drawn) all.insert(all.end(), d.begin(), d.end());
  std::sort(all.begin(), all.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(all, expected);
}

}  // namespace
