#include "kuv/model/lines/line_stitch_edit.h"

#include "kuv/model/content.h"
#include "kuv/model/current_stitch.h"
#include "kuv/model/design_stitch_numbers.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_stitch_deletion.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/lines/paired_stitch_lists.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/stitch_order.h"

namespace kuv {

namespace {

constexpr INT kStitchEditing = 10;
constexpr INT kSequinEditing = 20;
constexpr int kSequinKind = 11;  // the mapped stitch kind of a sequin stitch

// Calls f(live, paired) for the elements of both lists in step until either ends (paired null without a list).
template <class F>
void WalkInStep(StitchPointList& live, StitchPointList* paired, F&& f) {
  POSITION q = paired != nullptr ? paired->GetHeadPosition() : nullptr;
  for (POSITION p = live.GetHeadPosition(); p != nullptr;) {
    const POSITION at = p;
    tagSTITCH_PT& s = live.GetNext(p);
    tagSTITCH_PT* other = q != nullptr ? &paired->GetNext(q) : nullptr;
    if (paired != nullptr && other == nullptr) return;
    f(at, s, other);
  }
}

INT IndexOf(const StitchPointList& list, POSITION node) {
  INT i = 0;
  for (POSITION p = list.GetHeadPosition(); p != nullptr; list.GetNext(p), ++i) {
    if (p == node) return i;
  }
  return INT(list.GetCount());
}

// Jump runs from the previous design stitch to the node's stitch and on to the next one, each only when that
// neighbour is unmarked (or always with `always`).
void BridgeNode(tagLineObjData& data, tagDocEditState& ctx, POSITION node, bool always) {
  CDrawObject& owner = *data.m_pOwner;
  const tagSTITCH_PT previous = FindPreviousDesignStitch(ctx, owner, node);
  const tagSTITCH_PT next = FindNextDesignStitch(ctx, owner, node);
  const tagSTITCH_PT stitch = data.m_StitchList.GetAt(node);
  if (always || previous.mark != 1) InsertJumpRun(data, previous, stitch, node, 1);
  if (always || next.mark != 1) InsertJumpRun(data, stitch, next, node, 0);
}

// Remembers the current stitch's node when it lies in this object (null otherwise or outside the list).
POSITION CurrentStitchNode(tagLineObjData& data, tagDocEditState& ctx, bool& inObject) {
  INT index = -1;
  inObject = ctx.m_pCanvas != nullptr && IsCurrentStitchInObject(*data.m_pOwner, *ctx.m_pCanvas, index);
  if (!inObject || index < 0 || index >= data.m_StitchList.GetCount()) return nullptr;
  return data.m_StitchList.FindIndex(index);
}

void SetCurrentStitchNumber(tagDocEditState& ctx, INT number) {
  ctx.m_nCurStitch = number;
  ctx.m_nSimPos = number;
}

// Steps 4 and 5 of the commit: the display, then the current stitch by its remembered node.
void FinishCommit(tagLineObjData& data, tagDocEditState& ctx, bool inObject, POSITION current) {
  RefreshLineStitchDisplay(data);
  if (inObject) {
    const INT index = current != nullptr ? IndexOf(data.m_StitchList, current) : INT(data.m_StitchList.GetCount());
    SetCurrentStitchNumber(ctx, GetDesignStitchNumber(ctx, data.m_pOwner, index));
  } else {
    SetCurrentStitchNumber(ctx, GetDesignStitchNumber(ctx, nullptr, 0));
  }
}

}  // namespace

bool MarkLineStitchesInBox(tagLineObjData& data, tagDocEditState& ctx, const tagsu_dPOINT* boxMin,
                           const tagsu_dPOINT* boxMax, INT& counter) {
  ClearLineStitchMarks(data, ctx);
  const INT mode = ctx.m_nSelectSubMode;
  if ((mode != kStitchEditing && mode != kSequinEditing) || boxMin == nullptr || boxMax == nullptr) return false;
  bool marked = false;
  WalkInStep(data.m_StitchList, PairedBaseStitchList(data), [&](POSITION, tagSTITCH_PT& s, tagSTITCH_PT* base) {
    if (mode == kSequinEditing && GetStitchKindCode(&s) != kSequinKind) return;
    if (s.x < boxMin->x || s.x > boxMax->x || s.y < boxMin->y || s.y > boxMax->y) return;
    s.mark = 1;
    if (base != nullptr) base->mark = 1;
    if (mode == kStitchEditing) ++counter;
    marked = true;
  });
  data.m_bStitchEditActive = marked ? 1 : 0;
  return marked;
}

INT FindLineStitchAtPoint(tagLineObjData& data, tagDocEditState& ctx, POSITION& node, INT& index, BYTE markedOnly) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr) return kNothingHit;
  INT i = 0;
  for (POSITION p = data.m_StitchList.GetHeadPosition(); p != nullptr; ++i) {
    const POSITION at = p;
    const tagSTITCH_PT& s = data.m_StitchList.GetNext(p);
    if (markedOnly && s.mark != 1) continue;
    if (owner->HitTestNodeMark(ctx, s.x, s.y, 0, ctx.m_ptCursor.x, ctx.m_ptCursor.y, 0)) {
      node = at;
      index = i;
      return kStitchHit;
    }
  }
  return kNothingHit;
}

void ClearLineStitchMarks(tagLineObjData& data, tagDocEditState& ctx) {
  if (ctx.m_nSelectSubMode != kSequinEditing && !data.m_bStitchEditActive) return;
  for (tagSTITCH_PT& s : data.m_StitchList) s.mark = 0;
  if (CDrawObject* owner = data.m_pOwner; owner != nullptr) {
    for (StitchPointList* list : {owner->GetBaseStitchList(), owner->GetReferenceStitchList()}) {
      if (list == nullptr) continue;
      for (tagSTITCH_PT& s : *list) s.mark = 0;
    }
  }
  data.m_bStitchEditActive = 0;
}

bool DrawLineEditedStitches(tagLineObjData& data, tagDocEditState& ctx) {
  CDrawObject* owner = data.m_pOwner;
  if (!data.m_bStitchEditActive || owner == nullptr) return false;
  if (ctx.m_bStitchesMoving) {
    owner->TakeBackUpCopy(ctx);
    for (tagSTITCH_PT& s : data.m_StitchList) {
      if (s.mark == 0) continue;
      s.x += ctx.m_dStitchMoveX;
      s.y += ctx.m_dStitchMoveY;
    }
    return true;
  }
  double dx = 0, dy = 0;
  owner->GetMoveOffset(dx, dy);
  owner->DrawFlag = false;
  data.m_bMovingMarkedStitches = 1;
  auto follow = [&](StitchPointList* paired) {
    WalkInStep(data.m_StitchList, paired, [&](POSITION, tagSTITCH_PT& s, tagSTITCH_PT* source) {
      if (s.mark != 1) return;
      s.x = source->x + dx;
      s.y = source->y + dy;
    });
  };
  if (StitchPointList* base = PairedBaseStitchList(data); base != nullptr) {
    owner->DrawStitches(ctx, nullptr);
    follow(base);
    data.m_bDisplayDirty = 1;
    owner->DrawFlag = true;
    owner->DrawStitches(ctx, nullptr);
  } else {
    tagsu_dPOINT last;
    last.x = ctx.m_dStitchMoveX;
    last.y = ctx.m_dStitchMoveY;
    owner->DrawStitches(ctx, &last);
    data.m_bDisplayDirty = 1;
    if (data.m_pSavedStitches) follow(data.m_pSavedStitches.get());
    owner->DrawFlag = true;
    tagsu_dPOINT now;
    now.x = dx;
    now.y = dy;
    owner->DrawStitches(ctx, &now);
  }
  data.m_bMovingMarkedStitches = 0;
  ctx.m_dStitchMoveX = dx;
  ctx.m_dStitchMoveY = dy;
  return true;
}

bool ToggleMarkedStitchJumps(tagLineObjData& data, tagDocEditState& ctx) {
  CDrawObject* owner = data.m_pOwner;
  if (!data.m_bStitchEditActive || owner == nullptr) return false;
  owner->DrawFlag = false;
  owner->DrawStitches(ctx, nullptr);
  StitchPointList* base = owner->GetBaseStitchList();
  if (base == nullptr) return false;
  WalkInStep(data.m_StitchList, base, [&](POSITION, tagSTITCH_PT& s, tagSTITCH_PT* paired) {
    if (s.mark != 1 || g_bMachineImport) return;
    const BYTE jump = s.subCode == 1 ? 0 : 1;
    s.subCode = jump;
    paired->subCode = jump;
  });
  data.m_bDisplayDirty = 1;
  owner->DrawFlag = true;
  owner->DrawStitches(ctx, nullptr);
  return true;
}

void SetLineStitchNodeCode(tagLineObjData& data, POSITION node, INT code, BYTE functionCode) {
  StitchPointList* paired = PairedStitchList(data);
  if (paired == nullptr) return;
  bool done = false;
  WalkInStep(data.m_StitchList, paired, [&](POSITION at, tagSTITCH_PT& s, tagSTITCH_PT* other) {
    if (done || at != node) return;
    if (functionCode) {
      SetStitchFuncCode(&s, code);
      SetStitchFuncCode(other, code);
    } else {
      SetStitchKindCode(&s, code);
      SetStitchKindCode(other, code);
    }
    done = true;
  });
}

void EditLineStitchRange(tagLineObjData& data, tagDocEditState& ctx) {
  if (data.m_pOwner == nullptr || !data.m_bStitchEditActive) return;
  bool inObject = false;
  const POSITION current = CurrentStitchNode(data, ctx, inObject);
  StitchPointList& list = data.m_StitchList;
  for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
    const POSITION at = p;
    list.GetNext(p);  // taken first: runs inserted after the node are not visited
    if (list.GetAt(at).mark == 1) BridgeNode(data, ctx, at, false);
  }
  FinishCommit(data, ctx, inObject, current);
}

void RebuildJumpRunsAtNode(tagLineObjData& data, tagDocEditState& ctx, POSITION node) {
  if (data.m_pOwner == nullptr) return;
  bool inObject = false;
  const POSITION current = CurrentStitchNode(data, ctx, inObject);
  if (node != nullptr) BridgeNode(data, ctx, node, false);
  FinishCommit(data, ctx, inObject, current);
}

bool InsertStitchAtCursor(tagLineObjData& data, tagDocEditState& ctx) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || ctx.m_pCanvas == nullptr) return false;
  INT index = -1;
  if (!IsCurrentStitchInObject(*owner, *ctx.m_pCanvas, index)) return false;
  StitchPointList& list = data.m_StitchList;
  const tagSTITCH_PT stitch = StitchPointAt(ctx.m_ptCursor.x, ctx.m_ptCursor.y);
  const POSITION current = index >= 0 && index < list.GetCount() ? list.FindIndex(index) : nullptr;
  const POSITION node = current != nullptr ? list.InsertAfter(current, stitch) : list.AddTail(stitch);
  const tagSTITCH_PT previous = FindPreviousDesignStitch(ctx, *owner, node);
  const tagSTITCH_PT next = FindNextDesignStitch(ctx, *owner, node);
  const INT before = InsertJumpRun(data, previous, stitch, node, 1);
  InsertJumpRun(data, stitch, next, node, 0);
  SetCurrentStitchNumber(ctx, GetDesignStitchNumber(ctx, owner, index + before + 1));
  RefreshLineStitchDisplay(data);
  data.m_bHasStoredStitches = 1;
  UpdateCurrentStitchPosition(*ctx.m_pCanvas, ctx);
  return true;
}

bool IsLineStitchListModified(tagLineObjData& data) {
  StitchPointList* paired = PairedStitchList(data);
  if (paired == nullptr) return false;
  if (paired->GetCount() != data.m_StitchList.GetCount()) return true;
  bool differ = false;
  WalkInStep(data.m_StitchList, paired, [&](POSITION, tagSTITCH_PT& s, tagSTITCH_PT* other) {
    if (!differ && !IsSameStitchPoint(s, *other)) differ = true;
  });
  return differ;
}

}  // namespace kuv
