#include "kuv/stitch/columnengine/leg_underlays.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/tatami_underlay_rows.h"
#include "kuv/stitch/columnengine/underlay_output.h"
#include "kuv/stitch/columnengine/underlay_points.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kStitchTatami = 4;
constexpr BYTE kDoubleZigzag = 1;
constexpr BYTE kLegPointRole = 6;
constexpr double kRadiansPerDegree = 3.141592653589793 / 180;
// The centre step of the rung return run is kept within these (mm).
constexpr double kShortestCentreStep = 0.1;
constexpr double kLongestCentreStep = 12.1;

std::vector<tagsu_dPOINT> Resampled(const DesignPointList& rail, double nominalSpacing, double step, double offset) {
  DesignPointList list;
  ResampleRailAtNominalSpacing(rail, list, nominalSpacing, step, offset);
  return std::vector<tagsu_dPOINT>(list.begin(), list.end());
}

void AppendFixedSteps(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double step, StitchPointList& out) {
  DesignPointList piece;
  AppendSegmentFixedSteps(a, b, step, piece);
  AppendUnderlayPiece(piece, out);
}

// The scratch tatami block the legs are stitched under.
void SetUnderlayTatami(tagStitchParamBlock& block, const tagUnderlayParm& underlay) {
  block.m_byStitchType = kStitchTatami;
  tagTatamiParm& tatami = block.m_Tatami;
  tatami.m_byOffsetType = 0;
  tatami.m_dLength = underlay.m_dTatamiLength;
  tatami.m_dMinSpacing = 0.4;
  tatami.m_byTipType = underlay.m_byChiselType;
  tatami.m_dOffsetA = 0.25;
  tatami.m_dOffsetB = 0.25;
  tatami.m_dRandom = 0;
}

void AppendSingleZigzag(const std::vector<tagsu_dPOINT>& ra, std::vector<tagsu_dPOINT> rb, double length,
                        const DesignPointList& railA, const DesignPointList& railB, double centreStep, ZigzagReturn back,
                        StitchPointList& out) {
  if (!rb.empty()) rb.pop_back();
  if (ra.empty() || rb.empty()) return;
  DesignPointList centre;  // built head first, so it runs back towards the start
  for (std::size_t i = 0; i < rb.size() && i + 1 < ra.size(); ++i) {
    centre.AddHead(Midpoint(ra[i], rb[i]));
    AppendFixedSteps(ra[i], rb[i], length, out);
    centre.AddHead(Midpoint(rb[i], ra[i + 1]));
    AppendFixedSteps(rb[i], ra[i + 1], length, out);
  }
  if (back == ZigzagReturn::kCentreRun) {
    centre.AddTail(PlainPoint(ra.front()));
    centre.AddHead(PlainPoint(ra.back()));
    DesignPointList divided;
    DividePolylineByLength(centre, divided, length);
    AppendUnderlayPiece(divided, out);
    return;
  }
  DesignPointList path;
  path.AddTail(PlainPoint(railA.GetHead()));
  POSITION a = railA.GetHeadPosition();
  POSITION b = railB.GetHeadPosition();
  while (a != nullptr && b != nullptr) AppendEvenPointsOnSegment(1, path, railA.GetNext(a), railB.GetNext(b));
  DesignPointList divided;
  DivideCurvePathEqually(path, divided, centreStep);
  AppendPointsAsStitches(1, divided, out, false);
}

// RA0 RB1 RA2 RB3 ... forwards, back over the other points so that the legs cross, closing at RA0.
void AppendDoubleZigzag(const std::vector<tagsu_dPOINT>& ra, const std::vector<tagsu_dPOINT>& rb, double length,
                        StitchPointList& out) {
  const std::size_t n = std::min(ra.size(), rb.size());
  if (n == 0) return;
  std::vector<const tagsu_dPOINT*> path;
  for (std::size_t k = 0; 2 * k + 1 < n; ++k) {
    path.push_back(&ra[2 * k]);
    path.push_back(&rb[2 * k + 1]);
  }
  std::size_t j = n;  // the next index down, exclusive
  if (n % 2 != 0) {
    path.push_back(&ra[n - 1]);
    path.push_back(&rb[n - 1]);
    j = n - 1;
  }
  while (j-- > 0) path.push_back(j % 2 != 0 ? &ra[j] : &rb[j]);
  path.push_back(&ra[0]);
  for (std::size_t i = 0; i + 1 < path.size(); ++i) AppendFixedSteps(*path[i], *path[i + 1], length, out);
}

}  // namespace

void AppendTatamiUnderlay(const DesignPointList& railA, const DesignPointList& railB, double nominalSpacing,
                          const tagUnderlayParm& underlay, StitchPointList& out) {
  const double spacing = underlay.m_dTatamiSpacing * 10;
  const double length = underlay.m_dTatamiLength * 10;
  if (!IsUsableLength(spacing) || !IsUsableLength(length)) return;
  const double offset = spacing * std::sin(underlay.m_dOffsetAngle * kRadiansPerDegree);
  const std::vector<tagsu_dPOINT> ra = Resampled(railA, nominalSpacing, spacing, 0);
  const std::vector<tagsu_dPOINT> rb = Resampled(railB, nominalSpacing, spacing, offset);

  DesignPointList legs;
  DesignPointList centre;
  for (std::size_t i = 0; i < ra.size() && i < rb.size(); ++i) {
    legs.AddTail(ra[i]);
    legs.AddTail(rb[i]);
    centre.AddHead(Midpoint(ra[i], rb[i]));
  }
  if (!legs.IsEmpty()) legs.RemoveTail();
  if (!centre.IsEmpty()) centre.RemoveTail();
  if (!legs.IsEmpty()) {
    centre.AddTail(PlainPoint(ra.front()));
    centre.AddHead(PlainPoint(rb.back()));
    tagStitchParamBlock block;
    SetUnderlayTatami(block, underlay);
    StitchPointList legStitches;
    EmitUnderlayStitches(legs, block, legStitches);
    for (tagSTITCH_PT& s : legStitches) s.role = kLegPointRole;
    StitchPointList first, rows;
    StitchTatamiRows(first, block, legStitches, StitchPointList(), rows);
    CopyUnderlayStitches(rows, out);
  }
  DesignPointList divided;
  DividePolylineByLength(centre, divided, length);
  AppendUnderlayPiece(divided, out);
}

void AppendZigzagUnderlay(const DesignPointList& railA, const DesignPointList& railB, double nominalSpacing,
                          const tagUnderlayParm& underlay, ZigzagReturn back, StitchPointList& out) {
  const double spacing = underlay.m_dSawtoothSpacing * 10;
  const double length = underlay.m_dSawtoothLength * 10;
  if (!IsUsableLength(spacing) || !IsUsableLength(length)) return;
  if (underlay.m_bySawtoothType == kDoubleZigzag) {
    AppendDoubleZigzag(Resampled(railA, nominalSpacing, spacing, 0), Resampled(railB, nominalSpacing, spacing, 0),
                       length, out);
    return;
  }
  const double centreStep = std::clamp(underlay.m_dRunStep, kShortestCentreStep, kLongestCentreStep) * 10;
  if (back == ZigzagReturn::kRungRun && !std::isfinite(centreStep)) return;
  AppendSingleZigzag(Resampled(railA, nominalSpacing, spacing, 0), Resampled(railB, nominalSpacing, spacing, spacing / 2),
                     length, railA, railB, centreStep, back, out);
}

}  // namespace kuv::columnengine
