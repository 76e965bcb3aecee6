#include "kuv/geometry/columns/direction_line_matching.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kuv/geometry/columns/rail_curve_flattening.h"
#include "kuv/geometry/columns/rail_pairing.h"
#include "kuv/geometry/columns/satin_walker.h"

namespace kuv {

using railgeom::DesignPointVector;
using railgeom::tagPathPiece;
using railgeom::tagRailPair;

namespace {

// The satin column flattens its curves this finely.
constexpr double kColumnFlatness = 0.0001;
// Stretches pair their rails with this density factor.
constexpr double kStretchDensity = 5.0;
// Distance an anchor search starts from: farther ends land on the search's first point.
constexpr double kAnchorSearchStart = 30000.0;

// The rail as one dense polyline: repeated points dropped, curve pieces flattened, straight pieces as they are.
// Empty when the rail yields no piece.
DesignPointVector RailPolyline(const DesignPointList& rail) {
  DesignPointVector points;
  railgeom::AppendListToPointVector(rail, points);
  railgeom::RemoveRepeatedPoints(points);
  std::vector<tagPathPiece> pieces;
  railgeom::SplitPointVectorIntoPieces(points, pieces);
  DesignPointVector polyline;
  if (pieces.empty()) return polyline;
  // A curve piece becomes its polyline: four-point groups in turn, a three-point arc piece as its arc.
  for (tagPathPiece& piece : pieces) {
    if (piece.kind != railgeom::kPieceStraight) FlattenCurvePiece(piece, kColumnFlatness);
  }
  railgeom::DensifyPieces(pieces, polyline);
  return polyline;
}

// For each end in order, the index of the rail point nearest to it (by |dx| + |dy|), searched from the previous
// anchor on, so the anchors never go back. A point must be strictly nearer to replace an earlier one.
std::vector<int> FindAnchors(const DesignPointVector& rail, const DesignPointVector& ends) {
  std::vector<int> anchors;
  anchors.reserve(ends.size());
  int from = 0;
  for (const tagsu_dPOINT& end : ends) {
    double best = kAnchorSearchStart;
    int index = from;
    for (int i = from; i < int(rail.size()); ++i) {
      const double d = std::fabs(rail[std::size_t(i)].x - end.x) + std::fabs(rail[std::size_t(i)].y - end.y);
      if (d < best) {
        best = d;
        index = i;
      }
    }
    anchors.push_back(index);
    from = index;
  }
  return anchors;
}

// Cuts the rail in front of each anchor point in turn. A repeated anchor is never reached, and neither is any
// anchor after it, so the cutting stops there.
std::vector<DesignPointVector> CutAtAnchors(const DesignPointVector& rail, const std::vector<int>& anchors) {
  std::vector<DesignPointVector> stretches(1);
  std::size_t next = 0;
  for (std::size_t i = 0; i < rail.size(); ++i) {
    if (next < anchors.size() && int(i) == anchors[next]) {
      stretches.emplace_back();
      ++next;
    }
    stretches.back().push_back(rail[i]);
  }
  return stretches;
}

DesignPointVector Tail(const DesignPointVector& points, std::size_t from) {
  return DesignPointVector(points.begin() + std::ptrdiff_t(from), points.end());
}

DesignPointVector Head(const DesignPointVector& points, std::size_t count) {
  return DesignPointVector(points.begin(), points.begin() + std::ptrdiff_t(count));
}

void CopyCoordinates(DesignPointList& source, DesignPointList& destination) {
  auto to = destination.begin();
  for (auto from = source.begin(); from != source.end() && to != destination.end(); ++from, ++to) {
    to->x = from->x;
    to->y = from->y;
  }
  source.RemoveAll();
}

}  // namespace

void GenerateSatinByDirectionLines(BYTE thin, const GroupIndexList& guides, const DesignPointList& rail1,
                                   const DesignPointList& rail2, DesignPointList& out1, DesignPointList& out2,
                                   double stitchLength) {
  DesignPointVector ends1;
  DesignPointVector ends2;
  for (const tagGROUP_INDEX& guide : guides) {
    if (GroupKindOf(guide) != kGroupConnection || !guide.attached) continue;
    const auto* line = static_cast<const tagDirection_Info*>(guide.attached);
    ends1.push_back(line->firstPoint);
    ends2.push_back(line->secondPoint);
  }
  MatchRailsByDirectionLines(thin, ends1, ends2, rail1, rail2, out1, out2, stitchLength);
}

void MatchRailsByDirectionLines(BYTE thin, DesignPointVector& ends1, DesignPointVector& ends2,
                                const DesignPointList& rail1, const DesignPointList& rail2, DesignPointList& out1,
                                DesignPointList& out2, double stitchLength) {
  out1.RemoveAll();
  out2.RemoveAll();
  railgeom::RemoveRepeatedRailPoints(ends1, stitchLength, ends2);

  const DesignPointVector polyline1 = RailPolyline(rail1);
  if (polyline1.empty()) return;
  const DesignPointVector polyline2 = RailPolyline(rail2);
  if (polyline2.empty()) return;

  std::vector<DesignPointVector> stretches1 = CutAtAnchors(polyline1, FindAnchors(polyline1, ends1));
  std::vector<DesignPointVector> stretches2 = CutAtAnchors(polyline2, FindAnchors(polyline2, ends2));
  if (stretches1.size() != stretches2.size() || stretches1.front().empty() || stretches2.front().empty()) return;

  DesignPointVector outA{stretches1.front().front()};
  DesignPointVector outB{stretches2.front().front()};
  for (std::size_t k = 0; k < stretches1.size(); ++k) {
    MatchRailStretch(stretches1[k], stretches2[k], stitchLength, outA, outB);
  }
  if (thin) railgeom::RelieveTightTurns(stitchLength, outA, outB);
  railgeom::AppendPointVectorToList(out1, outA);
  railgeom::AppendPointVectorToList(out2, outB);
}

void MatchRailStretch(DesignPointVector& railA, DesignPointVector& railB, double stitchLength,
                      DesignPointVector& outA, DesignPointVector& outB) {
  if (railA.empty() && railB.empty()) return;
  const BYTE state = 0;  // one state for every part of the stretch
  std::vector<tagRailPair> rungs;
  int split = 0;
  while (FindRungTurnSplit(railA, railB, stitchLength, rungs, split)) {
    const std::size_t cutA = std::size_t(std::clamp(rungs[std::size_t(split)].firstIndex, 0, int(railA.size())));
    const std::size_t cutB = std::size_t(std::clamp(rungs[std::size_t(split)].secondIndex, 0, int(railB.size())));
    // A cut at the stretch's start would find itself again.
    if (cutA == 0) break;
    DesignPointVector headA = Head(railA, cutA);
    DesignPointVector headB = Head(railB, cutB);
    if (headA.size() >= 2) {
      railgeom::PairRailsForSatin(state, kStretchDensity, headA, headB, stitchLength, outA, outB);
    }
    railA = Tail(railA, cutA);
    railB = Tail(railB, cutB);
  }
  if (railA.size() >= 2) railgeom::PairRailsForSatin(state, kStretchDensity, railA, railB, stitchLength, outA, outB);
  railA.clear();
  railB.clear();
}

bool FindRungTurnSplit(const DesignPointVector& railA, const DesignPointVector& railB, double stitchLength,
                       std::vector<tagRailPair>& rungs, int& split) {
  rungs.clear();
  railgeom::PairRailDivisions(railA, railB, stitchLength, rungs);
  std::vector<double> turns;
  railgeom::GetPairAngleSteps(rungs, turns);
  int index = 0;
  railgeom::FindTurnLimitIndex(index, turns);
  split = index;
  return index > 0 && std::size_t(index) < rungs.size();
}

void TakePointCoordinates(DesignPointList& source, DesignPointList& destination) {
  CopyCoordinates(source, destination);
}

void TakePointCoordinatePairs(DesignPointList& destination1, DesignPointList& source1, DesignPointList& destination2,
                              DesignPointList& source2) {
  CopyCoordinates(source1, destination1);
  CopyCoordinates(source2, destination2);
}

}  // namespace kuv
