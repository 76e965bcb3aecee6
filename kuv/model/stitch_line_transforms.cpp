// Transforms of a raw stitch object: every one writes the reference list, splits what became too long and makes
// the live list its copy again.
#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/effect_records.h"
#include "kuv/model/stitch_line.h"

namespace kuv {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kMovedEpsilon = 1e-6;

// The stitch's position turned about the centre, and its own angle (unless unset) turned with it into 0..360.
void RotateStitchAboutCentre(tagSTITCH_PT& stitch, const tagsu_dPOINT& centre, double angle) {
  RotatePointAboutCentre(stitch, centre, angle);
  if (stitch.angle == kStitchAngleUnset) return;
  double a = stitch.angle + angle * kDegreesPerRadian;
  if (a < 0) a += 360;
  if (a > 360) a -= std::trunc(a / 360) * 360;
  stitch.angle = a;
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
  for (tagSTITCH_PT& s : m_RefStitches) RotateStitchAboutCentre(s, centre, angle);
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

}  // namespace kuv
