#include "kuv/stitch/columnengine/line_underlays.h"

#include <algorithm>
#include <vector>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/point_list_copies.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/underlay_output.h"
#include "kuv/stitch/columnengine/underlay_points.h"
#include "kuv/stitch/regionfill/grid_fill.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kStitchGrid = 7;
constexpr WORD kContourGroup = 0x0001;
constexpr WORD kDirectionLineGroup = 0x0200;

// Fixed steps from a to b without their first point.
void AppendStepsAfter(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double step, StitchPointList& out) {
  DesignPointList piece;
  AppendSegmentFixedSteps(a, b, step, piece);
  piece.RemoveHead();
  AppendPointsAsStitches(1, piece, out, true);
}

void AddGroup(tagGroupParamBlock& region, POSITION first, POSITION last, WORD flags) {
  tagGROUP_INFO group;
  group.first = first;
  group.last = last;
  group.flags = flags;
  region.m_GroupInfo.AddTail(group);
}

}  // namespace

void AppendCrossLineUnderlay(const DesignPointList& railA, const DesignPointList& railB,
                             const tagUnderlayParm& underlay, StitchPointList& out) {
  const double step = underlay.m_dVerticalLength * 10;
  const int k = underlay.m_byVerticalCount;
  const int n = int(std::min(railA.GetCount(), railB.GetCount()));
  if (k == 0 || n == 0 || !IsUsableLength(step)) return;

  // Row j, rung i at j * n + i.
  std::vector<tagsu_dPOINT> table(std::size_t(n) * std::size_t(k));
  POSITION a = railA.GetHeadPosition();
  POSITION b = railB.GetHeadPosition();
  for (int i = 0; i < n; ++i) {
    DesignPointList spread;
    AppendEvenPointsOnSegment(k, spread, railA.GetNext(a), railB.GetNext(b));
    int j = 0;
    for (const tagsu_dPOINT& p : spread) table[std::size_t(j++) * n + i] = PlainPoint(p);
  }
  const auto at = [&](int row, int rung) -> const tagsu_dPOINT& { return table[std::size_t(row) * n + rung]; };

  bool laid = false;  // a row of this kind ends the output
  for (int j = 0; j < k; ++j) {
    DesignPointList row;
    if (k == 1) row.AddTail(PlainPoint(railA.GetHead()));
    for (int i = 0; i < n; ++i) row.AddTail(at(j, j % 2 == 0 ? i : n - 1 - i));
    DesignPointList line;
    DivideCurvePathEqually(row, line, step);
    if (line.IsEmpty()) continue;
    if (laid) {
      // The previous row's end gives way to a join that cuts the corner.
      out.RemoveTail();
      if (!out.IsEmpty()) {
        DesignPointList join;
        tagsu_dPOINT from;
        from.x = out.GetTail().x;
        from.y = out.GetTail().y;
        AppendSegmentFixedSteps(from, line.GetHead(), step, join);
        join.RemoveHead();
        if (!join.IsEmpty()) join.RemoveTail();
        AppendPointsAsStitches(1, join, out, true);
      }
      AppendPointsAsStitches(1, line, out, true);
    } else {
      AppendUnderlayPiece(line, out);
    }
    laid = true;
  }

  if (k % 2 == 0) {
    const tagsu_dPOINT& from = at(k - 1, 0);
    if (n == 1) {
      // No second rung to turn on: straight back to the start.
      AppendStepsAfter(from, at(0, 0), step, out);
    } else {
      const tagsu_dPOINT middle = Midpoint(at(0, 1), at(k - 1, 1));
      AppendStepsAfter(from, middle, step, out);
      AppendStepsAfter(middle, at(0, 0), step, out);
    }
    return;
  }
  DesignPointList back;
  back.AddTail(at(k - 1, n - 1));
  if (n >= 5) {
    for (int i = n - 3; i >= 2; --i) back.AddTail(at(k / 2, i));
  }
  back.AddTail(PlainPoint(railA.GetHead()));
  DesignPointList divided;
  DivideCurvePathEqually(back, divided, step);
  AppendUnderlayPiece(divided, out);
}

void AppendGridUnderlay(const DesignPointList& railA, const DesignPointList& railB, const tagUnderlayParm& underlay,
                        StitchPointList& out) {
  if (railA.IsEmpty() || railB.IsEmpty()) return;
  tagStitchParamBlock block;
  block.m_byStitchType = kStitchGrid;
  block.m_Grid.m_dSpacing = underlay.m_dGridSpacing;
  block.m_Grid.m_dLength = underlay.m_dGridSpacing * 10;
  block.m_Grid.m_byPointType = underlay.m_byGridPointType;
  block.m_Grid.m_dSecondAngle = underlay.m_dGridAngle;
  block.m_Grid.m_bSecondLayer = 1;
  tagEffectParamBlock effects;  // every effect off

  DesignPointList outline;
  AppendPointList(railA, outline, true, false);
  AppendPointList(railB, outline, false, false);
  tagGroupParamBlock region;
  const tagsu_dPOINT start = PlainPoint(railA.GetHead());
  region.m_Points[kGeometryStartPointSlot] = start;
  region.m_Points[kGeometryEndPointSlot] = start;
  region.m_byFlags[kGeometryClosedFlag] = 1;
  tagsu_dBOX box;
  PathToPolylineWithBox(outline, box, 1);
  region.m_Points[0] = box.min;
  region.m_Points[1] = box.max;
  region.m_Points[2] = box.centre;
  AddGroup(region, outline.GetHeadPosition(), outline.GetTailPosition(), kContourGroup);
  outline.AddTail(PlainPoint(railB.GetHead()));
  const POSITION lineStart = outline.GetTailPosition();
  outline.AddTail(PlainPoint(railB.GetTail()));
  AddGroup(region, lineStart, outline.GetTailPosition(), kDirectionLineGroup);

  StitchPointList grid;
  regionfill::FillRegionGrid(outline, effects, region, block, grid);
  CopyUnderlayStitches(grid, out);
}

}  // namespace kuv::columnengine
