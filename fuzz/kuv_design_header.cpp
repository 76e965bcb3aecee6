// The design file's header block, read quietly or not, into an editing state or without one, then its preview
// drawn; or the input itself drawn as a preview picture.
#include <algorithm>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "kuv/model/design_header.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/raster_dc.h"
#include "platform/io/archive.h"

namespace {

// Frees what a read put into the state, whether it ended or threw.
struct OwnedState {
  ~OwnedState() { kuv::tagDocEditState::ReleaseMembers(&state); }
  kuv::tagDocEditState state;
};

void DrawPreview(const kuv::tagDesignFileHeader& header) {
  plat::RasterDC dc(64, 48);
  kuv::DrawHeaderPreview(&header, &dc, 2, 3, 60, 40);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE choice = fuzz::TakeByte(data, size);
  kuv::tagDesignFileHeader header;
  fuzz::Refusing([&] {
    if (choice & 1) {
      header.nPreviewBytes = INT(size);
      header.pPreview = std::make_unique<BYTE[]>(size);
      std::copy(data, data + size, header.pPreview.get());
      DrawPreview(header);
      return;
    }
    OwnedState owned;
    fuzz::InputFile input(data, size);
    CArchive ar(&input.File(), CArchive::load);
    double version = 0;
    const bool quiet = (choice & 2) != 0;
    kuv::tagDocEditState* state = (choice & 4) ? nullptr : &owned.state;
    if (kuv::SerializeDesignHeader(ar, state, &header, &version, quiet) == 1) DrawPreview(header);
  });
  return 0;
}
