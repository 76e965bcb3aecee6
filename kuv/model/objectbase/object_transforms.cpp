#include "kuv/model/objectbase/object_transforms.h"

#include <cmath>
#include <numbers>

#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"

namespace kuv {

namespace {

constexpr double kMovedTolerance = 1e-6;
constexpr double kMillimetre = 10.0;

// One axis of the scale: x' = min - factor * (min - x) - shift.
struct AxisScale {
  double min = 0;
  double factor = 1;
  double shift = 0;

  AxisScale(double lo, double hi, double scale, double reference) : min(lo) {
    const double w = hi - lo;
    const double aw = std::fabs(w);
    const double newMax = scale < 1 ? hi - (aw - scale * aw) : hi + (scale - 1) * aw;
    factor = w != 0 ? (newMax - lo) / w : 1.0;
    shift = (lo + newMax) / 2 - reference;
  }
  double operator()(double v) const { return min - factor * (min - v) - shift; }
};

struct ViewRotation {
  double cx, cy, dx, dy, c, s;

  explicit ViewRotation(const tagDocEditState& ctx) {
    const double degrees = ctx.m_bAltRotation ? ctx.m_dAltRotationAngle : ctx.m_dRotationAngle;
    tagsu_dPOINT centre;
    double shiftX = 0;
    double shiftY = 0;
    GetViewRotationFrame(ctx, centre, shiftX, shiftY);
    cx = centre.x;
    cy = centre.y;
    dx = shiftX;
    dy = shiftY;
    const double radians = -degrees * std::numbers::pi / 180.0;
    c = std::cos(radians);
    s = std::sin(radians);
  }
  void Apply(tagsu_dPOINT& p) const {
    const double u = p.x + dx - cx;
    const double v = p.y + dy - cy;
    p.x = cx + c * u - s * v;
    p.y = cy + c * v + s * u;
  }
};

}  // namespace

INT ScaleObjectGeometry(double scaleX, const tagsu_dBOX& box, DesignPointList& target, CDrawObject& object,
                        double scaleY, INT mode, const DesignPointList* source, tagsu_dPOINT* pointA,
                        tagsu_dPOINT* pointB, tagDocEditState* ctx) {
  const AxisScale ax(box.min.x, box.max.x, scaleX, box.centre.x);
  const AxisScale ay(box.min.y, box.max.y, scaleY, box.centre.y);
  bool moved = false;
  auto write = [&](tagsu_dPOINT& out, const tagsu_dPOINT& in) {
    const double x = ax(in.x);
    const double y = ay(in.y);
    if (!moved && (std::fabs(x - in.x) > kMovedTolerance || std::fabs(y - in.y) > kMovedTolerance)) {
      moved = true;
      if (ctx != nullptr) {
        object.SetGenerateMode(0);
        object.TakeBackUpCopy(*ctx);
      }
    }
    out.x = x;
    out.y = y;
  };

  if (mode == 2 || source == nullptr || source == &target) {
    for (POSITION pos = target.GetHeadPosition(); pos != nullptr;) {
      tagsu_dPOINT& p = target.GetNext(pos);
      write(p, p);
    }
  } else {
    POSITION in = source->GetHeadPosition();
    POSITION out = target.GetHeadPosition();
    while (in != nullptr && out != nullptr) write(target.GetNext(out), source->GetNext(in));
  }
  for (tagsu_dPOINT* extra : {pointA, pointB}) {
    if (extra == nullptr) continue;
    extra->x = ax(extra->x);
    extra->y = ay(extra->y);
  }
  object.OnOutlineChanged();
  if (object.HasStitches()) object.SetStitchesOutdated(1);
  return moved ? 1 : 0;
}

void RotateObjectByViewAngle(const tagDocEditState& ctx, DesignPointList& list) {
  const ViewRotation rotation(ctx);
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) rotation.Apply(list.GetNext(pos));
}

void RotatePointByViewAngle(const tagDocEditState& ctx, tagsu_dPOINT& point) { ViewRotation(ctx).Apply(point); }

INT MoveMarkedPoints(DesignPointList& list, CDrawObject& object, tagDocEditState& ctx) {
  const double dx = ctx.m_dMarkedPointMoveX * kMillimetre;
  const double dy = ctx.m_dMarkedPointMoveY * kMillimetre;
  bool moved = false;
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    tagsu_dPOINT& p = list.GetNext(pos);
    if (p.mark != 1) continue;
    if (!moved) object.TakeBackUpCopy(ctx);
    moved = true;
    p.x += dx;
    p.y += dy;
  }
  if (!moved) return 0;
  object.UpdateObjectBox();
  object.GetStitchExtent();
  object.UpdateOutlineBox();
  object.SetStitchesOutdated(1);
  object.SetHasStoredStitches(0);
  return 1;
}

}  // namespace kuv
