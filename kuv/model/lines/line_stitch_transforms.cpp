#include "kuv/model/lines/line_stitch_transforms.h"

#include <cmath>

#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/lines/line_stitch_extents.h"
#include "kuv/model/lines/paired_stitch_lists.h"

namespace kuv {

namespace {

// A line object whose stitches may be transformed: an owner that is no link line and has stitches.
CDrawObject* TransformableOwner(tagLineObjData& data) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || owner->GetObjType() == 0 || !owner->HasStitches()) return nullptr;
  return owner;
}

void MarkBothLinksOutdated(CDrawObject& owner) {
  owner.MarkEntryLinkOutdated(1);
  owner.MarkExitLinkOutdated(1);
}

void MoveRecord(tagsu_dPOINT& p, double dx, double dy) {
  p.x += dx;
  p.y += dy;
}

void MoveRecord(tagSTITCH_PT& p, double dx, double dy) {
  p.x += dx;
  p.y += dy;
}

// Brings a direction into 0 to 360: a negative one once up by 360, one above 360 down by whole turns.
double WrapDirection(double degrees) {
  if (degrees < 0) degrees += 360;
  if (degrees > 360) degrees -= double(int(degrees / 360)) * 360;
  return degrees;
}

template <class F>
void ForEachStitch(tagLineObjData& data, F&& f) {
  for (tagSTITCH_PT& s : data.m_StitchList) f(s);
}

// Applies the row of the table that the kind and pick code select; false when no row applies or it is refused.
bool ApplyHandleRow(tagLineObjData& data, INT pick, const tagStitchHandleTransform& t) {
  const double x0 = t.x0, y0 = t.y0, x1 = t.x1, y1 = t.y1, fx = t.fx, fy = t.fy;
  const double k = t.skewFactor, r = t.skewReference;
  if (t.nKind == 1) {
    if (pick >= -9 && pick <= -5) {
      if (t.dx == 0 && t.dy == 0) return false;
      ForEachStitch(data, [&](tagSTITCH_PT& s) { MoveRecord(s, t.dx, t.dy); });
      return true;
    }
    if (t.bScaleEnabled != 1) return false;
    switch (pick) {
      case -12: ForEachStitch(data, [&](tagSTITCH_PT& s) { s.y = y1 - fy * (y1 - s.y); }); return true;
      case -14: ForEachStitch(data, [&](tagSTITCH_PT& s) { s.x = x0 - fx * (x0 - s.x); }); return true;
      case -16: ForEachStitch(data, [&](tagSTITCH_PT& s) { s.y = y0 - fy * (y0 - s.y); }); return true;
      case -18: ForEachStitch(data, [&](tagSTITCH_PT& s) { s.x = x1 - fx * (x1 - s.x); }); return true;
      case -11:
        ForEachStitch(data, [&](tagSTITCH_PT& s) {
          s.x = x1 - fx * (x1 - s.x);
          s.y = y1 - fy * (y1 - s.y);
        });
        return true;
      case -13:
        ForEachStitch(data, [&](tagSTITCH_PT& s) {
          s.x = x0 - fx * (x0 - s.x);
          s.y = y1 - fy * (y1 - s.y);
        });
        return true;
      case -15:
        ForEachStitch(data, [&](tagSTITCH_PT& s) {
          s.x = x0 - fx * (x0 - s.x);
          s.y = y0 - fy * (y0 - s.y);
        });
        return true;
      case -17:
        ForEachStitch(data, [&](tagSTITCH_PT& s) {
          s.x = x1 - fx * (x1 - s.x);
          s.y = y0 - fy * (y0 - s.y);
        });
        return true;
      default: return false;
    }
  }
  // Kind 2.
  if (pick == -13) {
    if (t.angle == 0) return false;
    ForEachStitch(data, [&](tagSTITCH_PT& s) { RotateStitchPointAroundCenter(t.centre, s, t.angle); });
    return true;
  }
  if (t.bRotateEnabled != 1) return false;
  switch (pick) {
    case -12: ForEachStitch(data, [&](tagSTITCH_PT& s) { s.x = s.x + k * (r - s.y); }); return true;
    case -14: ForEachStitch(data, [&](tagSTITCH_PT& s) { s.y = s.y + k * (r - s.x); }); return true;
    case -16: ForEachStitch(data, [&](tagSTITCH_PT& s) { s.x = s.x - k * (y0 - s.y); }); return true;
    case -18: ForEachStitch(data, [&](tagSTITCH_PT& s) { s.y = s.y - k * (x1 - s.x); }); return true;
    case -11: ForEachStitch(data, [&](tagSTITCH_PT& s) { s.y = y1 - fy * (y1 - s.y) - t.oy; }); return true;
    case -15:
      ForEachStitch(data, [&](tagSTITCH_PT& s) {
        s.x = x0 - fx * (x0 - s.x) - t.ox;
        s.y = y0 - fy * (y0 - s.y) - t.oy;
      });
      return true;
    case -17: ForEachStitch(data, [&](tagSTITCH_PT& s) { s.x = x1 - fx * (x1 - s.x) - t.ox; }); return true;
    default: return false;
  }
}

}  // namespace

void RefreshLineStitchExtent(tagLineObjData& data) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || owner->GetObjType() == 0) return;
  if (!PairsBaseStitchList(*owner)) {
    ComputeLineStitchExtent(data);
    return;
  }
  const StitchPointList* base = owner->GetBaseStitchList();
  if (base == nullptr) return;
  if (base != &data.m_StitchList) MatchStitchList(data.m_StitchList, *base);
  if (StitchPointList* reference = owner->GetReferenceStitchList(); reference != nullptr && reference != base) {
    MatchStitchList(*reference, *base);
  }
  ComputeLineStitchExtent(data);
}

void OffsetLineStitches(tagLineObjData& data, double dx, double dy) {
  ForEachStitch(data, [&](tagSTITCH_PT& s) { MoveRecord(s, dx, dy); });
  OffsetLineStitchExtent(data, dx, dy);
}

void OffsetLineStitchExtent(tagLineObjData& data, double dx, double dy) {
  if (data.m_StitchList.IsEmpty()) return;
  MoveRecord(data.m_StitchExtent.min, dx, dy);
  MoveRecord(data.m_StitchExtent.max, dx, dy);
  MoveRecord(data.m_StitchExtent.centre, dx, dy);
  MoveRecord(data.m_FirstStitch, dx, dy);
  MoveRecord(data.m_LastStitch, dx, dy);
  MoveRecord(data.m_RunEndStitch, dx, dy);
}

void RotateLineStitchesAbout(const tagsu_dPOINT& centre, double angle, tagLineObjData& data) {
  CDrawObject* owner = TransformableOwner(data);
  if (owner == nullptr) return;
  ForEachStitch(data, [&](tagSTITCH_PT& s) { RotateStitchPointAroundCenter(centre, s, angle); });
  MarkBothLinksOutdated(*owner);
  RefreshLineStitchDisplay(data);
}

void MirrorLineStitches(tagLineObjData& data, const tagsu_dPOINT& a, const tagsu_dPOINT& b, bool refresh) {
  ForEachStitch(data, [&](tagSTITCH_PT& s) {
    double x = 0, y = 0;
    MirrorPointAboutLine(s.x, s.y, a.x, a.y, b.x, b.y, x, y);
    s.x = x;
    s.y = y;
  });
  if (refresh) RefreshLineStitchDisplay(data);
}

void RotateLineStitchesByViewAngle(tagDocEditState& ctx, tagLineObjData& data) {
  CDrawObject* owner = TransformableOwner(data);
  if (owner == nullptr) return;
  const double degrees = ctx.m_bAltRotation ? ctx.m_dAltRotationAngle : ctx.m_dRotationAngle;
  tagsu_dPOINT centre;
  double dx = 0, dy = 0;
  GetViewRotationFrame(ctx, centre, dx, dy);
  const double t = -degrees * M_PI / 180;
  const double c = std::cos(t), s = std::sin(t);
  ForEachStitch(data, [&](tagSTITCH_PT& p) {
    const double u = p.x + dx - centre.x;
    const double v = p.y + dy - centre.y;
    p.x = centre.x + u * c - v * s;
    p.y = centre.y + u * s + v * c;
    if (p.angle != kStitchAngleUnset) p.angle = WrapDirection(p.angle + degrees);
  });
  MarkBothLinksOutdated(*owner);
  RefreshLineStitchDisplay(data);
}

void ApplyHandleTransformToStitches(tagLineObjData& data, tagDocEditState& ctx,
                                    const tagStitchHandleTransform& request) {
  CDrawObject* owner = TransformableOwner(data);
  if (owner == nullptr) return;
  const INT pick = ctx.m_nPickCode;
  if (pick == 0 && request.nKind == 3) return;
  if (request.nKind == 1 || request.nKind == 2) {
    if (!ApplyHandleRow(data, pick, request)) return;
    ComputeLineStitchExtent(data);
  }
  MarkBothLinksOutdated(*owner);
}

}  // namespace kuv
