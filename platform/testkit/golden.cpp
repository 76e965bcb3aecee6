#include "platform/testkit/golden.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/exceptions.h"

namespace plat::test {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::size_t kRow = 16;

}  // namespace

ByteVector Bytes(std::string_view hex) {
  ByteVector out;
  out.reserve(hex.size() / 2);
  int high = -1;
  for (char c : hex) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == ',') {
      if (high >= 0) throw CInvalidArgException();  // a lone digit
      continue;
    }
    const int v = HexValue(c);
    if (v < 0) throw CInvalidArgException();
    if (high < 0) {
      high = v;
    } else {
      out.push_back(std::uint8_t(high * 16 + v));
      high = -1;
    }
  }
  if (high >= 0) throw CInvalidArgException();
  return out;
}

std::string HexDump(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count) {
  std::string out;
  if (offset >= bytes.size()) return out;
  const std::size_t end = count >= bytes.size() - offset ? bytes.size() : offset + count;
  char cell[24];
  for (std::size_t row = offset; row < end; row += kRow) {
    std::snprintf(cell, sizeof cell, "%08zX:", row);
    out += cell;
    const std::size_t rowEnd = std::min(end, row + kRow);
    for (std::size_t i = row; i < rowEnd; ++i) {
      std::snprintf(cell, sizeof cell, " %02X", unsigned(bytes[i]));
      out += cell;
    }
    out += '\n';
  }
  return out;
}

::testing::AssertionResult CompareBytes(const char* actualExpr, const char* expectedExpr,
                                        std::span<const std::uint8_t> actual, std::span<const std::uint8_t> expected) {
  const std::size_t common = std::min(actual.size(), expected.size());
  const std::size_t diff =
      std::size_t(std::mismatch(actual.begin(), actual.begin() + std::ptrdiff_t(common), expected.begin()).first -
                  actual.begin());
  if (diff == common && actual.size() == expected.size()) return ::testing::AssertionSuccess();

  // Show a window of rows around the first difference, aligned to a row, so long buffers stay readable.
  const std::size_t from = diff / kRow * kRow >= 4 * kRow ? diff / kRow * kRow - 4 * kRow : 0;
  const std::size_t rows = 12 * kRow;
  char offsetText[32];
  std::snprintf(offsetText, sizeof offsetText, "0x%zX (%zu)", diff, diff);
  return ::testing::AssertionFailure() << actualExpr << " and " << expectedExpr << " differ at offset "
                                       << offsetText << "\n  actual size " << actual.size() << ", expected size "
                                       << expected.size() << "\nactual:\n"
                                       << HexDump(actual, from, rows) << "expected:\n"
                                       << HexDump(expected, from, rows);
}

}  // namespace plat::test
