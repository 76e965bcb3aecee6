#include "kuv/model/lines/line_stitch_navigation.h"

#include "kuv/geometry/points/point_records.h"
#include "kuv/model/design_stitch_numbers.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_stitch_copies.h"
#include "kuv/model/lines/line_stitch_edit.h"
#include "kuv/model/objectbase/outline_snapping.h"
#include "kuv/model/selection.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/store_walks.h"
#include "kuv/objects/adjust/link_line.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/ui_constants.h"

namespace kuv {

namespace {

constexpr INT kStitchEditing = 10;
constexpr INT kSequinEditing = 20;
constexpr int kSequinKind = 11;
constexpr int kKindOne = 2;  // the mapped code of stitch-kind byte 1

bool IsJumpLike(BYTE subCode) { return subCode == 1 || subCode == 2 || subCode == 3; }

bool IsCtrlDown() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

bool IsInList(const StitchPointList& list, POSITION node) {
  if (node == nullptr) return false;
  for (POSITION p = list.GetHeadPosition(); p != nullptr; list.GetNext(p)) {
    if (p == node) return true;
  }
  return false;
}

void MarkStitch(tagSTITCH_PT& s, bool toggle) { s.mark = toggle ? (s.mark ? 0 : 1) : 1; }

// The sewing unit's three parts in sewing order: entry link, object, exit link.
struct SewingUnit {
  CDrawObject* parts[3] = {};
};

SewingUnit UnitOf(CDrawObject& owner) {
  CDrawObject* unit = &owner;
  if (owner.GetObjType() == 0 && owner.GetLinkHost() != nullptr) unit = owner.GetLinkHost();
  SewingUnit u;
  u.parts[0] = unit->GetEntryLink();
  u.parts[1] = unit;
  u.parts[2] = unit->GetExitLink();
  return u;
}

CDrawObject* UnitObject(CDrawObject& owner) { return UnitOf(owner).parts[1]; }

}  // namespace

bool IsPlainNeedlePoint(const tagSTITCH_PT& stitch) {
  return GetStitchFuncCode(&stitch) == -1 && !IsJumpLike(stitch.subCode);
}

INT MarkLineStitchesAtCursor(tagLineObjData& data, tagDocEditState& ctx, const tagsu_dPOINT* boxMin,
                             const tagsu_dPOINT* boxMax, POSITION node, INT index, BYTE pick) {
  const bool ctrl = IsCtrlDown();
  if (!ctrl) ClearLineStitchMarks(data, ctx);
  const INT mode = ctx.m_nSelectSubMode;
  if (mode != kStitchEditing && mode != kSequinEditing) return 0;
  if (mode == kStitchEditing) SaveStitchListCopy(data);
  auto considered = [&](const tagSTITCH_PT& s) { return mode == kStitchEditing || GetStitchKindCode(&s) == kSequinKind; };
  StitchPointList& list = data.m_StitchList;
  if (boxMin != nullptr && boxMax != nullptr) {
    bool inside = false;
    for (tagSTITCH_PT& s : list) {
      if (!considered(s)) continue;
      if (s.x < boxMin->x || s.x > boxMax->x || s.y < boxMin->y || s.y > boxMax->y) continue;
      MarkStitch(s, ctrl);
      inside = true;
    }
    data.m_bStitchEditActive = inside ? 1 : 0;
    return inside ? 1 : 0;
  }
  if (!pick || !IsInList(list, node)) return 0;
  tagSTITCH_PT& s = list.GetAt(node);
  if (!considered(s)) return 0;
  MarkStitch(s, ctrl);
  if (mode == kStitchEditing && data.m_pOwner != nullptr) {
    MoveStitchCursor(ctx, GetDesignStitchNumber(ctx, data.m_pOwner, index) - ctx.m_nCurStitch);
  }
  data.m_bStitchEditActive = 1;
  return 0;
}

bool MarkCursorStitch(tagLineObjData& data, tagDocEditState& ctx) {
  if (data.m_pOwner == nullptr) return false;
  ClearLineStitchMarks(data, ctx);
  StitchPointList& list = data.m_StitchList;
  const INT index = ctx.m_nCurStitch - data.m_nFirstStitchNo;
  POSITION cursor = index >= 0 && index < list.GetCount() ? list.FindIndex(index) : nullptr;
  POSITION before = cursor;
  if (before != nullptr) list.GetPrev(before);
  if (before != nullptr) list.GetAt(before).tailValue = 1;
  data.m_bStitchEditActive = before != nullptr ? 1 : 0;
  return before != nullptr;
}

INT FindStitchNodeFrom(POSITION start, tagLineObjData& data, POSITION& node, tagSTITCH_PT& stitch, BYTE forward) {
  StitchPointList& list = data.m_StitchList;
  POSITION p = start;
  if (p == nullptr) {
    p = forward ? list.GetHeadPosition() : list.GetTailPosition();
  } else if (forward) {
    list.GetNext(p);
  } else {
    list.GetPrev(p);
  }
  while (p != nullptr) {
    const POSITION at = p;
    const tagSTITCH_PT& s = forward ? list.GetNext(p) : list.GetPrev(p);
    if (IsPlainNeedlePoint(s) || (GetStitchFuncCode(&s) == -1 && GetStitchKindCode(&s) == kKindOne)) {
      node = at;
      CopyPointParmRecord(stitch, s);
      return 0;
    }
  }
  return -1;
}

bool FindPlainNeedlePoint(tagLineObjData& data, BYTE backward, INT& counter, POSITION& node, CDrawObject*& found) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || !owner->HasStitches()) return false;
  const SewingUnit unit = UnitOf(*owner);
  int part = backward ? 2 : 0;
  POSITION start = nullptr;
  if (node != nullptr) {
    for (int i = 0; i < 3; ++i) {
      StitchPointList* list = unit.parts[i] != nullptr ? unit.parts[i]->GetStitchList() : nullptr;
      if (list != nullptr && IsInList(*list, node)) {
        part = i;
        start = node;
        break;
      }
    }
  }
  for (; part >= 0 && part <= 2; part += backward ? -1 : 1, start = nullptr) {
    CDrawObject* object = unit.parts[part];
    if (object == nullptr || !object->HasStitches()) continue;
    StitchPointList* list = object->GetStitchList();
    if (list == nullptr) continue;
    POSITION p = start != nullptr ? start : (backward ? list->GetTailPosition() : list->GetHeadPosition());
    while (p != nullptr) {
      const POSITION at = p;
      const tagSTITCH_PT& s = backward ? list->GetPrev(p) : list->GetNext(p);
      if (!IsPlainNeedlePoint(s)) {
        ++counter;
        continue;
      }
      node = at;
      found = object;
      return true;
    }
  }
  return false;
}

bool MarkLinkEndStitches(POSITION node, tagDocEditState& ctx, tagLineObjData& data) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr) return false;
  CDrawObject* unit = UnitObject(*owner);
  INT counter = 0;
  POSITION earlier = node;
  CDrawObject* earlierObject = nullptr;
  if (!FindPlainNeedlePoint(data, 1, counter, earlier, earlierObject) &&
      !PassSearchToNeighbours(ctx, *unit, 1, counter, earlier, earlierObject)) {
    StitchPointList* list = unit->GetStitchList();
    if (list != nullptr && !list->IsEmpty()) unit->SetStitchNodeCode(list->GetHeadPosition(), 2, 0);
    return false;
  }
  POSITION later = node;
  CDrawObject* laterObject = nullptr;
  if (!FindPlainNeedlePoint(data, 0, counter, later, laterObject) &&
      !PassSearchToNeighbours(ctx, *unit, 0, counter, later, laterObject)) {
    return false;
  }
  const bool close = counter < 4;
  earlierObject->SetStitchNodeCode(earlier, close ? -1 : 4, 0);
  laterObject->SetStitchNodeCode(later, close ? -1 : 2, 0);
  return true;
}

void ReadLineStitchStatus(tagLineObjData& data, tagSTITCH_PT& current, tagSTITCH_PT& next, tagDocEditState& ctx,
                          BYTE& wantCurrent, BYTE& wantNext) {
  StitchPointList& list = data.m_StitchList;
  const INT index = -data.m_nStitchNoOffset;
  POSITION at = index >= 0 && index < list.GetCount() ? list.FindIndex(index) : nullptr;
  if (at != nullptr && wantCurrent) {
    current = list.GetAt(at);
    const int func = GetStitchFuncCode(&current);
    const int kind = GetStitchKindCode(&current);
    ctx.StatusFuncCode = func;
    ctx.StatusKindCode = kind;
    switch (current.subCode) {
      case 1: ctx.StatusSubCode = 1; break;
      case 2: ctx.StatusSubCode = 6; break;
      case 3: ctx.StatusSubCode = 7; break;
      default: ctx.StatusSubCode = 0; break;
    }
    if (func == 3 || func == 9) {
      ctx.StatusValue = INT(current.color) - 1;
    } else if (kind == 11 || kind == 10) {
      ctx.StatusValue = static_cast<short>(current.formMask);
    }
    wantCurrent = 0;
  }
  if (wantNext) {
    POSITION after = at;
    if (after != nullptr) list.GetNext(after);
    if (after != nullptr) {
      next = list.GetAt(after);
      wantNext = 0;
    } else if (ctx.m_nCurStitch == 1 && data.m_pOwner != nullptr && data.m_pOwner->HasStitches() && !list.IsEmpty()) {
      next = list.GetTail();
      wantNext = 0;
    }
  }
  data.m_nStitchNoOffset += INT(list.GetCount());
}

bool FetchSuccessorFirstStitch(tagLineObjData& data, tagDocEditState& ctx) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr) return false;
  CDrawObject* successor = nullptr;
  if (!FindStitchedSuccessor(ctx, *owner, successor) || successor == nullptr) return false;
  StitchPointList* list = successor->GetStitchList();
  if (list == nullptr || list->IsEmpty()) return false;
  data.m_RunEndStitch = list->GetHead();
  return true;
}

INT ConnectToSuccessor(tagLineObjData& data, CDrawObject& next) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr) return 0;
  tagsu_dPOINT onOwner, onNext;
  NearestPointsBetweenObjects(*owner, next, onOwner, onNext);
  onOwner.mark = onOwner.kind = 0;
  onNext.mark = onNext.kind = 0;
  owner->SetEndPoint(onOwner);
  return next.SetStartPoint(onNext);
}

}  // namespace kuv
