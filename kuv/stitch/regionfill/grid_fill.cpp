#include "kuv/stitch/regionfill/grid_fill.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/fill_frame.h"
#include "kuv/stitch/regionfill/hole_aware_runs.h"
#include "kuv/stitch/regionfill/object_direction.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/point_list_operations.h"
#include "kuv/stitch/regionfill/run_laying.h"
#include "kuv/stitch/regionfill/run_output.h"
#include "kuv/stitch/regionfill/short_stitches.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

// Stitches shorter than this are thinned out of the written grid.
constexpr double kShortStitchLimit = 4.0;

double StitchLength(const tagStitchParamBlock& parm) { return parm.m_Grid.m_dLength * 10; }
bool IsUsableLength(double length) { return length > 0 && std::isfinite(length); }

void LayFirstLayer(su_CalcList& runs, su_CalcList& points, const DesignPointList& outline,
                   const tagGroupParamBlock& region, const tagEffectParamBlock& context,
                   const tagStitchParamBlock& parm, BYTE toEndPoint) {
  OwnedCalcList<> direction;
  GatherDirectionLine(outline, direction.list, region);
  GridLayer layer{context, parm, 0, toEndPoint, {}, direction.list, points, runs};
  LayGridLayerRuns(outline, region, layer);
}

// Where the runs laid so far end: the point list's last point after a run sewn forward, else the last run's first.
su_CalcPoint LayerEnd(const su_CalcList& runs, const su_CalcList& points) {
  if (!runs.tail || !points.tail) return {};
  const su_StitchRun& last = RunOf(runs.tail);
  return last.forward || !last.first ? *PointOf(points.tail) : *PointOf(last.first);
}

// The second layer, from where the first ended along the object's direction line turned by the second-layer angle,
// finishing at the end point. Answers its first run, null when it laid none.
su_CalcNode* LaySecondLayer(su_CalcList& runs, su_CalcList& points, const DesignPointList& outline,
                            const tagGroupParamBlock& region, const tagEffectParamBlock& context,
                            const tagStitchParamBlock& parm) {
  OwnedCalcList<> objectDirection;
  OwnedCalcList<> turned;
  CopyDirectionPoints(outline, region, objectDirection.list);
  TurnDirectionLine(objectDirection.list, turned.list, parm.m_Grid.m_dSecondAngle * kPi / 180);
  su_CalcNode* const before = runs.tail;
  GridLayer layer{context, parm, 1, 1, LayerEnd(runs, points), turned.list, points, runs};
  LayGridLayerRuns(outline, region, layer);
  return before ? before->next : runs.head;
}

// The rows (with two distinct end nodes) from `from` up to, not including, `until`.
std::vector<su_StitchRun*> RowsBetween(su_CalcNode* from, const su_CalcNode* until) {
  std::vector<su_StitchRun*> rows;
  for (su_CalcNode* node = from; node && node != until; node = node->next) {
    su_StitchRun& run = RunOf(node);
    if (IsRowRun(run) && run.first && run.last && run.first != run.last) rows.push_back(&run);
  }
  return rows;
}

// Puts the points of the row in order along it: by the coordinate in which it extends more, from its first point
// towards its last. The nodes stay; their points move.
void SortAlongRow(const su_StitchRun& row) {
  std::vector<su_CalcNode*> nodes;
  for (su_CalcNode* node = row.first; node; node = node->next) {
    nodes.push_back(node);
    if (node == row.last) break;
  }
  if (nodes.size() < 3) return;
  const su_CalcPoint& a = *PointOf(row.first);
  const su_CalcPoint& b = *PointOf(row.last);
  const bool alongX = std::fabs(b.x - a.x) > std::fabs(b.y - a.y);
  const double sign = (alongX ? b.x - a.x : b.y - a.y) < 0 ? -1 : 1;
  std::vector<su_CalcPoint*> order;
  order.reserve(nodes.size());
  for (su_CalcNode* node : nodes) order.push_back(PointOf(node));
  std::stable_sort(order.begin(), order.end(), [&](const su_CalcPoint* p, const su_CalcPoint* q) {
    return sign * (alongX ? p->x : p->y) < sign * (alongX ? q->x : q->y);
  });
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->data = order[i];
}

// Both layers uncut, each crossing of a first-layer row with a second-layer row put into both rows before their
// last points, and every row then ordered along itself. Answers the crossing points put in.
std::unordered_set<const su_CalcPoint*> LayCrossedRows(su_CalcList& runs, su_CalcList& points,
                                                       const DesignPointList& outline, const tagGroupParamBlock& region,
                                                       const tagEffectParamBlock& context,
                                                       const tagStitchParamBlock& parm) {
  LayFirstLayer(runs, points, outline, region, context, parm, 0);
  su_CalcNode* const second = LaySecondLayer(runs, points, outline, region, context, parm);
  const std::vector<su_StitchRun*> first = RowsBetween(runs.head, second);
  const std::vector<su_StitchRun*> other = RowsBetween(second, nullptr);
  std::unordered_set<const su_CalcPoint*> crossings;
  for (su_StitchRun* a : first) {
    for (su_StitchRun* b : other) {
      su_CalcPoint crossing;
      if (!IntersectSegments(*PointOf(a->first), *PointOf(a->last), *PointOf(b->first), *PointOf(b->last), crossing))
        continue;
      crossings.insert(PointOf(InsertPointCopyBefore(a->last, points, crossing)));
      crossings.insert(PointOf(InsertPointCopyBefore(b->last, points, crossing)));
    }
  }
  for (const std::vector<su_StitchRun*>* rows : {&first, &other}) {
    for (const su_StitchRun* row : *rows) SortAlongRow(*row);
  }
  return crossings;
}

// The row's points become its ends and the midpoints of its consecutive points.
void KeepMidpoints(const su_StitchRun& row, su_CalcList& points, std::unordered_set<const su_CalcPoint*>& crossings) {
  for (su_CalcNode* node = row.first; node != row.last;) {
    su_CalcNode* const next = node->next;
    const su_CalcPoint& a = *PointOf(node);
    const su_CalcPoint& b = *PointOf(next);
    InsertPointCopyAfter(node, points, CalcPointAt((a.x + b.x) / 2, (a.y + b.y) / 2));
    node = next;
  }
  for (su_CalcNode* node = row.first->next; node != row.last;) {
    su_CalcNode* const next = node->next;
    // Out of the set as it goes: a later point may take its memory.
    if (crossings.erase(PointOf(node))) DeletePointAt(node, points);
    node = next;
  }
}

// n - 1 points cutting a-b into n = ceil(|ab| / length) equal stitches, in order from a. `insert` puts one in and
// answers its node, where the next one goes.
template <class Insert>
void CutEvenly(const su_CalcPoint& a, const su_CalcPoint& b, double length, Insert insert) {
  const double steps = std::ceil(std::hypot(b.x - a.x, b.y - a.y) / length);
  CheckAddedCount(steps);
  const int n = int(steps);
  for (int k = 1; k < n; ++k) insert(CalcPointAt(a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n));
}

// Where a run's stitching starts.
const su_CalcPoint& RunStart(const su_StitchRun& run) {
  return IsRowRun(run) && !run.forward ? *PointOf(run.last) : *PointOf(run.first);
}

// Cuts the link from the run's stitching end to the next run's start; the new points extend the run.
void CutLink(su_StitchRun& run, const su_StitchRun& next, double length, su_CalcList& points) {
  if (!next.first) return;
  if (IsRowRun(run) && !run.forward) {
    CutEvenly(*PointOf(run.first), RunStart(next), length,
              [&](const su_CalcPoint& p) { run.first = InsertPointCopyBefore(run.first, points, p); });
  } else {
    CutEvenly(*PointOf(run.last), RunStart(next), length,
              [&](const su_CalcPoint& p) { run.last = InsertPointCopyAfter(run.last, points, p); });
  }
}

void SplitRow(su_StitchRun& row, const su_StitchRun* next, double length, su_CalcList& points) {
  su_CalcNode* at = row.first;
  CutEvenly(*PointOf(row.first), *PointOf(row.last), length,
            [&](const su_CalcPoint& p) { at = InsertPointCopyAfter(at, points, p); });
  if (next) CutLink(row, *next, length, points);
}

}  // namespace

void SplitGridRuns(su_CalcList& runs, su_CalcNode* from, double length, su_CalcList& points) {
  if (!IsUsableLength(length)) return;
  for (su_CalcNode* node = from; node; node = node->next) {
    su_StitchRun& run = RunOf(node);
    if (!run.first || !run.last) continue;
    if (run.kind == kRunRow) {
      SplitRow(run, node->next ? &RunOf(node->next) : nullptr, length, points);
    } else if (run.kind == kRunTravel) {
      const su_CalcPoint& a = *PointOf(run.first);
      const su_CalcPoint& b = *PointOf(run.last);
      if (a.x != b.x || a.y != b.y) DensifySpan(points, run.first, run.last, length);
    }
  }
}

int GridOneLayer(su_CalcList& runs, su_CalcList& points, const DesignPointList& outline,
                 const tagGroupParamBlock& region, const tagEffectParamBlock& context,
                 const tagStitchParamBlock& parm) {
  su_CalcNode* const before = runs.tail;
  LayFirstLayer(runs, points, outline, region, context, parm, 1);
  SplitGridRuns(runs, before ? before->next : runs.head, StitchLength(parm), points);
  return 1;
}

int GridCrossedMode0(su_CalcList& runs, su_CalcList& points, const DesignPointList& outline,
                     const tagGroupParamBlock& region, const tagEffectParamBlock& context,
                     const tagStitchParamBlock& parm) {
  su_CalcNode* const before = runs.tail;
  LayFirstLayer(runs, points, outline, region, context, parm, 0);
  SplitGridRuns(runs, before ? before->next : runs.head, StitchLength(parm), points);
  su_CalcNode* const second = LaySecondLayer(runs, points, outline, region, context, parm);
  SplitGridRuns(runs, second, StitchLength(parm), points);
  // The step from the first layer's end into the second is a link like any other.
  if (second && second->prev) CutLink(RunOf(second->prev), RunOf(second), StitchLength(parm), points);
  return 1;
}

int GridCrossedMode1(su_CalcList& runs, su_CalcList& points, const DesignPointList& outline,
                     const tagGroupParamBlock& region, const tagEffectParamBlock& context,
                     const tagStitchParamBlock& parm) {
  LayCrossedRows(runs, points, outline, region, context, parm);
  return 1;
}

int GridCrossedMode2(su_CalcList& runs, su_CalcList& points, const DesignPointList& outline,
                     const tagGroupParamBlock& region, const tagEffectParamBlock& context,
                     const tagStitchParamBlock& parm) {
  std::unordered_set<const su_CalcPoint*> crossings = LayCrossedRows(runs, points, outline, region, context, parm);
  for (const su_StitchRun* row : RowsBetween(runs.head, nullptr)) KeepMidpoints(*row, points, crossings);
  return 1;
}

int FillRegionGrid(DesignPointList& outline, tagEffectParamBlock& context, tagGroupParamBlock& region,
                   const tagStitchParamBlock& parm, StitchPointList& out) {
  if (!IsUsableLength(StitchLength(parm))) return 0;
  const tagGridParm& grid = parm.m_Grid;
  OwnedCalcList<> points;
  OwnedCalcList<su_StitchRun> runs;
  if (!grid.m_bSecondLayer) {
    GridOneLayer(runs.list, points.list, outline, region, context, parm);
  } else {
    switch (grid.m_byPointType) {
      case kGridAnywhere: GridCrossedMode0(runs.list, points.list, outline, region, context, parm); break;
      case kGridOnCrossings: GridCrossedMode1(runs.list, points.list, outline, region, context, parm); break;
      case kGridBetweenCrossings: GridCrossedMode2(runs.list, points.list, outline, region, context, parm); break;
      default: return 0;
    }
  }
  // A fill that laid nothing leaves the output as it was.
  if (!runs.list.head) return 0;
  WriteRunsToStitchList(out, runs.list);
  RemoveShortStitches(out, kShortStitchLimit);
  return 0;
}

}  // namespace kuv::regionfill
