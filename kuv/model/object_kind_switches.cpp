#include "kuv/model/object_kind_switches.h"

#include <cmath>

#include "kuv/formats/display_filter.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/store.h"

namespace kuv {
namespace {

bool IsObjectSwitchType(INT type) {
  switch (type) {
    case 1: case 2: case 3: case 5: case 7: case 8: case 9: case 11: case 12: case 14: case 15: case 16:
      return true;
    default:
      return false;
  }
}

bool IsStitchMarkVisibleType(INT type) {
  return (type >= 4 && type <= 8) || (type >= 10 && type <= 12) || (type >= 14 && type <= 17);
}

bool SamePlace(const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
  return std::fabs(a.x - b.x) <= 1e-6 && std::fabs(a.y - b.y) <= 1e-6;
}

}  // namespace

void IsKindEnabledBySwitch(CDrawObject& object, BYTE& enabled) {
  const INT type = object.GetObjType();
  enabled = 1;
  if (IsObjectSwitchType(type) && g_bObjectKindSwitch == 0) enabled = 0;
  if ((type == 6 || type == 10) && g_bStitchMarkSwitch == 0) enabled = 0;
}

void IsObjectKindVisibleInMode(CDrawObject* object, BYTE& visible) {
  if (object == nullptr) {
    visible = 0;
    return;
  }
  visible = IsStitchMarkVisibleType(object->GetObjType()) ? g_bStitchMarkSwitch : 1;
}

void FindObjectNodeUnderCursor(CDesignContent& canvas, tagDocEditState& state) {
  if (state.m_dZoom == 0) return;
  const double tolerance = state.m_nPickTolerance / state.m_dZoom;
  const tagsu_dPOINT& cursor = state.m_ptCursor;
  for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object->IsObjHidden() || IsFilteredFromDisplay(state, *object)) continue;
    const tagsu_dBOX* box = object->GetBounds();
    if (box == nullptr) continue;
    if (cursor.x > box->min.x - tolerance && cursor.x < box->max.x + tolerance && cursor.y > box->min.y - tolerance &&
        cursor.y < box->max.y + tolerance) {
      state.m_pHoverNode = node;
      return;
    }
  }
}

bool RemoveEndLoops(tagDocEditState& state, CDrawObject& object, StitchPointList& list) {
  if (list.GetCount() < 2) return false;
  // Raw function codes 7 and 8 open and close a run: its own start and end lie inside them.
  POSITION start = list.GetHeadPosition();
  if (list.GetAt(start).funcCode == 7) list.GetNext(start);
  POSITION end = list.GetTailPosition();
  if (list.GetAt(end).funcCode == 8) list.GetPrev(end);
  if (start == nullptr || end == nullptr || start == end) return false;

  bool saved = false;
  const auto saveOnce = [&] {
    if (!saved) object.TakeBackUpCopy(state);
    saved = true;
  };
  bool found = false;
  // Back from the stitch before the end, stopping at the start: the first stitch at the end's place.
  POSITION pos = end;
  list.GetPrev(pos);
  while (pos != nullptr && pos != start) {
    const POSITION at = pos;
    if (SamePlace(list.GetPrev(pos), list.GetAt(end))) {
      saveOnce();
      found = true;
      for (POSITION drop = at; drop != end;) {
        const POSITION next = drop;
        list.GetNext(drop);
        list.RemoveAt(next);
      }
      break;
    }
  }
  // Forward from the stitch after the start: the first stitch at the start's place.
  pos = start;
  list.GetNext(pos);
  while (pos != nullptr && pos != end) {
    const POSITION at = pos;
    if (SamePlace(list.GetNext(pos), list.GetAt(start))) {
      saveOnce();
      found = true;
      for (POSITION drop = at; drop != start;) {
        const POSITION previous = drop;
        list.GetPrev(drop);
        list.RemoveAt(previous);
      }
      break;
    }
  }
  return found;
}

}  // namespace kuv
