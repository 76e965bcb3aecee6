#include "kuv/stitch/columnengine/estitch_column.h"

#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/leg_decorations.h"
#include "kuv/stitch/columnengine/underlay_points.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv::columnengine {

namespace {

// The inner points of rail A's segment divided into n equal steps.
template <class Append>
void AppendRunningSteps(const tagsu_dPOINT& from, const tagsu_dPOINT& to, int n, Append&& append) {
  if (n + 1 <= 2) return;
  DesignPointList points;
  AppendEvenPointsOnSegment(n + 1, points, from, to);
  POSITION pos = points.GetHeadPosition();
  if (pos == nullptr) return;
  points.GetNext(pos);
  while (pos != nullptr && pos != points.GetTailPosition()) {
    const tagsu_dPOINT& p = points.GetNext(pos);
    append(p.x, p.y);
  }
}

// Walks the rungs while both rails have a point: rung(a, b) answers whether the running steps to the next point of
// rail A follow.
template <class Rung, class Append>
void WalkRungs(const DesignPointList& railA, const DesignPointList& railB, int n, Rung&& rung, Append&& append) {
  POSITION a = railA.GetHeadPosition();
  POSITION b = railB.GetHeadPosition();
  while (a != nullptr && b != nullptr) {
    const tagsu_dPOINT& pointA = railA.GetNext(a);
    const tagsu_dPOINT& pointB = railB.GetNext(b);
    const bool steps = rung(pointA, pointB);
    if (a == nullptr) return;
    if (steps) AppendRunningSteps(pointA, railA.GetAt(a), n, append);
  }
}

void ComputeDecorated(const DesignPointList& railA, const DesignPointList& railB, int n, DecorationCycle cycle,
                      BYTE spacing, BYTE kind, StitchPointList& out) {
  if (cycle.extents.empty()) return;
  const bool rhinestones = kind == kRhinestonePoint;
  const auto append = [&](double x, double y) {
    tagSTITCH_PT point = StitchPointAt(x, y);
    if (rhinestones && !g_bMachineImport) point.subCode = 1;
    out.AddTail(point);
  };
  std::vector<PlannedDecoration> planned;
  std::vector<tagSTITCH_PT> back;
  const auto rung = [&](const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
    append(a.x, a.y);
    PlanLegDecorations(cycle, PointDistance(a, b), spacing, planned);
    if (planned.empty()) {
      append(a.x, a.y);
      return false;
    }
    back.clear();
    for (const PlannedDecoration& d : planned) {
      tagSTITCH_PT at = StitchPointAt(a.x, a.y);
      PointAlongSegment(a, b, d.distance, at);
      append(at.x, at.y);
      back.push_back(DecorationPoint(at.x, at.y, kind, d.code));
    }
    append(b.x, b.y);
    for (auto it = back.rbegin(); it != back.rend(); ++it) out.AddTail(*it);
    append(a.x, a.y);
    return true;
  };
  WalkRungs(railA, railB, n, rung, append);
}

}  // namespace

void ComputeEStitchColumn(StitchPointList& out, const DesignPointList& railA, const DesignPointList& railB, int n) {
  const auto append = [&out](double x, double y) { out.AddTail(StitchPointAt(x, y)); };
  WalkRungs(
      railA, railB, n,
      [&](const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
        append(a.x, a.y);
        append(b.x, b.y);
        append(a.x, a.y);
        return true;
      },
      append);
}

void ComputeEStitchSequins(const DesignPointList& railA, const tagGroupParamBlock& geometry,
                           const DesignPointList& railB, int n, const tagEffectParamBlock& effects,
                           StitchPointList& out) {
  DecorationCycle cycle = SequinCycle(geometry, effects);
  if (cycle.extents.empty()) return;
  ComputeDecorated(railA, railB, n, std::move(cycle), effects.m_SequinSchemes.m_byFitMode, kSequinPoint, out);
  if (!out.IsEmpty()) PostProcessStitchList(out, effects);
}

void ComputeEStitchRhinestones(const DesignPointList& railA, const tagGroupParamBlock& geometry,
                               const DesignPointList& railB, int n, const tagEffectParamBlock& effects,
                               StitchPointList& out) {
  ComputeDecorated(railA, railB, n, RhinestoneCycle(geometry, effects), effects.m_RhinestoneSchemes.m_byFitMode,
                   kRhinestonePoint, out);
}

}  // namespace kuv::columnengine
