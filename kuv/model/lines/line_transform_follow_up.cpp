#include "kuv/model/lines/line_transform_follow_up.h"

#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_stitch_extents.h"
#include "kuv/model/object_links.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv {

namespace {

void MarkStitchesOutdated(tagLineObjData& record) {
  record.m_bStitchesOutdated = 1;
  record.m_bDisplayDirty = 1;
}

void OffsetStitchList(StitchPointList& list, double dx, double dy) {
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    tagSTITCH_PT& stitch = list.GetNext(pos);
    stitch.x += dx;
    stitch.y += dy;
  }
}

// After the stitches moved with the object: its boxes and its link state with its neighbours.
void RefreshOwnerAfterStitchMove(tagLineObjData& record, tagDocEditState& ctx) {
  CDrawObject& owner = *record.m_pOwner;
  owner.UpdateObjectBox();
  owner.GetStitchExtent();
  owner.UpdateOutlineBox();
  if (ctx.m_pCanvas != nullptr) UpdateObjectLinkState(1, *ctx.m_pCanvas, owner);
}

bool IsMovePick(INT code) { return code >= -9 && code <= -5; }
bool IsScaleHandlePick(INT code) { return code >= -18 && code <= -11; }

}  // namespace

void OnLineToolMouseEvent(tagDocEditState& ctx, tagLineObjData& record) {
  CDrawObject* owner = record.m_pOwner;
  if (owner == nullptr || owner->IsLocked() || !owner->IsModified()) return;
  owner->ClearPointSet();
  const INT code = ctx.m_nPickCode;
  const INT handles = owner->GetHandleKind();
  if (code == -3) {
    if (handles == 9) MarkStitchesOutdated(record);
    return;
  }
  if (code == 0) {
    if (handles == 3 || (handles >= 12 && handles <= 24)) MarkStitchesOutdated(record);
    return;
  }
  if (code == -19 || code == -20) {
    if (handles == 3) MarkStitchesOutdated(record);
    return;
  }
  if (code >= -4) return;
  if (handles == 1) {
    if (IsMovePick(code)) {
      ApplyLineMoveOffset(record, ctx);
      RefreshOwnerAfterStitchMove(record, ctx);
    } else if (IsScaleHandlePick(code)) {
      MarkStitchesOutdated(record);
    }
  } else if (handles == 2) {
    if (code == -13) {
      RotateLineStitches(record, ctx);
      RefreshOwnerAfterStitchMove(record, ctx);
    } else {
      MarkStitchesOutdated(record);
    }
  }
}

void MoveLineStitches(tagLineObjData& record, tagDocEditState& ctx, double dx, double dy) {
  if (record.m_pOwner == nullptr || record.m_StitchList.IsEmpty()) return;
  OffsetStitchList(record.m_StitchList, dx, dy);
  ComputeLineStitchExtent(record);
  RefreshOwnerAfterStitchMove(record, ctx);
}

void ApplyLineMoveOffset(tagLineObjData& record, tagDocEditState&) {
  if (record.m_pOwner == nullptr || record.m_StitchList.IsEmpty()) return;
  double dx = 0;
  double dy = 0;
  record.m_pOwner->GetMoveOffset(dx, dy);
  OffsetStitchList(record.m_StitchList, dx, dy);
  ComputeLineStitchExtent(record);
}

void RotateLineStitches(tagLineObjData& record, tagDocEditState& ctx) {
  CDrawBRect* frame = ctx.m_pFrameRect;
  if (record.m_pOwner == nullptr || record.m_StitchList.IsEmpty() || frame == nullptr) return;
  const tagsu_dBOX* box = frame->GetObjectBox();
  if (box == nullptr) return;
  const tagsu_dPOINT centre = box->centre;
  tagsu_dPOINT reference;
  frame->GetFrameReferencePoint(reference);
  const double angle = GetAngleBetweenRays(centre, reference, ctx.m_ptCursor);
  for (POSITION pos = record.m_StitchList.GetHeadPosition(); pos != nullptr;) {
    RotateStitchPointAroundCenter(centre, record.m_StitchList.GetNext(pos), angle);
  }
  ComputeLineStitchExtent(record);
}

}  // namespace kuv
