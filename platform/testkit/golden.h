// Golden-byte helpers: hex text in, hex dumps out, and an assertion that shows where two byte strings part.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plat::test {

using ByteVector = std::vector<std::uint8_t>;

// "FF FE 00" (blanks, newlines and commas between pairs are optional) to bytes; bad text throws
// CInvalidArgException.
ByteVector Bytes(std::string_view hex);

// Rows of 16 bytes: "00000010: 41 42 ..." starting at `offset`, at most `count` bytes.
std::string HexDump(std::span<const std::uint8_t> bytes, std::size_t offset = 0, std::size_t count = SIZE_MAX);

// Any contiguous container of byte-sized elements (vector<uint8_t>, std::string, arrays ...) viewed as bytes.
template <class C>
std::span<const std::uint8_t> AsBytes(const C& c) {
  static_assert(sizeof(*std::data(c)) == 1, "byte-sized elements expected");
  return {reinterpret_cast<const std::uint8_t*>(std::data(c)), std::size(c)};
}

::testing::AssertionResult CompareBytes(const char* actualExpr, const char* expectedExpr,
                                        std::span<const std::uint8_t> actual, std::span<const std::uint8_t> expected);

template <class A, class E>
::testing::AssertionResult BytesEqual(const char* actualExpr, const char* expectedExpr, const A& actual,
                                      const E& expected) {
  return CompareBytes(actualExpr, expectedExpr, AsBytes(actual), AsBytes(expected));
}

}  // namespace plat::test

// On failure prints both sizes, the first differing offset and hex rows of both around it.
#define EXPECT_BYTES_EQ(actual, expected) EXPECT_PRED_FORMAT2(::plat::test::BytesEqual, actual, expected)
#define ASSERT_BYTES_EQ(actual, expected) ASSERT_PRED_FORMAT2(::plat::test::BytesEqual, actual, expected)
