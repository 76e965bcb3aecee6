#include "kuv/model/lines/quilting_line_stitches.h"

#include <vector>

#include "kuv/formats/arc_points.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/point_list_utilities.h"
#include "kuv/model/drawing/arch_lines.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_stitch_computation.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/default_table.h"

namespace kuv {
namespace {

constexpr double kDefaultLinkStep = 25.0;         // 2.5 mm
constexpr double kSharpBendCosine = -0.7071;      // cos 135 degrees
constexpr double kSamePointDistance = 1e-6;
constexpr double kSegmentCountTolerance = 0.04;  // flatness of Bezier runs divided by counts
constexpr double kLeastDefaultStep = 0.1;

using PointVector = std::vector<tagsu_dPOINT>;

tagsu_dPOINT AsLinePoint(tagsu_dPOINT p) {
  p.kind = kPointLine;
  return p;
}

void AppendStitch(StitchPointList& out, const tagsu_dPOINT& p, bool jump) {
  tagSTITCH_PT stitch;
  stitch.x = p.x;
  stitch.y = p.y;
  if (jump && !g_bMachineImport) stitch.subCode = 1;
  out.AddTail(stitch);
}

// The jump stitches from `from` to `to`: the inner points of the evenly resampled segment, or the start alone
// when the segment is shorter than a step.
void AppendJumpRun(StitchPointList& out, double fromX, double fromY, double toX, double toY, double step) {
  DesignPointList segment;
  segment.AddTail(tagsu_dPOINT{fromX, fromY});
  segment.AddTail(tagsu_dPOINT{toX, toY});
  DesignPointList run;
  ResamplePathEvenly(run, segment, step);
  if (run.GetCount() > 2) run.RemoveHead();
  if (!run.IsEmpty()) run.RemoveTail();
  for (const tagsu_dPOINT& p : run) AppendStitch(out, p, true);
}

void AppendPieceStitches(StitchPointList& out, const DesignPointList& resampled) {
  bool first = true;
  for (const tagsu_dPOINT& p : resampled) {
    const bool repeatsLast = first && !out.IsEmpty() && PointDistance(out.GetTail(), p) < kSamePointDistance;
    first = false;
    if (!repeatsLast) AppendStitch(out, p, false);
  }
}

bool EndsCurveRun(BYTE kind) { return kind == kPointLine || kind == kPointBezier || kind == kPointArcStart; }
bool IsSplineKind(BYTE kind) { return kind == kPointSpline || kind == kPointSpline2; }

// Puts the piece that starts at point i into `piece`; answers where the next piece starts (n when none does).
size_t CutPiece(const PointVector& pts, size_t i, BYTE cornerMode, DesignPointList& piece) {
  const size_t n = pts.size();
  const tagsu_dPOINT& start = pts[i];
  piece.AddTail(start);
  if (i + 1 >= n) return n;

  if (start.kind == kPointBezier) {
    size_t k = i + 1;
    for (; k < n && !EndsCurveRun(pts[k].kind); ++k) piece.AddTail(pts[k]);
    if (k == n) return n;
    piece.AddTail(AsLinePoint(pts[k]));
    return k;
  }
  if (start.kind == kPointArcStart) {
    piece.AddTail(pts[i + 1]);
    if (i + 2 >= n) return n;
    piece.AddTail(AsLinePoint(pts[i + 2]));
    return i + 2;
  }
  if (start.kind == kPointLine && IsSplineKind(pts[i + 1].kind)) {
    size_t k = i + 1;
    for (; k < n && IsSplineKind(pts[k].kind); ++k) piece.AddTail(pts[k]);
    if (k < n && pts[k].kind == kPointLine) piece.AddTail(pts[k]);
    return k;
  }
  // A straight run.
  for (size_t k = i + 1;; ++k) {
    const tagsu_dPOINT& next = pts[k];
    piece.AddTail(AsLinePoint(next));
    if (next.kind != kPointLine || cornerMode == 0) return k;
    if (k + 1 >= n) return n;
    if (VertexAngleCosine(start, next, pts[k + 1]) > kSharpBendCosine) return k;
  }
}

double JumpStepOf(const tagStitchParmSet& parm) { return parm.m_OuterLine.m_dJumpLength * 10; }

const tagSequinFormSettings& QuiltSettings(const tagStitchParmDefaultTable* table) {
  static const tagSequinFormSettings defaults;
  return table != nullptr ? table->m_SequinForms.m_Settings : defaults;
}

void ComputeLinkJumps(tagLineObjData& data) {
  CDrawObject& owner = *data.m_pOwner;
  if (owner.IsEntryLink()) return;
  CDrawObject* host = owner.GetLinkHost();
  const tagStitchParmSet* hostParm = host != nullptr ? host->GetParmSet() : nullptr;
  const double step = hostParm != nullptr ? JumpStepOf(*hostParm) : kDefaultLinkStep;
  data.m_StitchList.RemoveAll();
  AppendJumpRun(data.m_StitchList, data.m_LastStitch.x, data.m_LastStitch.y, data.m_RunEndStitch.x,
                data.m_RunEndStitch.y, step);
  RefreshLineStitchDisplay(data);
}

void ComputeManualJumps(tagLineObjData& data) {
  data.m_StitchList.RemoveAll();
  GroupIndexList groups;
  DesignPointList path;
  data.m_pOwner->GetPathWithGroups(groups, path);
  RunAlongPathPieces(path, 1, data.m_StitchList, JumpStepOf(data.m_Parm));
  if (!g_bMachineImport) {
    for (tagSTITCH_PT& s : data.m_StitchList) s.subCode = 1;
  }
  RefreshLineStitchDisplay(data);
}

bool HasUsableCounts(const CList<INT, INT>* counts, const DesignPointList& path) {
  if (counts == nullptr || counts->GetCount() != path.GetCount()) return false;
  for (INT c : *counts) {
    if (c != 0) return true;
  }
  return false;
}

void ComputeOutlineRuns(tagLineObjData& data, const tagDocEditState& ctx, CList<INT, INT>* segmentCounts) {
  data.m_StitchList.RemoveAll();
  GroupIndexList groups;
  DesignPointList path;
  data.m_pOwner->GetPathWithGroups(groups, path);
  if (HasUsableCounts(segmentCounts, path)) {
    RunWithSegmentCounts(data, path, *segmentCounts);
    return;
  }
  const tagStitchParmDefaultTable* table = ctx.m_pDocDefaults.get();
  const double stitchStep = QuiltStitchLength(table) * 10;
  const BYTE cornerMode = QuiltCornerMode(table);
  const double jumpStep = JumpStepOf(data.m_Parm);
  StitchPointList& out = data.m_StitchList;
  const PointVector pts(path.begin(), path.end());
  DesignPointList subPath;
  for (const tagGROUP_INDEX& group : groups) {
    const INT first = SlotToOrdinal(group.first);
    if (first >= 0 && size_t(first) < pts.size() && !out.IsEmpty()) {
      AppendJumpRun(out, out.GetTail().x, out.GetTail().y, pts[size_t(first)].x, pts[size_t(first)].y, jumpStep);
    }
    CopyPointListGroupClosed(subPath, path, group);
    RunAlongPathPieces(subPath, cornerMode, out, stitchStep);
  }
  RefreshLineStitchDisplay(data);
}

}  // namespace

double QuiltStitchLength(const tagStitchParmDefaultTable* table) { return QuiltSettings(table).m_dValue3; }

BYTE QuiltCornerMode(const tagStitchParmDefaultTable* table) { return QuiltSettings(table).m_bFlag2; }

void ComputeQuiltingLineStitches(tagLineObjData& data, tagDocEditState& ctx, CList<INT, INT>* segmentCounts) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr) return;
  if (data.m_nGenerateMode != 0) {
    ConsumeGenerateRequest(data);
    return;
  }
  switch (ObjectType(owner->GetObjType())) {
    case ObjectType::RawStitch: return;
    case ObjectType::None: ComputeLinkJumps(data); return;
    case ObjectType::Manual: ComputeManualJumps(data); return;
    default: ComputeOutlineRuns(data, ctx, segmentCounts); return;
  }
}

void RunAlongPathPieces(const DesignPointList& points, BYTE cornerMode, StitchPointList& out, double step) {
  const PointVector pts(points.begin(), points.end());
  DesignPointList piece, resampled;
  for (size_t start = 0; start < pts.size();) {
    piece.RemoveAll();
    const size_t next = CutPiece(pts, start, cornerMode, piece);
    ResamplePathEvenly(resampled, piece, step);
    AppendPieceStitches(out, resampled);
    start = next;
  }
}

void RunWithSegmentCounts(tagLineObjData& data, const DesignPointList& points, const CList<INT, INT>& segmentCounts) {
  const PointVector pts(points.begin(), points.end());
  const std::vector<INT> counts(segmentCounts.begin(), segmentCounts.end());
  const tagStitchParmSet& parm = data.m_Parm;
  double defaultStep = parm.m_pRun ? parm.m_pRun->m_dLength * 10 : JumpStepOf(parm);
  if (!(defaultStep >= kLeastDefaultStep)) defaultStep = kLeastDefaultStep;

  const size_t n = pts.size();
  DesignPointList collecting, piece, divided;
  for (size_t i = 0; i + 1 < n;) {
    const tagsu_dPOINT& p = pts[i];
    piece.RemoveAll();
    double step = defaultStep;
    size_t next = i + 1;
    switch (p.kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2: {
        piece.AddTail(AsLinePoint(p));
        piece.AddTail(AsLinePoint(pts[i + 1]));
        const INT count = i + 1 < counts.size() ? counts[i + 1] : 0;
        if (count >= 2) {
          const double even = PointDistance(p, pts[i + 1]) / (count - 1);
          if (even > 0) step = even;
        }
        break;
      }
      case kPointBezier:
      case kPointBezierInRun: {
        DesignPointList chain;
        chain.AddTail(p);
        size_t k = i + 1;
        for (; k < n; ++k) {
          chain.AddTail(pts[k]);
          if (EndsCurveRun(pts[k].kind)) break;
        }
        FlattenBezierPath(chain, kSegmentCountTolerance, piece);
        next = k;
        break;
      }
      case kPointArcStart:
        if (i + 2 < n) FlattenQuadraticBezier(p, pts[i + 1], pts[i + 2], piece, tagsu_dPOINT());
        next = i + 2;
        break;
      default: break;  // control and arc-middle points belong to the piece before them
    }
    i = next;
    if (piece.IsEmpty()) continue;
    divided.RemoveAll();
    DividePolylineByLength(piece, divided, step);
    if (!collecting.IsEmpty() && !divided.IsEmpty()) collecting.RemoveTail();
    for (const tagsu_dPOINT& d : divided) collecting.AddTail(d);
  }
  PointListToStitchList(collecting, data.m_StitchList);
  RefreshLineStitchDisplay(data);
}

}  // namespace kuv
