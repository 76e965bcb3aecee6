// Font library thumbnails: the head of a ".vnt" file and its picture, drawn into a small raster.
#include "fuzz/fuzz_support.h"
#include "kuv/resources/font_library_thumbnail.h"
#include "platform/gfx/raster_dc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kuv::tagFontLibraryPreview library;
  library.m_strPath = fuzz::WriteScratchFile("font.vnt", data, size);
  fuzz::Refusing([&] {
    plat::RasterDC dc(240, 180);
    kuv::DrawFontLibraryThumbnail(library, dc, 10, 5);
  });
  return 0;
}
