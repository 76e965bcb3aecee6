#include "kuv/model/objectbase/outline_snapping.h"

#include <cmath>
#include <span>
#include <vector>

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_proximity.h"
#include "kuv/geometry/paths/piece_points.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/object_codes.h"

namespace kuv {
namespace {

constexpr double kObjectSearchStart = 30000.0;  // farther than any pair worth snapping to
constexpr double kOutlineSearchStart = 2000.0;
constexpr double kNodeSearchStart = 70000.0;  // the canvas extent
constexpr double kTouchingDistance = 1.0;
constexpr double kBezierPointStep = 1.0;

using PointVector = std::vector<tagsu_dPOINT>;

tagsu_dPOINT PlainPoint(const tagsu_dPOINT& p) { return tagsu_dPOINT{p.x, p.y}; }

// The flattened run of a range of the input list; its points have kind 0 but the last, which has kind 1.
void AppendRun(PointVector& runs, const DesignPointList& input, POSITION first, POSITION last, BYTE closed) {
  if (input.IsEmpty() || first == nullptr || last == nullptr) return;
  DesignPointList run;
  AppendFlattenedRange(run, input, first, last, closed);
  runs.insert(runs.end(), run.begin(), run.end());
}

void AppendWholeInput(CDrawObject& object, PointVector& runs) {
  const DesignPointList* input = object.GetInputList();
  if (input == nullptr || input->IsEmpty()) return;
  AppendRun(runs, *input, input->GetHeadPosition(), input->GetTailPosition(), object.IsClosed() ? 1 : 0);
}

// The outline runs of the second list (groups of kind 0 and 1); false when the object keeps no such list.
bool AppendSecondListRuns(CDrawObject& object, PointVector& runs) {
  const GroupIndexList* groups = object.GetSecondList();
  const DesignPointList* input = object.GetInputList();
  if (groups == nullptr || groups->IsEmpty() || input == nullptr) return false;
  for (const tagGROUP_INDEX& group : *groups) {
    if (GroupKindOf(group) < 2) AppendRun(runs, *input, group.first, group.last, GroupLowByte(group) == 1 ? 1 : 0);
  }
  return true;
}

PointVector OutlineRuns(CDrawObject& object) {
  PointVector runs;
  switch (ObjectType(object.GetObjType())) {
    case ObjectType::Combined:
      if (DrawObjectPtrList* parts = object.GetPartList()) {
        for (CDrawObject* part : *parts) {
          if (part != nullptr && !AppendSecondListRuns(*part, runs)) AppendWholeInput(*part, runs);
        }
      }
      break;
    case ObjectType::Manual: break;
    case ObjectType::Branch:
    case ObjectType::OppositeEdge:
    case ObjectType::DoubleEdge:
    case ObjectType::CompoundFill:
    case ObjectType::Inlay: AppendSecondListRuns(object, runs); break;
    default: AppendWholeInput(object, runs); break;
  }
  return runs;
}

// A run point of kind 0 starts a segment to the next point of its run.
bool StartsSegment(const PointVector& runs, size_t i) { return runs[i].kind == 0 && i + 1 < runs.size(); }

// Splits the outline into pieces: kind 0 a straight piece to the next point (to the head from the last point of a
// closed outline), any other kind a curved piece of `curvedCount` points, the missing last ones taken from the head.
SnapObjectList SplitIntoPieces(const DesignPointList& outline, BYTE closed, size_t curvedCount, INT curvedType) {
  SnapObjectList pieces;
  const PointVector points(outline.begin(), outline.end());
  const size_t n = points.size();
  size_t i = 0;
  while (i < n) {
    SNAP_OBJECT piece;
    if (points[i].kind == 0) {
      if (i + 1 < n || (closed && n > 1)) {
        piece.pieceType = kSnapStraight;
        piece.points[0] = points[i];
        piece.points[1] = points[(i + 1) % n];
        pieces.AddTail(piece);
      }
      ++i;
      continue;
    }
    piece.pieceType = curvedType;
    for (size_t k = 0; k < curvedCount; ++k) piece.points[k] = points[(i + k) % n];
    pieces.AddTail(piece);
    i += curvedCount - 1;  // the piece's end starts the next one
  }
  return pieces;
}

void NearestOnPieces(tagsu_dPOINT& nearest, SnapObjectList& pieces, const tagsu_dPOINT& query) {
  double best = kOutlineSearchStart;
  const SNAP_OBJECT* chosen = nullptr;
  for (SNAP_OBJECT& piece : pieces) {
    piece.distance = PieceDistance(piece.nearest, query, piece);
    if (piece.distance < best) {
      best = piece.distance;
      chosen = &piece;
    }
  }
  nearest = PlainPoint(chosen != nullptr ? chosen->nearest : query);
}

// Nodes that snapping may pick: neither selected nor Bezier control points.
bool IsSnapNode(const tagsu_dPOINT& node) { return node.mark != 1 && node.kind != kPointBezierControl; }

}  // namespace

bool NearestPointsBetweenObjects(CDrawObject& a, CDrawObject& b, tagsu_dPOINT& onA, tagsu_dPOINT& onB) {
  const PointVector runsA = OutlineRuns(a);
  if (runsA.empty()) return false;
  const PointVector runsB = OutlineRuns(b);
  if (runsB.empty()) return false;
  double best = kObjectSearchStart;
  bool found = false;
  for (size_t i = 0; i < runsA.size(); ++i) {
    const bool segmentA = StartsSegment(runsA, i);
    for (size_t j = 0; j < runsB.size(); ++j) {
      const bool segmentB = StartsSegment(runsB, j);
      tagsu_dPOINT pa = runsA[i], pb = runsB[j];
      double d = 0;
      if (segmentA && segmentB) {
        d = SegmentClosestPoints(runsA[i], runsA[i + 1], runsB[j], runsB[j + 1], pa, pb);
      } else if (segmentA) {
        d = PointToSegmentDistance(runsB[j], runsA[i], runsA[i + 1], pa);
      } else if (segmentB) {
        d = PointToSegmentDistance(runsA[i], runsB[j], runsB[j + 1], pb);
      } else {
        d = PointDistance(pa, pb);
      }
      if (d < best) {
        best = d;
        onA = pa;
        onB = pb;
        found = true;
        if (best < kTouchingDistance) return true;
      }
    }
  }
  return found;
}

void NearestOutlinePointOfObject(CDrawObject& object, const tagsu_dPOINT& query, tagsu_dPOINT& nearest,
                                 double& distance) {
  const PointVector runs = OutlineRuns(object);
  distance = kObjectSearchStart;
  for (size_t i = 0; i < runs.size(); ++i) {
    tagsu_dPOINT candidate = runs[i];
    const double d = StartsSegment(runs, i) ? PointToSegmentDistance(query, runs[i], runs[i + 1], candidate)
                                            : PointDistance(query, runs[i]);
    if (d < distance) {
      distance = d;
      nearest = candidate;
    }
  }
}

void NearestPointOnOutline(tagsu_dPOINT& nearest, const DesignPointList& outline, BYTE closed,
                           const tagsu_dPOINT& query) {
  SnapObjectList pieces = SplitIntoPieces(outline, closed, 4, kSnapBezier);
  NearestOnPieces(nearest, pieces, query);
}

void NearestPointOnArcOutline(tagsu_dPOINT& nearest, const DesignPointList& outline, BYTE closed,
                              const tagsu_dPOINT& query) {
  SnapObjectList pieces = SplitIntoPieces(outline, closed, 3, kSnapArc);
  NearestOnPieces(nearest, pieces, query);
}

double PieceDistance(tagsu_dPOINT& nearest, const tagsu_dPOINT& query, const SNAP_OBJECT& piece) {
  DesignPointList points;
  switch (piece.pieceType) {
    case kSnapBezier:
      PieceToPoints(points, std::span<const tagsu_dPOINT, 4>(piece.points, 4), kBezierPointStep);
      break;
    case kSnapArc: ArcPieceToPoints(piece.points[0], piece.points[1], piece.points[2], points); break;
    default: {
      const double d = PointToSegmentDistance(query, piece.points[0], piece.points[1], nearest);
      nearest = PlainPoint(nearest);
      return d;
    }
  }
  return NearestPointOnPolyline(nearest, points, 0, query);
}

double NearestOutlineNode(const DesignPointList& outline, const tagsu_dPOINT& query, tagsu_dPOINT& nearest) {
  double best = kNodeSearchStart;
  nearest = tagsu_dPOINT();
  for (const tagsu_dPOINT& node : outline) {
    if (!IsSnapNode(node)) continue;
    const double d = PointDistance(query, node);
    if (d < best) {
      best = d;
      nearest = node;
    }
  }
  return best;
}

double NearestOutlineNodeX(const DesignPointList& outline, double& nearestX, const tagsu_dPOINT& query) {
  double best = kNodeSearchStart;
  nearestX = 0;
  for (const tagsu_dPOINT& node : outline) {
    if (!IsSnapNode(node)) continue;
    const double d = std::fabs(node.x - query.x);
    if (d < best) {
      best = d;
      nearestX = node.x;
    }
  }
  return best;
}

}  // namespace kuv
