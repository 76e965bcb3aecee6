// Transforms of a raw stitch object: every one writes the reference list, splits what became too long and makes
// the live list its copy again.
#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/effect_records.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/transform_record.h"

namespace kuv {
namespace {

constexpr double kMovedEpsilon = 1e-6;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Widens the editing state's selection extents by the stitches; the first one seen while its first-point byte
// is set starts them.
void WidenSelectionExtents(tagDocEditState& ctx, const StitchPointList& stitches) {
  for (const tagSTITCH_PT& s : stitches) {
    if (ctx.m_bExtentFirstPoint != 0) {
      ctx.m_dExtentMinX = ctx.m_dExtentMaxX = s.x;
      ctx.m_dExtentMinY = ctx.m_dExtentMaxY = s.y;
      ctx.m_bExtentFirstPoint = 0;
      continue;
    }
    ctx.m_dExtentMinX = std::min(ctx.m_dExtentMinX, s.x);
    ctx.m_dExtentMinY = std::min(ctx.m_dExtentMinY, s.y);
    ctx.m_dExtentMaxX = std::max(ctx.m_dExtentMaxX, s.x);
    ctx.m_dExtentMaxY = std::max(ctx.m_dExtentMaxY, s.y);
  }
}

}  // namespace

void CStitchLine::SplitLongSegments() {
  const tagAutoJumpParm* rule = m_LineData.m_Parm.m_pAutoJump.get();
  if (m_RefStitches.IsEmpty() || rule == nullptr) return;
  const double splitLength = 10 * rule->m_dJumpLength;
  // A split length of zero, below or not a number would ask for endless insertions.
  if (!(splitLength > 0) || !std::isfinite(splitLength)) return;
  double longest = 10 * rule->m_dMaxLength;
  if (rule->m_byDirection != 1) longest /= std::sqrt(2.0);

  tagSTITCH_PT jump;
  jump.subCode = g_bMachineImport ? 0 : 1;

  POSITION at = m_RefStitches.GetHeadPosition();
  tagsu_dPOINT previous;
  previous.x = m_RefStitches.GetHead().x;
  previous.y = m_RefStitches.GetHead().y;
  while (at != nullptr) {
    const POSITION current = at;
    const tagSTITCH_PT& c = m_RefStitches.GetNext(at);
    const double cx = c.x, cy = c.y;
    const double d = std::hypot(cx - previous.x, cy - previous.y);
    if (d >= longest) {
      const double count = std::trunc(d / splitLength);
      if (count > 1) {
        const INT n = INT(count);
        for (INT i = 1; i < n; ++i) {
          jump.x = previous.x + i * (cx - previous.x) / n;
          jump.y = previous.y + i * (cy - previous.y) / n;
          m_RefStitches.InsertBefore(current, jump);
        }
      }
    }
    previous.x = cx;
    previous.y = cy;
  }
}

INT CStitchLine::ScaleGeometry(tagDocEditState* ctx, double scaleX, double scaleY, const tagsu_dBOX& box) {
  auto effective = [](double extent, double factor) {
    if (extent == 0) return 1.0;
    return (extent + (factor - 1) * extent) / extent;
  };
  const double fx = effective(box.max.x - box.min.x, scaleX);
  const double fy = effective(box.max.y - box.min.y, scaleY);
  const double cx = box.centre.x, cy = box.centre.y;
  bool moved = false;
  POSITION ref = m_RefStitches.GetHeadPosition();
  for (const tagSTITCH_PT& live : m_LineData.m_StitchList) {
    if (ref == nullptr) break;
    tagSTITCH_PT& target = m_RefStitches.GetNext(ref);
    const double x = cx + fx * (live.x - cx);
    const double y = cy + fy * (live.y - cy);
    if (!moved && (std::fabs(x - target.x) > kMovedEpsilon || std::fabs(y - target.y) > kMovedEpsilon)) {
      if (ctx != nullptr) TakeBackUpCopy(*ctx);
      moved = true;
    }
    target.x = x;
    target.y = y;
  }
  SplitLongSegments();
  OnOutlineChanged();
  return moved ? 1 : 0;
}

void CStitchLine::RotateOutlineAbout(const tagsu_dPOINT& centre, double angle) {
  for (tagSTITCH_PT& s : m_RefStitches) RotateStitchPointAroundCenter(centre, s, angle);
}

void CStitchLine::RotateGeometry(const tagsu_dPOINT& centre, double angle) {
  RotateOutlineAbout(centre, angle);
  SplitLongSegments();
  OnOutlineChanged();
}

void CStitchLine::MirrorOutlineAboutLine(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  for (tagSTITCH_PT& s : m_RefStitches) {
    tagsu_dPOINT out;
    MirrorPointAboutLine(s, a, b, out);
    s.x = out.x;
    s.y = out.y;
  }
}

void CStitchLine::MirrorGeometryAtAngle(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  MirrorOutlineAboutLine(a, b);
  SplitLongSegments();
  OnOutlineChanged();
}

void CStitchLine::TransformStitches(double dx, double dy) {
  if (dx == 0 && dy == 0) return;
  for (tagSTITCH_PT& s : m_RefStitches) {
    s.x += dx;
    s.y += dy;
  }
  SplitLongSegments();
  OnOutlineChanged();
}

void CStitchLine::SkewGeometry(const tagsu_dBOX& box, double angle, INT axis) {
  const double a = (360 - angle) * kRadiansPerDegree;
  const double sine = std::sin(a), cosine = std::cos(a);
  // Right angles have no finite slope; they skew nothing.
  if (std::fabs(sine) < kMovedEpsilon || std::fabs(cosine) < kMovedEpsilon) return;
  const double k = cosine / sine;
  if (axis != 0) {
    const double cx = (box.min.x + box.max.x) / 2;
    for (tagSTITCH_PT& s : m_RefStitches) s.y -= k * (s.x - cx);
  } else {
    const double cy = (box.min.y + box.max.y) / 2;
    for (tagSTITCH_PT& s : m_RefStitches) s.x += k * (s.y - cy);
  }
  SplitLongSegments();
  OnOutlineChanged();
}

void CStitchLine::ScaleOutlineAbout(double width, double height) {
  const double x0 = m_OutlineBox.min.x, y0 = m_OutlineBox.min.y;
  const double w = m_OutlineBox.max.x - x0, h = m_OutlineBox.max.y - y0;
  const double fx = w < 1 ? 1 : width / w;
  const double fy = h < 1 ? 1 : height / h;
  for (tagSTITCH_PT& s : m_RefStitches) {
    s.x = x0 - fx * (x0 - s.x);
    s.y = y0 - fy * (y0 - s.y);
  }
}

void CStitchLine::RotateByViewAngle(tagDocEditState& ctx) {
  const double degrees = ctx.m_bAltRotation != 0 ? ctx.m_dAltRotationAngle : ctx.m_dRotationAngle;
  tagsu_dPOINT centre;
  double dx = 0, dy = 0;
  GetViewRotationFrame(ctx, centre, dx, dy);
  const double t = -degrees * kRadiansPerDegree;
  const double cosine = std::cos(t), sine = std::sin(t);
  for (tagSTITCH_PT& s : m_RefStitches) {
    const double u = s.x + dx - centre.x;
    const double v = s.y + dy - centre.y;
    s.x = centre.x + u * cosine - v * sine;
    s.y = centre.y + u * sine + v * cosine;
  }
}

void CStitchLine::ApplyTransformValues(tagDocEditState& ctx, const tagTransformRecord& record, BYTE keepScale) {
  if (ctx.m_byExtentGather == 1) {
    WidenSelectionExtents(ctx, m_LineData.m_StitchList);
    return;
  }
  // The values' y axis runs upwards.
  const double dx = ctx.m_nDesignOriginX + 10 * record.Position.x - record.Reference.x;
  const double dy = ctx.m_nDesignOriginY - 10 * record.Position.y - record.Reference.y;
  const tagsu_dBOX& box = record.Box;

  bool backedUp = false;
  auto backUpOnce = [&] {
    if (!backedUp) TakeBackUpCopy(ctx);
    backedUp = true;
  };
  if (keepScale == 0 && (std::fabs(record.ScaleX - 1) > 0.001 || std::fabs(record.ScaleY - 1) > 0.001)) {
    backUpOnce();
    ScaleGeometry(nullptr, record.ScaleX, record.ScaleY, box);
  } else {
    // The resize takes its own back-up copy when it changes anything.
    backedUp = ResizeTo(ctx, &box, 10 * record.Width, 10 * record.Height) != 0;
  }

  if (record.Mode == 0) {
    if (record.RotateAngle != 0) {
      backUpOnce();
      RotateGeometry(box.centre, record.RotateAngle * kRadiansPerDegree);
    }
  } else if (record.Mode == 1) {
    if (record.MirrorAngle != 0) {
      backUpOnce();
      tagsu_dPOINT onAxis;
      onAxis.x = box.max.x;
      onAxis.y = box.centre.y;
      RotatePointAboutCentre(onAxis, box.centre, record.MirrorAngle * kRadiansPerDegree);
      MirrorGeometryAtAngle(box.centre, onAxis);
    }
  } else if (record.SkewAngle > 0 && record.SkewAngle < 180) {
    backUpOnce();
    SkewGeometry(box, record.SkewAngle, record.SkewAxis);
  }

  if (dx != 0 || dy != 0) {
    backUpOnce();
    TransformStitches(dx, dy);
  }
}

void CStitchLine::SetMoveOffset(double x, double y) {
  m_Transform.MoveOffsetX = x;
  m_Transform.MoveOffsetY = y;
}

void CStitchLine::GetMoveOffset(double& dx, double& dy) {
  if (DocState == nullptr) return;
  const tagDocEditState& ctx = *DocState;
  if (ctx.m_nSelectSubMode == 10) {
    dx = ctx.m_ptCursor.x - m_AnchorPoint.x;
    dy = ctx.m_ptCursor.y - m_AnchorPoint.y;
  } else if (ctx.m_nSelectSubMode == 0) {
    // An object without stitches has moved nothing; the callers start from (0, 0).
    if (m_RefStitches.IsEmpty() || m_LineData.m_StitchList.IsEmpty()) return;
    dx = m_RefStitches.GetHead().x - m_LineData.m_StitchList.GetHead().x;
    dy = m_RefStitches.GetHead().y - m_LineData.m_StitchList.GetHead().y;
  }
}

}  // namespace kuv
