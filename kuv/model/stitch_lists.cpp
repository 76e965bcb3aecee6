#include "kuv/model/stitch_lists.h"

#include <algorithm>

#include "kuv/model/colors.h"
#include "kuv/model/content.h"
#include "kuv/model/current_stitch.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/selection.h"
#include "kuv/model/sewing_parts.h"
#include "kuv/model/sewing_walk.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/store.h"
#include "kuv/model/object_kind_switches.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"
#include "kuv/operations/sewing_neighbours.h"
#include "kuv/operations/stitch_range_edits.h"

namespace kuv {
namespace {

constexpr INT kStitchEditUndoKind = 63;

bool IsTopLevel(CDrawObjectNew* node, CDrawObjectNew* start) { return node == start || node->nParentNo == -1; }

// Appends `count` stitches of `list` from `pos` on, leaving `pos` after the last one.
void AppendStitches(const StitchPointList& list, POSITION& pos, INT count, StitchPointList& out) {
  for (INT i = 0; i < count && pos != nullptr; ++i) out.AddTail(list.GetNext(pos));
}

void AppendList(StitchPointList* list, StitchPointList& out) {
  if (list == nullptr) return;
  POSITION pos = list->GetHeadPosition();
  AppendStitches(*list, pos, INT(list->GetCount()), out);
}

// The walk of the visible and selected collectors: an object that `take` accepts gives its links and its own
// stitches with its branches at their places; one it refuses gives its branches only, unless `descend` refuses
// them too.
template <class Take, class Descend>
void AppendNodeStitches(CDrawObjectNew* node, StitchPointList& out, Take& take, Descend& descend, int depth) {
  CDrawObject* object = node->pObject;
  if (object == nullptr || depth > sewing_detail::kMaxBranchDepth || !descend(*object)) return;
  const bool taken = object->HasStitches() && take(*object);
  if (taken) AppendList(LinkStitches(object->GetEntryLink()), out);
  StitchPointList* own = taken ? object->GetStitchList() : nullptr;
  const INT n = ListCount(own);
  POSITION pos = own != nullptr ? own->GetHeadPosition() : nullptr;
  INT done = -1;
  if (node->pBranches != nullptr) {
    for (CDrawObjectNew* branch : *node->pBranches) {
      const INT upTo = std::min(branch->nInsertIndex, n - 1);
      if (upTo > done) {
        AppendStitches(*own, pos, upTo - done, out);
        done = upTo;
      }
      if (branch != nullptr && branch != node) AppendNodeStitches(branch, out, take, descend, depth + 1);
    }
  }
  if (n - 1 > done) AppendStitches(*own, pos, n - 1 - done, out);
  if (taken) AppendList(LinkStitches(object->GetExitLink()), out);
}

template <class Take, class Descend>
void AppendChainStitches(CDrawObjectNew* start, StitchPointList& out, Take take, Descend descend) {
  for (CDrawObjectNew* node = start; node != nullptr; node = node->pNext) {
    if (IsTopLevel(node, start)) AppendNodeStitches(node, out, take, descend, 0);
  }
}

void AppendNodeRuns(CDrawObjectNew* node, StitchRunArray& out, INT& counter, int depth) {
  CDrawObject* object = node->pObject;
  if (object == nullptr || depth > sewing_detail::kMaxBranchDepth) return;
  const bool stitched = object->HasStitches();
  if (stitched) counter += ListCount(LinkStitches(object->GetEntryLink()));
  StitchPointList* own = stitched ? object->GetStitchList() : nullptr;
  const INT n = ListCount(own);
  POSITION pos = own != nullptr ? own->GetHeadPosition() : nullptr;
  tagStitchRun* run = nullptr;
  // Copies own stitches up to `last` into the current run, starting one when there is none.
  INT done = -1;
  auto copyUpTo = [&](INT last) {
    if (last <= done) return;
    if (run == nullptr) {
      run = new tagStitchRun;
      run->nColor = object->GetParmColorNumber();
      out.Add(run);
    }
    AppendStitches(*own, pos, last - done, run->Stitches);
    counter += last - done;
    done = last;
  };
  if (node->pBranches != nullptr) {
    for (CDrawObjectNew* branch : *node->pBranches) {
      copyUpTo(std::min(branch->nInsertIndex, n - 1));
      if (branch != nullptr && branch != node) AppendNodeRuns(branch, out, counter, depth + 1);
      run = nullptr;  // the stitches after a branch are a run of their own
    }
  }
  copyUpTo(n - 1);
  if (stitched) counter += ListCount(LinkStitches(object->GetExitLink()));
}

// The node of the stitch numbered `index` and its place; false past the design.
struct StitchPlace {
  CDrawObjectNew* node = nullptr;
  CDrawObject* partObject = nullptr;
  tagSTITCH_PT* stitch = nullptr;
};

bool FindStitchPlace(CDesignContent& canvas, INT index, StitchPlace& place) {
  if (index < 1) return false;
  INT passed = 0;
  return WalkSewingOrder(canvas.m_pHead, [&](const SewingRun& run) {
    if (passed + run.count < index) {
      passed += run.count;
      return false;
    }
    place.node = run.node;
    place.partObject = run.partObject;
    place.stitch = &run.list->GetAt(run.list->FindIndex(run.first + index - passed - 1));
    return true;
  });
}

// The object of the node keeps its list as it is now for the undo record: a copy saved earlier by another edit
// must not be taken for it.
StitchPointList* TakeListBeforeEdit(CDrawObject& object) {
  object.SaveStitchListCopy();
  return object.TakeSpareStitchList();
}

void MarkEditedByHand(CDrawObject& object) {
  object.SetStitchesOutdated(0);
  object.SetHasStoredStitches(1);
}

void FileStitchListSwap(tagDocEditState& state, tagStitchListSwap* payload) {
  if (state.m_pBackUp == nullptr) {
    delete payload;
    return;
  }
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = kUndoStitchListSwap;
  atom->pPayload = payload;
  state.m_pBackUp->AddUndoItem(kStitchEditUndoKind, atom, nullptr);
}

void ResetFrameBoxes(tagDocEditState& state) {
  if (CDrawBRect* frame = state.m_pFrameRect) {
    frame->SetMoveBox(nullptr);
    frame->SetStitchBox(nullptr);
  }
}

}  // namespace

void FreeStitchRuns(StitchRunArray& runs) {
  for (INT_PTR i = 0; i < runs.GetSize(); ++i) delete runs.GetAt(i);
  runs.RemoveAll();
}

void CDesignContent::CollectVisibleStitches(CDrawObjectNew* start, StitchPointList& out) {
  AppendChainStitches(
      start, out, [](CDrawObject& o) { return !o.IsObjHidden(); }, [](CDrawObject&) { return true; });
}

void CDesignContent::CollectSelectedStitches(CDrawObjectNew* start, StitchPointList& out) {
  AppendChainStitches(
      start, out, [](CDrawObject& o) { return !o.IsObjHidden(); }, [](CDrawObject& o) { return o.IsSelected(); });
}

void CDesignContent::CollectObjectRuns(CDrawObjectNew* start, StitchRunArray& out, INT& counter) {
  for (CDrawObjectNew* node = start; node != nullptr; node = node->pNext) {
    if (IsTopLevel(node, start)) AppendNodeRuns(node, out, counter, 0);
  }
}

void CDesignContent::CollectColorRuns(ColorRunList& out, tagDocEditState& state) {
  CDrawObject* first = nullptr;
  INT number = 0;
  INT colour = FindFirstStitchedObject(m_pHead, &first, &number) && first != nullptr ? first->GetColorNumber() : 1;
  const INT total = state.m_nStitchCount;
  COLORREF rgb = 0;
  auto append = [&](INT start, INT end) {
    LookupColorByNumber(state, colour, rgb);
    const double fraction = total != 0 ? double(end - start) / double(total) : 0.0;
    out.AddTail(tagColorRun{colour, start, end, fraction, rgb});
  };
  // One pass finds what repeated searches for the next colour change would: a change counts from the second
  // stitch after the previous one on, when it names another colour.
  INT start = 0;
  INT global = 0;
  WalkSewingOrder(m_pHead, [&](const SewingRun& run) {
    ForEachStitchOfRun(run, [&](tagSTITCH_PT& s, POSITION) {
      ++global;
      if (global < start + 2 || GetStitchFuncCode(&s) != 3 || INT(s.color) - 1 == colour) return false;
      append(start, global);
      start = global;
      colour = INT(s.color) - 1;
      return false;
    });
    return false;
  });
  if (start != total) append(start, total);
}

CDrawObjectNew* CDesignContent::ReplaceStitchAtIndex(INT index, const tagSTITCH_PT& stitch) {
  StitchPlace place;
  if (!FindStitchPlace(*this, index, place)) return nullptr;
  BYTE visible = 1;
  IsObjectKindVisibleInMode(place.node->pObject, visible);
  if (visible == 0) place.node->pObject->SaveStitchListCopy();
  *place.stitch = stitch;
  return place.node;
}

CDrawObjectNew* ReplaceStitchAtIndexNoUndo(CDesignContent& canvas, INT index, const tagSTITCH_PT& stitch,
                                           TouchedNodeMap& touched) {
  CDrawObjectNew* node = canvas.ReplaceStitchAtIndex(index, stitch);
  if (node == nullptr || node->pObject == nullptr) return node;
  MarkEditedByHand(*node->pObject);
  touched.SetAt(node, 0);
  return node;
}

bool SetStitchAtIndex(tagDocEditState& state, INT index, const tagSTITCH_PT& stitch) {
  CDesignContent* canvas = state.m_pCanvas;
  StitchPlace place;
  if (canvas == nullptr || !FindStitchPlace(*canvas, index, place) || place.node->pObject == nullptr) return false;
  CDrawObject& object = *place.node->pObject;
  const BYTE flag = object.HasStoredStitches() ? 1 : 0;
  StitchPointList* before = TakeListBeforeEdit(object);
  canvas->ReplaceStitchAtIndex(index, stitch);
  const BYTE on = 1;
  object.SetStitchEditActive(&on);
  auto* payload = new tagStitchListSwap;
  payload->Add(place.node, flag, before);
  MarkEditedByHand(object);
  FileStitchListSwap(state, payload);
  RefreshAfterStitchEdit(state);
  return true;
}

INT CDesignContent::ReplaceStitchCodes(tagDocEditState& state, const tagSTITCH_PT& oldCodes,
                                       const tagSTITCH_PT& newCodes) {
  TouchedNodeMap touched;
  tagStitchListSwap* payload = nullptr;
  WalkSewingOrder(m_pHead, [&](const SewingRun& run) {
    ForEachStitchOfRun(run, [&](tagSTITCH_PT& s, POSITION) {
      if (s.funcCode != oldCodes.funcCode || s.kind != oldCodes.kind || s.subCode != oldCodes.subCode) return false;
      INT seen = 0;
      if (!touched.Lookup(run.node, seen)) {
        touched.SetAt(run.node, 0);
        if (payload == nullptr) payload = new tagStitchListSwap;
        CDrawObject& object = *run.object;
        payload->Add(run.node, object.HasStoredStitches() ? 1 : 0, TakeListBeforeEdit(object));
        const BYTE on = 1;
        object.SetStitchEditActive(&on);
        MarkEditedByHand(object);
      }
      s.funcCode = newCodes.funcCode;
      s.subCode = newCodes.subCode;
      s.kind = newCodes.kind;
      s.section = WORD((s.section & 0xFF00) | (newCodes.section & 0x00FF));  // only the record's byte 26
      return false;
    });
    return false;
  });
  if (payload == nullptr) return 0;
  FileStitchListSwap(state, payload);
  ClearAllStitchMarks(m_pHead, state);
  RefreshAfterStitchEdit(state);
  return 1;
}

void RefreshAfterStitchEdit(tagDocEditState& state) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr || !FindFirstUnstitchedSelection(state)) return;
  EditStitchRangeAll(canvas->m_pHead, state);
  RecalcObjectLinks(state, 1, 0);
  UpdateDesignStitchTotal(state);
  RecountStitchTotal(state);
  ResetFrameBoxes(state);
  RefreshCurrentObject(state);
  ClearDesignStitchMarks(state);
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->RedrawFrameArea(state);
  UpdateCurrentStitchPosition(*canvas, state);
}

bool PickStitchInDesign(tagDocEditState& state, const tagsu_dPOINT& point) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return false;
  state.m_ptCursor = point;
  CArray<CDrawObjectNew*, CDrawObjectNew*> picked;
  for (CDrawObjectNew* node = canvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || !object->HasStitches() || IsOutOfStitchOrder(*object)) continue;
    bool took = false;
    if (CDrawObject* in = object->GetEntryLink(); in != nullptr && in->HasStitches()) {
      took = in->RemoveMarkedStitch(state) != 0;
    }
    took = object->RemoveMarkedStitch(state) != 0 || took;
    if (CDrawObject* out = object->GetExitLink(); out != nullptr && out->HasStitches()) {
      took = out->RemoveMarkedStitch(state) != 0 || took;
    }
    if (took) picked.Add(node);
  }
  if (picked.IsEmpty()) return false;
  ResetFrameBoxes(state);
  RefreshCurrentObject(state);
  UpdateCurrentStitchPosition(*canvas, state);
  RecalcObjectLinks(state, 1, 0);
  UpdateDesignStitchTotal(state);
  RecountStitchTotal(state);
  if (state.m_nColorPaneFlag != 0) UpdateColorListPane(state, 3, 1);
  return true;
}

bool HasSelectedStitchedObject(CDrawObjectNew* start) {
  for (CDrawObjectNew* node = start; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object != nullptr && object->IsSelected() && object->HasStitches() && !IsOutOfStitchOrder(*object)) {
      return true;
    }
  }
  return false;
}

}  // namespace kuv
