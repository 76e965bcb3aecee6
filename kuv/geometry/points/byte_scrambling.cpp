#include "kuv/geometry/points/byte_scrambling.h"

#include <array>

namespace kuv {
namespace {

// The table is fixed for good: blobs written with it can only be read back with its inverse. b -> 167 b + 89
// (mod 256) is a permutation because 167 is odd.
using ByteTable = std::array<BYTE, 256>;

constexpr ByteTable MakeScrambleTable() {
  ByteTable table{};
  for (int b = 0; b < 256; ++b) table[b] = BYTE((b * 167 + 89) & 0xFF);
  return table;
}

constexpr ByteTable MakeInverse(const ByteTable& forward) {
  ByteTable inverse{};
  for (int b = 0; b < 256; ++b) inverse[forward[b]] = BYTE(b);
  return inverse;
}

constexpr ByteTable kScramble = MakeScrambleTable();
constexpr ByteTable kUnscramble = MakeInverse(kScramble);

void MapBytes(BYTE* buffer, INT length, const ByteTable& table) {
  if (buffer == nullptr) return;
  for (INT i = 0; i < length; ++i) buffer[i] = table[buffer[i]];
}

}  // namespace

void ScrambleBuffer(BYTE* buffer, INT length) { MapBytes(buffer, length, kScramble); }

void UnscrambleBuffer(BYTE* buffer, INT length) { MapBytes(buffer, length, kUnscramble); }

}  // namespace kuv
