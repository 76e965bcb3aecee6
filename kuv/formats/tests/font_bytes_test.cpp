#include "kuv/formats/font_bytes.h"

#include <gtest/gtest.h>

#include <array>

namespace kuv {
namespace {

TEST(InvertSwapNibbles, ComplementsAndSwapsHalvesAndUndoesItself) {
  std::array<BYTE, 4> bytes = {0x12, 0x00, 0xF0, 0xA7};
  InvertSwapNibbles(WORD(bytes.size()), bytes.data());
  EXPECT_EQ(bytes, (std::array<BYTE, 4>{0xDE, 0xFF, 0xF0, 0x85}));
  InvertSwapNibbles(WORD(bytes.size()), bytes.data());
  EXPECT_EQ(bytes, (std::array<BYTE, 4>{0x12, 0x00, 0xF0, 0xA7}));
  InvertSwapNibbles(0, bytes.data());
  EXPECT_EQ(bytes[0], 0x12);
}

}  // namespace
}  // namespace kuv
