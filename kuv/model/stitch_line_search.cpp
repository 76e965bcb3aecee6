// Hit tests, bounds, region tests and the stitch search and status walks of a raw stitch object. The walks pass
// through the entry link line, the object and the exit link line in sewing order.
#include <cmath>

#include "kuv/geometry/points/segment_box_crossing.h"
#include "kuv/geometry/points/segment_path_snap.h"
#include "kuv/geometry/points/view_box_tests.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lines/line_stitch_extents.h"
#include "kuv/model/lines/line_stitch_navigation.h"
#include "kuv/model/stitch_line.h"
#include "kuv/objects/adjust/link_line.h"
#include "platform/gfx/region.h"

namespace kuv {
namespace {

constexpr double kPickPixels = 4.0;
constexpr BYTE kExtentResize = 2;

bool IsEmptyBox(const tagsu_dBOX& box) {
  return box.min.x == box.max.x && box.min.y == box.max.y;
}

// Truncated, one more when the dropped fraction is above one half.
int RoundForRegion(double value) {
  const double whole = std::trunc(value);
  return int(whole) + (value - whole > 0.5 ? 1 : 0);
}

void Widen(const tagSTITCH_PT& s, BYTE& first, double& minX, double& minY, double& maxX, double& maxY) {
  if (first != 0) {
    minX = maxX = s.x;
    minY = maxY = s.y;
    first = 0;
  }
  minX = std::min(minX, s.x);
  minY = std::min(minY, s.y);
  maxX = std::max(maxX, s.x);
  maxY = std::max(maxY, s.y);
}

}  // namespace

INT CStitchLine::SnapPointToCentre(tagDocEditState& ctx, tagsu_dPOINT& point) {
  const tagsu_dBOX& box = IsEmptyBox(m_ObjectBox) ? m_ExtentBox : m_ObjectBox;
  const double margin = kPickPixels / ctx.m_dZoom;
  if (point.x > box.min.x - margin && point.x < box.max.x + margin && point.y > box.min.y - margin &&
      point.y < box.max.y + margin) {
    point.x = m_ObjectBox.centre.x;
    point.y = m_ObjectBox.centre.y;
    return 1;
  }
  return 0;
}

INT CStitchLine::SegmentCrossesBox(const tagsu_dPOINT& start, const tagsu_dPOINT& end, tagsu_dPOINT& centre) {
  const tagsu_dBOX& box = IsEmptyBox(m_ObjectBox) ? m_ExtentBox : m_ObjectBox;
  if (SegmentCrossesBoxEdges(start, box, end, centre) == 0) return 0;
  centre.x = m_ObjectBox.centre.x;
  centre.y = m_ObjectBox.centre.y;
  return 1;
}

bool CStitchLine::HitTestStitches(tagDocEditState& ctx) {
  return IsVisibleInView(ctx) && HitTestLineStitches(ctx, m_LineData);
}

bool CStitchLine::IsTouchedBySegment(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  DesignPointList path;
  for (const tagSTITCH_PT& s : m_LineData.m_StitchList) {
    tagsu_dPOINT p;
    p.x = s.x;
    p.y = s.y;
    path.AddTail(p);
  }
  const tagsu_dPOINT segment[2] = {a, b};
  return TrySnapSegmentToPath(segment, 0, path, 0);
}

bool CStitchLine::IsBoxInRegion(const CRgn& region) {
  if (!region.PtInRegion(RoundForRegion(m_ObjectBox.min.x), RoundForRegion(m_ObjectBox.min.y))) return false;
  return region.PtInRegion(RoundForRegion(m_ObjectBox.max.x), RoundForRegion(m_ObjectBox.max.y)) != FALSE;
}

bool CStitchLine::IsVisibleInView(tagDocEditState& ctx) {
  const tagsu_dPOINT box[2] = {m_OutlineBox.min, m_OutlineBox.max};
  return IsScaledRectInView(box, ctx) != 0;
}

void CStitchLine::GetStitchBoundsChecked(BYTE& first, double& minX, double& minY, double& maxX, double& maxY) {
  for (const tagSTITCH_PT& s : m_RefStitches) Widen(s, first, minX, minY, maxX, maxY);
  GetLineStitchBounds(m_LineData, first, minX, minY, maxX, maxY);
}

bool CStitchLine::GetFirstStitchPosition(tagDocEditState& ctx) {
  if (m_LineData.m_StitchList.IsEmpty()) return false;
  const tagSTITCH_PT& first = m_LineData.m_StitchList.GetHead();
  ctx.FirstStitchX = first.x;
  ctx.FirstStitchY = first.y;
  return true;
}

void CStitchLine::GetStitchBounds(BYTE& first, double& minX, double& minY, double& maxX, double& maxY) {
  if (!m_LineData.m_StitchList.IsEmpty()) {
    RefX = m_LineData.m_StitchList.GetHead().x;
    RefY = m_LineData.m_StitchList.GetHead().y;
  }
  GetLineStitchBounds(m_LineData, first, minX, minY, maxX, maxY);
}

INT CStitchLine::ResizeTo(tagDocEditState& ctx, const tagsu_dBOX* box, double width, double height) {
  tagsu_dBOX frame = box != nullptr ? *box : m_ObjectBox;
  if (ctx.m_byExtentGather == kExtentResize && ctx.m_bExtentFirstPoint == 0) {
    frame.min.x = ctx.m_dExtentMinX;
    frame.min.y = ctx.m_dExtentMinY;
    frame.max.x = ctx.m_dExtentMaxX;
    frame.max.y = ctx.m_dExtentMaxY;
    frame.centre.x = (frame.min.x + frame.max.x) * 0.5;
    frame.centre.y = (frame.min.y + frame.max.y) * 0.5;
  }
  double currentWidth = std::fabs(frame.max.x - frame.min.x);
  double currentHeight = std::fabs(frame.max.y - frame.min.y);
  if (std::fabs(currentHeight - height) < 1 && std::fabs(currentWidth - width) < 1) return 0;
  if (currentWidth < 1) currentWidth = 1;
  if (currentHeight < 1) currentHeight = 1;
  return ScaleGeometry(&ctx, width / currentWidth, height / currentHeight, frame);
}

// A hit inside a link line answers 1 (0 is kept for the object's own stitches).
INT CStitchLine::FindStitchNodeFrom(POSITION start, POSITION& node, tagSTITCH_PT& stitch, BYTE forward) {
  if (!HasStitches()) return 0;
  const INT own = kuv::FindStitchNodeFrom(start, m_LineData, node, stitch, forward != 0 ? 1 : 0);
  if (own >= 0) return own;
  CLinkLine* link = forward != 0 ? m_pLinkOut : m_pLinkIn;
  if (link == nullptr) return own;
  const INT found = link->FindStitchNodeFrom(nullptr, node, stitch, forward);
  return found == 0 ? 1 : found;
}

void CStitchLine::ReadStitchStatus(tagDocEditState& ctx, tagSTITCH_PT& current, tagSTITCH_PT& next,
                                   BYTE& wantCurrent, BYTE& wantNext) {
  if (m_pLinkIn != nullptr) m_pLinkIn->ReadStitchStatus(ctx, current, next, wantCurrent, wantNext);
  if (wantCurrent != 0 || wantNext != 0) ReadLineStitchStatus(m_LineData, current, next, ctx, wantCurrent, wantNext);
  if ((wantCurrent != 0 || wantNext != 0) && m_pLinkOut != nullptr) {
    m_pLinkOut->ReadStitchStatus(ctx, current, next, wantCurrent, wantNext);
  }
}

}  // namespace kuv
