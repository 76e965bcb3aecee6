#include "kuv/geometry/points/byte_scrambling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace kuv {
namespace {

TEST(ByteScrambling, EveryByteValueComesBackAndTheTableIsAPermutation) {
  std::vector<BYTE> bytes(256);
  std::iota(bytes.begin(), bytes.end(), BYTE(0));
  const std::vector<BYTE> original = bytes;

  ScrambleBuffer(bytes.data(), 256);
  EXPECT_NE(bytes, original);
  std::vector<bool> seen(256, false);
  for (BYTE b : bytes) seen[b] = true;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 256);

  UnscrambleBuffer(bytes.data(), 256);
  EXPECT_EQ(bytes, original);
}

TEST(ByteScrambling, ZeroOrNegativeLengthChangesNothingAndAPartRoundTrips) {
  std::vector<BYTE> bytes = {1, 2, 3, 4, 5};
  ScrambleBuffer(bytes.data(), 0);
  ScrambleBuffer(bytes.data(), -3);
  EXPECT_EQ(bytes, (std::vector<BYTE>{1, 2, 3, 4, 5}));

  ScrambleBuffer(bytes.data() + 1, 3);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[4], 5);
  UnscrambleBuffer(bytes.data() + 1, 3);
  EXPECT_EQ(bytes, (std::vector<BYTE>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace kuv
