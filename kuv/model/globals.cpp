#include "kuv/model/globals.h"

#include <cstring>

namespace kuv {

void AllocateBitmapInfoBuffer() {
  if (g_BitmapInfoBuffer) return;
  g_BitmapInfoBuffer = new BYTE[kBitmapInfoBufferSize]();
  // The colour table follows the 40-byte header; entry 1 is white (0x00FFFFFF), entry 0 stays black.
  constexpr int kFirstColourEntry = 40;
  std::memset(g_BitmapInfoBuffer + kFirstColourEntry + 4, 0xFF, 3);
}

void FreeBitmapInfoBuffer() {
  delete[] g_BitmapInfoBuffer;
  g_BitmapInfoBuffer = nullptr;
}

}  // namespace kuv
