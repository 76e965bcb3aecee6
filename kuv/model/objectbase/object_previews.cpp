#include "kuv/model/objectbase/object_previews.h"

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_drawing.h"
#include "kuv/model/objectbase/object_transforms.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

void MirrorInPlace(const tagDocEditState& ctx, DesignPointList& list) {
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    tagsu_dPOINT& p = list.GetNext(pos);
    const tagsu_dPOINT original = p;
    MirrorPointAboutLine(original, ctx.m_ptMirrorA, ctx.m_ptMirrorB, p);
  }
}

void DrawInverted(tagDocEditState& ctx, const DesignPointList& list, BYTE closed) {
  CDC* dc = ctx.m_pCurDC;
  if (dc == nullptr) return;
  const int oldRop = dc->SetROP2(R2_NOT);
  DrawObjectOutlineInView(ctx, list, closed, 1, 1);
  dc->SetROP2(oldRop);
}

DesignPointList PointsOfStitches(const StitchPointList& stitches) {
  DesignPointList points;
  for (POSITION pos = stitches.GetHeadPosition(); pos != nullptr;) {
    const tagSTITCH_PT& s = stitches.GetNext(pos);
    tagsu_dPOINT p;
    p.x = s.x;
    p.y = s.y;
    points.AddTail(p);
  }
  return points;
}

}  // namespace

void DrawMirrorPreview(tagDocEditState& ctx, const DesignPointList& points, BYTE closed) {
  DesignPointList copy(points);
  MirrorAndDrawPointList(ctx, copy, closed);
}

void DrawMirrorPreviewOfList(tagDocEditState& ctx, const StitchPointList& list) {
  DesignPointList points = PointsOfStitches(list);
  MirrorAndDrawPointList(ctx, points, 0);
}

void MirrorAndDrawPointList(tagDocEditState& ctx, DesignPointList& list, BYTE closed) {
  MirrorInPlace(ctx, list);
  DrawInverted(ctx, list, closed);
}

void DrawRotatePreview(tagDocEditState& ctx, const DesignPointList& points, BYTE closed) {
  DesignPointList copy(points);
  RotateAndDrawPointList(ctx, copy, closed);
}

void DrawRotatePreviewOfList(tagDocEditState& ctx, const StitchPointList& list) {
  DesignPointList points = PointsOfStitches(list);
  RotateAndDrawPointList(ctx, points, 0);
}

void RotateAndDrawPointList(tagDocEditState& ctx, DesignPointList& list, BYTE closed) {
  RotateObjectByViewAngle(ctx, list);
  DrawInverted(ctx, list, closed);
}

}  // namespace kuv
