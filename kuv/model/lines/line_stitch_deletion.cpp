#include "kuv/model/lines/line_stitch_deletion.h"

#include "kuv/model/content.h"
#include "kuv/model/current_stitch.h"
#include "kuv/model/design_stitch_numbers.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/lines/line_stitch_edit.h"
#include "kuv/model/object_links.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/stitch_order.h"
#include "kuv/stitch/dispatch/long_stitch_passes.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/ui_constants.h"

namespace kuv {

namespace {

constexpr int kColourChange = 3;  // the mapped function code of a colour change

INT IndexOf(const StitchPointList& list, POSITION node) {
  INT i = 0;
  for (POSITION p = list.GetHeadPosition(); p != nullptr; list.GetNext(p), ++i) {
    if (p == node) return i;
  }
  return -1;
}

bool IsLinkLine(const CDrawObject& owner) { return owner.GetObjType() == 0; }

void RefreshAfterRemoval(tagLineObjData& data, tagDocEditState& ctx) {
  if (ctx.m_pCanvas != nullptr) RefreshObjectStitchCache(*ctx.m_pCanvas, *data.m_pOwner);
  RefreshLineStitchDisplay(data);
}

void DropStitchData(tagLineObjData& data, tagDocEditState& ctx) {
  CDrawObject& owner = *data.m_pOwner;
  if (ctx.m_pCanvas != nullptr) UpdateObjectLinkState(0, *ctx.m_pCanvas, owner);
  owner.SetHasStitchData(false);
  RefreshLineStitchDisplay(data);
}

void UpdateCursor(tagDocEditState& ctx) {
  if (ctx.m_pCanvas != nullptr) UpdateCurrentStitchPosition(*ctx.m_pCanvas, ctx);
}

// Removes the marked stitches and bridges every remaining pair with a jump run; the new cursor number.
INT DeleteMarkedRun(tagLineObjData& data, tagDocEditState& ctx, bool inObject, POSITION cursor) {
  CDrawObject& owner = *data.m_pOwner;
  StitchPointList& list = data.m_StitchList;
  POSITION newCursor = nullptr;
  if (inObject) {
    for (POSITION p = cursor; p != nullptr; list.GetPrev(p)) {
      if (list.GetAt(p).mark != 1) {
        newCursor = p;
        break;
      }
    }
  }
  if (!list.IsEmpty() && list.GetHead().mark == 1) owner.MarkEntryLinkOutdated(1);
  if (!list.IsEmpty() && list.GetTail().mark == 1) owner.MarkExitLinkOutdated(1);
  owner.SaveStitchListCopy();
  for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
    const POSITION at = p;
    if (list.GetNext(p).mark == 1) list.RemoveAt(at);
  }
  if (list.IsEmpty()) {
    DropStitchData(data, ctx);
    return inObject ? ctx.m_nStitchCount : GetDesignStitchNumber(ctx, nullptr, 0);
  }
  POSITION previous = list.GetHeadPosition();
  for (POSITION p = previous; list.GetNext(p), p != nullptr; previous = p) {
    InsertJumpRun(data, list.GetAt(previous), list.GetAt(p), p, 1);
  }
  RefreshAfterRemoval(data, ctx);
  data.m_bHasStoredStitches = 1;
  if (!inObject) return GetDesignStitchNumber(ctx, nullptr, 0);
  const INT index = newCursor != nullptr ? IndexOf(list, newCursor) : 0;
  return GetDesignStitchNumber(ctx, &owner, index);
}

// Removes the stitch under the cursor; a middle one leaves a jump bridge between its neighbours.
void DeleteCursorStitch(tagLineObjData& data, tagDocEditState& ctx, POSITION cursor) {
  CDrawObject& owner = *data.m_pOwner;
  StitchPointList& list = data.m_StitchList;
  owner.SaveStitchListCopy();
  if (list.GetCount() < 2) {
    list.RemoveAll();
    DropStitchData(data, ctx);
    ctx.m_nCurStitch = ctx.m_nStitchCount;
    return;
  }
  if (cursor == list.GetHeadPosition()) {
    list.RemoveAt(cursor);
    owner.MarkEntryLinkOutdated(1);
  } else if (cursor == list.GetTailPosition()) {
    list.RemoveAt(cursor);
    owner.MarkExitLinkOutdated(1);
  } else {
    tagSTITCH_PT before, after;
    GetCursorNeighbourStitches(ctx, owner, cursor, before, after);
    ctx.m_nCurStitch += InsertJumpRun(data, before, after, cursor, 0);
    if (GetStitchFuncCode(&list.GetAt(cursor)) == kColourChange) owner.MarkExitLinkOutdated(1);
    list.RemoveAt(cursor);
  }
  RefreshAfterRemoval(data, ctx);
}

// Removes the stitch at `at`, taking the owner's back-up copy first when it has none.
void RemoveWithBackUp(tagLineObjData& data, tagDocEditState& ctx, POSITION at) {
  CDrawObject& owner = *data.m_pOwner;
  if (owner.BackUpCopy == nullptr) owner.CloneForBackUp(ctx, owner.BackUpCopy);
  data.m_StitchList.RemoveAt(at);
}

}  // namespace

INT DeleteMarkedStitches(tagLineObjData& data, tagDocEditState& ctx) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr) return 0;
  StitchPointList& list = data.m_StitchList;
  INT index = -1;
  const bool inObject = ctx.m_pCanvas != nullptr && IsCurrentStitchInObject(*owner, *ctx.m_pCanvas, index) &&
                        index >= 0 && index < list.GetCount();
  const POSITION cursor = inObject ? list.FindIndex(index) : nullptr;
  if (IsLinkLine(*owner)) {
    if (data.m_bStitchEditActive) {
      for (tagSTITCH_PT& s : list) s.mark = 0;
      return 0;
    }
    if (!inObject) return 0;
    ctx.m_nCurStitch += 1;
  } else if (data.m_bStitchEditActive) {
    ctx.m_nCurStitch = DeleteMarkedRun(data, ctx, inObject, cursor);
  } else if (inObject) {
    DeleteCursorStitch(data, ctx, cursor);
  }
  UpdateCursor(ctx);
  return 0;
}

INT RemoveMarkedLineStitch(tagLineObjData& data, tagDocEditState& ctx) {
  if (data.m_pOwner == nullptr) return 0;
  if (ctx.MouseCtrlDown && (GetKeyState(VK_CONTROL) & 0x8000) != 0) return DeleteAllMarkedStitches(data, ctx);
  StitchPointList& list = data.m_StitchList;
  POSITION previous = nullptr;
  POSITION marked = nullptr;
  for (POSITION p = list.GetHeadPosition(); p != nullptr; list.GetNext(p)) {
    if (list.GetAt(p).mark == 1) {
      marked = p;
      break;
    }
    previous = p;
  }
  if (marked == nullptr) return 0;
  POSITION next = marked;
  list.GetNext(next);
  const bool wasFirst = previous == nullptr;
  RemoveWithBackUp(data, ctx, marked);
  if (previous != nullptr) {
    RebuildJumpRunsAtNode(data, ctx, previous);
    if (next != nullptr) list.GetAt(next).mark = 1;
  }
  if (wasFirst && !list.IsEmpty()) {
    tagSTITCH_PT& first = list.GetHead();
    first.mark = 1;
    first.kind = 1;
  }
  data.m_bDisplayDirty = 1;
  return 1;
}

bool DeleteAllMarkedStitches(tagLineObjData& data, tagDocEditState& ctx) {
  if (data.m_pOwner == nullptr) return false;
  StitchPointList& list = data.m_StitchList;
  bool removed = false;
  for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
    const POSITION at = p;
    if (list.GetNext(p).mark != 1) continue;
    RemoveWithBackUp(data, ctx, at);
    data.m_bDisplayDirty = 1;
    removed = true;
  }
  return removed;
}

INT InsertJumpRun(tagLineObjData& data, const tagSTITCH_PT& from, const tagSTITCH_PT& to, POSITION position,
                  BYTE before) {
  const tagAutoJumpParm* e1 = data.m_Parm.m_pAutoJump.get();
  if (e1 == nullptr) return 0;
  tagEffectParamBlock settings;
  settings.m_AutoJump = *e1;
  StitchPointList run;
  SubdivideStitchSegment(from, run, to, settings);
  if (run.GetCount() <= 2) return 0;
  run.RemoveHead();
  run.RemoveTail();
  for (tagSTITCH_PT& s : run) {
    if (!g_bMachineImport) s.subCode = 1;
  }
  StitchPointList& list = data.m_StitchList;
  if (before) {
    for (const tagSTITCH_PT& s : run) list.InsertBefore(position, s);
  } else {
    for (POSITION p = run.GetTailPosition(); p != nullptr;) list.InsertAfter(position, run.GetPrev(p));
  }
  return INT(run.GetCount());
}

void SetAllStitchJumpBytes(tagLineObjData& data, BYTE on) {
  for (tagSTITCH_PT& s : data.m_StitchList) s.subCode = on ? 1 : 0;
  data.m_bHasStoredStitches = 1;
}

}  // namespace kuv
