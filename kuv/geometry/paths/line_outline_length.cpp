#include "kuv/geometry/paths/line_outline_length.h"

#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/paths/line_outline_cutting.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/objects/manual/point_moves.h"
#include "kuv/objects/shapes/point_moves.h"

namespace kuv {

namespace {

constexpr double kNoChange = 0.001;
constexpr double kUnitsPerLength = 10.0;

enum class End { Start, Finish };

tagsu_dPOINT PointOf(const tagPointParm& e) {
  tagsu_dPOINT p;
  p.x = e.x;
  p.y = e.y;
  p.kind = e.kind;
  return p;
}

// Walks in from the end, dropping points while the remaining length covers their segment, and moves the new end
// point back by the rest. False when the list had a single point and nothing changed.
bool ShortenWorkingList(PointParmList& working, End end, double length) {
  const bool fromTail = end == End::Finish;
  bool changed = false;
  while (working.GetCount() > 1) {
    const POSITION e = fromTail ? working.GetTailPosition() : working.GetHeadPosition();
    POSITION n = e;
    if (fromTail) working.GetPrev(n); else working.GetNext(n);
    tagPointParm& moved = working.GetAt(e);
    const tagPointParm& neighbour = working.GetAt(n);
    const double rest = PointDistance(moved, neighbour) / kUnitsPerLength;
    if (length >= rest) {
      working.RemoveAt(e);
      length -= rest;
      changed = true;
      continue;
    }
    tagsu_dPOINT placed = PointOf(moved);
    PlaceDPointAtLength(PointOf(neighbour), placed, rest - length);
    moved.x = placed.x;
    moved.y = placed.y;
    return true;
  }
  return changed;
}

// The last anchor of a curve piece whose end was cut away would read the flattened points after it as its
// control points: it becomes a line point.
void ClearCutCurveStart(PointParmList& working) {
  POSITION last = nullptr;
  for (POSITION pos = working.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    if (working.GetNext(pos).anchor != nullptr) last = at;
  }
  if (last == nullptr || last == working.GetTailPosition()) return;
  tagPointParm& anchor = working.GetAt(last);
  if (anchor.kind == kPointBezier || anchor.kind == kPointBezierInRun) anchor.kind = kPointLine;
}

bool ShortenOutline(DesignPointList& controlPoints, End end, double length) {
  PointParmList working;
  BuildAnchoredWorkingList(controlPoints, working);
  if (!ShortenWorkingList(working, end, length)) return false;
  RestoreUntouchedStretches(working, controlPoints);
  ClearCutCurveStart(working);
  controlPoints.RemoveAll();
  for (const tagPointParm& e : working) controlPoints.AddTail(PointOf(e));
  return true;
}

bool LengthenOutline(tagDocEditState& state, const DesignPointList& controlPoints, CDrawObject& object, End end,
                     double length) {
  if (controlPoints.GetCount() < 2) return false;
  const bool atEnd = end == End::Finish;
  POSITION endPos = atEnd ? controlPoints.GetTailPosition() : controlPoints.GetHeadPosition();
  POSITION neighbourPos = endPos;
  if (atEnd) controlPoints.GetPrev(neighbourPos); else controlPoints.GetNext(neighbourPos);
  const tagsu_dPOINT& neighbour = controlPoints.GetAt(neighbourPos);

  state.m_ptEditPoint = controlPoints.GetAt(endPos);
  const double reach = PointDistance(state.m_ptEditPoint, neighbour) / kUnitsPerLength;
  PlaceDPointAtLength(neighbour, state.m_ptEditPoint, reach + length);
  state.m_nEditPointIndex = atEnd ? INT(controlPoints.GetCount() - 1) : 0;

  switch (ObjectType(object.GetObjType())) {
    case ObjectType::Polyline:
    case ObjectType::Adjust: MovePolylineControlPoint(object, state, 1); break;
    case ObjectType::Manual: MoveManualLineControlPoint(object, state, 1); break;
    case ObjectType::CentreLine: MoveMiddleLineControlPoint(object, state, 1); break;
    default: break;
  }
  return true;
}

bool ChangeEnd(tagDocEditState& state, DesignPointList& controlPoints, CDrawObject& object, End end,
               double length) {
  if (std::fabs(length) <= kNoChange) return false;
  if (length < 0) return ShortenOutline(controlPoints, end, -length);
  return LengthenOutline(state, controlPoints, object, end, length);
}

}  // namespace

void PlaceDPointAtLength(const tagsu_dPOINT& fixed, tagsu_dPOINT& moved, double length) {
  PlaceDPointAtDistance(fixed, moved, float(length) * float(kUnitsPerLength));
}

int ChangeOutlineLength(tagDocEditState& state, DesignPointList& controlPoints, CDrawObject& object,
                        double startLength, double endLength) {
  const bool endChanged = ChangeEnd(state, controlPoints, object, End::Finish, endLength);
  const bool startChanged = ChangeEnd(state, controlPoints, object, End::Start, startLength);
  return endChanged || startChanged ? 1 : 0;
}

}  // namespace kuv
