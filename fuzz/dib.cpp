// Device-independent bitmaps: .bmp files and packed DIBs (every stored depth, bit fields, RLE8 and RLE4),
// converted to pixels as a reader's caller does.
#include "fuzz/fuzz_support.h"
#include "platform/gfx/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE choice = fuzz::TakeByte(data, size);
  fuzz::Refusing([&] {
    const std::span<const BYTE> bytes(data, size);
    plat::Dib dib = (choice & 1) ? plat::Dib::FromPackedDib(bytes) : plat::Dib::FromBmpBytes(bytes);
    dib.ToSurface();
  });
  return 0;
}
