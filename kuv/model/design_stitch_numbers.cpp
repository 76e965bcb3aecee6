#include "kuv/model/design_stitch_numbers.h"

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/current_stitch.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/sewing_order.h"
#include "kuv/model/sewing_walk.h"

namespace kuv {

namespace {

tagSTITCH_PT OwnStitch(CDrawObject& object, POSITION node) {
  StitchPointList* list = object.GetStitchList();
  return list != nullptr && node != nullptr ? list->GetAt(node) : tagSTITCH_PT{};
}

}  // namespace

INT GetDesignStitchNumber(tagDocEditState& state, CDrawObject* object, INT index) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return 0;
  return object == nullptr ? canvas->GetGlobalIndexOf() : canvas->GetGlobalIndexOf(object, index);
}

tagSTITCH_PT FindPreviousDesignStitch(tagDocEditState& state, CDrawObject& object, POSITION node) {
  tagSTITCH_PT stitch = OwnStitch(object, node);
  if (state.m_pCanvas != nullptr) FindPreviousStitchInOrder(state.m_pCanvas->m_pHead, object, node, stitch);
  return stitch;
}

tagSTITCH_PT FindNextDesignStitch(tagDocEditState& state, CDrawObject& object, POSITION node) {
  tagSTITCH_PT stitch = OwnStitch(object, node);
  if (state.m_pCanvas != nullptr) FindNextStitchInOrder(state.m_pCanvas->m_pHead, object, node, stitch);
  return stitch;
}

void GetCursorNeighbourStitches(tagDocEditState& state, CDrawObject& object, POSITION node, tagSTITCH_PT& before,
                                tagSTITCH_PT& after) {
  before = FindPreviousDesignStitch(state, object, node);
  after = FindNextDesignStitch(state, object, node);
}

bool FindPrecedingSewnStitch(tagDocEditState& state, CDrawObject& object, POSITION node, tagSTITCH_PT& stitch,
                             INT& jumps) {
  jumps = 0;
  if (state.m_pCanvas == nullptr || node == nullptr) return false;
  const std::vector<SewingRun> runs = CollectSewingRuns(state.m_pCanvas->m_pHead);
  bool passedNode = false, found = false;
  for (auto run = runs.rbegin(); run != runs.rend() && !found; ++run) {
    if (!passedNode && run->partObject != &object) continue;
    ForEachStitchOfRunBackwards(*run, [&](tagSTITCH_PT& s, POSITION at) {
      if (!passedNode) {
        passedNode = at == node;
        return false;
      }
      if (s.subCode == 0 || s.subCode == 2 || s.funcCode == 1 || s.kind == 5 || s.kind == 6) {
        stitch = s;
        found = true;
        return true;
      }
      if (s.subCode == 1 || s.subCode == 3) ++jumps;
      return false;
    });
  }
  return found;
}

bool MoveStitchCursor(tagDocEditState& state, INT delta) {
  const INT before = state.m_nCurStitch;
  state.m_nCurStitch += delta;
  if (state.m_pCanvas != nullptr) UpdateCurrentStitchPosition(*state.m_pCanvas, state);
  return state.m_nCurStitch != before;
}

}  // namespace kuv
