// Metafiles: enhanced metafiles and Windows metafiles (placeable or not) checked, converted and played onto a
// small raster.
#include <memory>

#include "fuzz/fuzz_support.h"
#include "platform/gfx/metafile.h"
#include "platform/gfx/raster_dc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE choice = fuzz::TakeByte(data, size);
  fuzz::Refusing([&] {
    plat::RasterDC target(64, 48);
    const RECT area{0, 0, 64, 48};
    HENHMETAFILE metafile = (choice & 1) ? SetWinMetaFileBits(UINT(size), data, nullptr, nullptr)
                                         : SetEnhMetaFileBits(UINT(size), data);
    if (!metafile) return;
    std::unique_ptr<HENHMETAFILE__, decltype(&DeleteEnhMetaFile)> owned(metafile, &DeleteEnhMetaFile);
    PlayEnhMetaFile(&target, metafile, &area);
  });
  return 0;
}
