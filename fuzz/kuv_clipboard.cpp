// The block of design objects on the clipboard under the program's private format, pasted into a design. The first
// byte says whether the design has a layer table of its own (the block's table is then passed over); the rest is
// the block.
#include "fuzz/fuzz_support.h"
#include "kuv/model/content.h"
#include "kuv/model/design_clipboard.h"
#include "kuv/model/editstate.h"
#include "kuv/model/side_blocks.h"
#include "kuv/model/store.h"
#include "platform/ui/clipboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE ownLayers = fuzz::TakeByte(data, size) & 1;
  plat::ScopedClipboard clipboard;
  kuv::tagDocEditState state;
  kuv::CDesignContent canvas;
  state.m_pCanvas = &canvas;
  kuv::CDesignContent::RegisterClipboardAndInit(&canvas, &state);
  if (ownLayers != 0) {
    state.m_aLayers = new kuv::LayerArray;
    state.m_aLayers->Add(new kuv::tagLayerInfo);
  }
  clipboard.Put(canvas.m_nClipFormat, std::vector<BYTE>(data, data + size));
  fuzz::Refusing([&] { kuv::ReadClipboard(canvas, state); });
  kuv::FreeBackUpList(&canvas.m_ClipRecords);
  kuv::FreeGroupList(canvas.m_ClipGroups);
  kuv::FreeLayerTable(state.m_aLayers);
  return 0;
}
