#include "kuv/model/current_stitch.h"

#include <algorithm>

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/sewing_order.h"
#include "kuv/model/sewing_parts.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/stitch_order.h"
#include "kuv/model/store.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/sewing_neighbours.h"

namespace kuv {
namespace {

// The colour in effect at a stitch of a part: the nearest colour change at or before it within the part, else
// the part object's colour.
INT ColourAtStitch(CDrawObject& partObject, INT index) {
  StitchPointList* list = partObject.GetStitchList();
  if (list != nullptr && index >= 0 && index < list->GetCount()) {
    for (POSITION pos = list->FindIndex(index); pos != nullptr;) {
      const tagSTITCH_PT& stitch = list->GetPrev(pos);
      if (GetStitchFuncCode(&stitch) == 3) return INT(stitch.color) - 1;
    }
  }
  return partObject.GetColorNumber();
}

void PlaceAt(CDesignContent& canvas, BYTE part, StitchPointList& list, INT index) {
  canvas.m_nCurStitchPart = part;
  canvas.m_nCurStitch = index;
  const tagSTITCH_PT& stitch = list.GetAt(list.FindIndex(index));
  canvas.m_ptCurStitch.x = stitch.x;
  canvas.m_ptCurStitch.y = stitch.y;
}

void SetCurrentObject(CDesignContent& canvas, CDrawObject* object) {
  canvas.m_pCurStitchObj = object;
  canvas.m_nCurStitchAux = FindNodeOfObject(canvas.m_pHead, object);
}

// The first stitch of the design: the first lead-in stitch of the first stitched object, or its own first one.
void PlaceOnFirstStitch(CDesignContent& canvas) {
  CDrawObject* first = nullptr;
  INT number = 0;
  if (!FindFirstStitchedObject(canvas.m_pHead, &first, &number)) return;
  if (first == nullptr) FindObjectByNumber(number, canvas, first);
  if (first == nullptr) return;
  SetCurrentObject(canvas, first);
  if (StitchPointList* in = LinkStitches(first->GetEntryLink()); ListCount(in) > 0) {
    PlaceAt(canvas, kPartLeadIn, *in, 0);
  } else if (StitchPointList* own = first->GetStitchList(); ListCount(own) > 0) {
    PlaceAt(canvas, kPartOwn, *own, 0);
  }
}

void PlaceOnLastStitch(CDesignContent& canvas) {
  CDrawObject* last = nullptr;
  if (!FindLastStitchNode(canvas.m_pTail, &last, nullptr) || last == nullptr) return;
  SetCurrentObject(canvas, last);
  if (StitchPointList* out = LinkStitches(last->GetExitLink()); ListCount(out) > 0) {
    PlaceAt(canvas, kPartLeadOut, *out, ListCount(out) - 1);
  } else if (StitchPointList* own = last->GetStitchList(); ListCount(own) > 0) {
    PlaceAt(canvas, kPartOwn, *own, ListCount(own) - 1);
  }
}

}  // namespace

void UpdateCurrentStitchPosition(CDesignContent& canvas, tagDocEditState& state) {
  DrawInsertPointMark(state, canvas.m_ptCurStitch, 1);
  if (state.m_nStitchCount <= 0) {
    state.m_nAnchorStitch = 0;
    state.m_nCurStitch = 0;
    canvas.m_pCurStitchObj = nullptr;
    canvas.m_nCurStitchAux = nullptr;
    DrawInsertPointMark(state, canvas.m_ptCurStitch, 0);
    return;
  }
  if (state.m_nCurStitch < 1) {
    state.m_nCurStitch = 1;
    PlaceOnFirstStitch(canvas);
  } else if (state.m_nCurStitch > state.m_nStitchCount) {
    state.m_nCurStitch = state.m_nStitchCount;
    PlaceOnLastStitch(canvas);
  } else {
    canvas.LocateStitchIndex(state.m_nCurStitch);
  }
  // The stitches between the previous and the new current stitch, with the one after them, are repainted.
  tagsu_dBOX box;
  box.min = canvas.m_ptCurStitch;
  box.max = canvas.m_ptCurStitch;
  canvas.AccumulateRangeBounds(std::min(state.m_nAnchorStitch, state.m_nCurStitch),
                               std::max(state.m_nAnchorStitch, state.m_nCurStitch), box);
  const double widen = state.m_dZoom != 0 ? 16.0 / state.m_dZoom : 0.0;
  box.min.x -= widen;
  box.min.y -= widen;
  box.max.x += widen;
  box.max.y += widen;
  box.centre.x = (box.min.x + box.max.x) / 2;
  box.centre.y = (box.min.y + box.max.y) / 2;
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->InvalidateBox(state, box, 1);
  state.m_nAnchorStitch = state.m_nCurStitch;
  DrawInsertPointMark(state, canvas.m_ptCurStitch, 0);
}

void tagDocEditState::RecountCurrentStitch(tagDocEditState& state, CDesignContent& canvas) {
  INT index = state.m_nStitchCount;
  if (canvas.m_bOrderDirty != 0) {
    const INT counted = canvas.CountBackToCurrent(state.m_nStitchCount);
    canvas.m_bOrderDirty = 0;
    if (counted == 0 || state.m_nViewMode == 1) {
      state.m_nAnchorStitch = 0;
    } else {
      index = counted;
    }
  } else if (canvas.m_pCurStitchObj != nullptr && canvas.m_pCurStitchObj->ObjectNumber >= 0) {
    CDrawObject* partObject = canvas.GetCurrentStitchPartObject();
    if (partObject != nullptr && FindNodeOfObject(canvas.m_pHead, partObject) != nullptr) {
      const INT counted = canvas.GetGlobalIndexOf(partObject, canvas.m_nCurStitch);
      if (counted != 0) {
        state.m_nAnchorStitch = counted;
        index = counted;
      }
    }
  }
  state.m_nCurStitch = index;
  UpdateCurrentStitchPosition(canvas, state);
}

void tagDocEditState::MoveCurrentStitch(tagDocEditState& state, CDesignContent& canvas, INT code) {
  if (state.m_nStitchCount <= 0) return;
  const INT current = state.m_nCurStitch;
  INT target = current;
  switch (code) {
    case 0: target = 1; break;
    case 1: target = state.m_nStitchCount; break;
    case 2:
      if (!canvas.FindNextObjectStart(current, target)) target = state.m_nStitchCount;
      break;
    case 3:
      if (!canvas.FindPreviousObjectStart(current, target)) target = 1;
      break;
    case 4: {
      INT colour = 0;
      if (!canvas.FindNextColorChange(current, canvas.GetCurrentStitchColor(), target, colour)) {
        target = state.m_nStitchCount;
      }
      break;
    }
    case 5:
      if (!canvas.FindPreviousColorChange(current, canvas.GetCurrentStitchColor(), target) || target <= 0) target = 1;
      break;
    default:
      break;
  }
  state.m_nCurStitch = target;
  UpdateCurrentStitchPosition(canvas, state);
}

INT CDesignContent::SetCurrentStitchAfterObject(tagDocEditState& state, CDrawObject* object) {
  INT sum = 0;
  for (CDrawObjectNew* node = m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* current = node->pObject;
    if (current != nullptr && (current->GetStitchList() == nullptr || !current->HasStitches())) continue;
    if (current != nullptr) {
      for (const BYTE part : {kPartLeadIn, kPartOwn, kPartLeadOut}) {
        CDrawObject* partObject = PartObjectOf(*current, part);
        StitchPointList* list = part == kPartOwn ? current->GetStitchList() : LinkStitches(partObject);
        if (ListCount(list) == 0) continue;
        sum += ListCount(list);
        m_ptCurStitch.x = list->GetTail().x;
        m_ptCurStitch.y = list->GetTail().y;
      }
    }
    if (current == object) break;
  }
  state.m_nCurStitch = sum;
  return 0;
}

INT CDesignContent::GetCurrentStitchColor() {
  if (m_pCurStitchObj == nullptr) return -1;
  CDrawObject* partObject = GetCurrentStitchPartObject();
  return partObject != nullptr ? ColourAtStitch(*partObject, m_nCurStitch) : m_pCurStitchObj->GetColorNumber();
}

INT GetColorBeforeObject(CDesignContent& canvas, tagDocEditState& state, INT number) {
  tagSewingNeighbour& search = state.m_BackwardNeighbour;
  if (search.nState == 0 || search.nForNumber != number) FindSewingPredecessor(canvas.m_pTail, number, search);
  if (search.nState != 2 || search.pObject == nullptr) return -1;
  const INT index = search.nIndex < 0 ? ListCount(search.pObject->GetStitchList()) - 1 : search.nIndex;
  return ColourAtStitch(*search.pObject, index);
}

INT GetColorAfterObject(CDesignContent& canvas, tagDocEditState& state, INT number) {
  tagSewingNeighbour& search = state.m_ForwardNeighbour;
  if (search.nState == 0 || search.nForNumber != number) FindSewingSuccessor(canvas.m_pHead, number, search);
  if (search.nState != 2 || search.pObject == nullptr) return -1;
  if (search.nIndex < 0) return search.pObject->GetColorNumber();
  return ColourAtStitch(*search.pObject, search.nIndex);
}

}  // namespace kuv
