// The blocks of a design file beside its objects: the layer table, the stitch order tree, the object groups, the
// older object list that the object factory fills while it measures the objects, and the object chain records
// (with their leading byte, and as a merged design stores them), and the whole content block, read plainly or
// centred. The first byte picks the block, the next the file version (the content block carries its own).
#include "fuzz/fuzz_support.h"
#include "fuzz/kuv_versions.h"
#include "kuv/model/chain_records.h"
#include "kuv/model/content.h"
#include "kuv/model/content_block.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/side_blocks.h"
#include "kuv/model/store.h"

namespace {

constexpr BYTE kContentBlockFirst = 0xF0;  // 0xF0 and up: the content block, centred when odd

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE block = fuzz::TakeByte(data, size);
  const double version = fuzz::TakeVersion(data, size);
  fuzz::InputFile input(data, size);
  kuv::tagDocEditState state;
  kuv::StitchOrderList order;
  kuv::GroupList groups;
  CObList objects;
  kuv::CDesignContent canvas;
  fuzz::Refusing([&] {
    CArchive ar(&input.File(), CArchive::load);
    BYTE first = 1;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The content block takes the top selector values, so the older inputs keep the block they pick.
    if (block >= kContentBlockFirst) {
      state.m_pCanvas = &canvas;
      kuv::g_bCentreOnOpen = block & 1;
      kuv::SerializeDesignContent(ar, &state);
      return;
    }
    switch (block % 6) {
      case 0:
        kuv::SerializeLayerTable(ar, state);
        break;
      case 1:
        kuv::SerializeStitchOrder(ar, order, version);
        break;
      case 2:
        kuv::SerializeGroupList(groups, ar);
        break;
      case 3:
        kuv::ReadObjectListWithExtent(ar, state, objects, version, first, minX, minY, maxX, maxY);
        break;
      case 4:
        kuv::SerializeObjectChain(ar, canvas, state, version);
        break;
      default:
        kuv::ReadObjectChainWithBounds(ar, canvas, state, version, first, minX, minY, maxX, maxY);
    }
  });
  kuv::FreeLayerTable(state.m_aLayers);
  kuv::FreeStitchTreeList(order);
  kuv::FreeGroupList(groups);
  for (CObject* object : objects) delete object;
  for (CObject* object : canvas.m_Objects) delete object;
  canvas.m_Objects.RemoveAll();
  kuv::FreeStitchTreeList(canvas.m_StitchOrder);
  kuv::FreeGroupList(canvas.m_Groups);
  kuv::FreeObjectChain(canvas.m_pHead);
  kuv::g_bCentreOnOpen = 0;
  return 0;
}
