#include "kuv/geometry/shaping/contour_clipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "kuv/geometry/curves/bezier_arc_helpers.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/shaping/segment_polygon.h"
#include "kuv/geometry/points/segment_tests.h"

namespace kuv {

namespace {

constexpr double kCoincident = 1e-6;
// Curves are searched along their control polygon refined to pieces of this length.
constexpr double kRefineLength = 1.0;
// How close a curve sample must come to a crossing found on the refined polygon.
constexpr double kParameterReach = 1.0;

using Piece = std::array<tagsu_dPOINT, 4>;

template <XYRecord A, XYRecord B>
bool Coincide(const A& a, const B& b) {
  return std::hypot(a.x - b.x, a.y - b.y) <= kCoincident;
}

// The crossings of one piece. The storage only grows, so a piece may cross the polygon any number of times.
struct PieceCrossings {
  std::vector<tagxypoint> points;
  std::vector<int> edges;
  int count = 0;

  void MakeRoom(int edgeCount) {
    const std::size_t needed = std::size_t(count) + std::size_t(edgeCount);
    if (points.size() < needed) {
      points.resize(needed);
      edges.resize(needed);
    }
  }
};

// The split at t as seven points; the ends of the parameter range, which the sampling may give, split off an
// empty piece instead of failing.
std::array<tagsu_dPOINT, 7> SplitAt(const Piece& piece, double t) {
  if (t >= 1) return {piece[0], piece[1], piece[2], piece[3], piece[3], piece[3], piece[3]};
  if (t <= 0) return {piece[0], piece[0], piece[0], piece[0], piece[1], piece[2], piece[3]};
  std::array<tagsu_dPOINT, 7> out{};
  SplitBezierToSevenPoints(out, piece, t);
  return out;
}

std::array<tagxypoint, 4> Packed(const Piece& piece) {
  std::array<tagxypoint, 4> packed;
  for (int i = 0; i < 4; ++i) packed[i] = {piece[i].x, piece[i].y};
  return packed;
}

class ContourClipper {
 public:
  ContourClipper(tagxypoint* polygon, int n, DesignPointList& result, const DesignPointList& contour,
                 POSITION first, POSITION last, int mode)
      : polygon_(polygon), n_(n), result_(result), contour_(contour), first_(first), last_(last), mode_(mode) {}

  int Run() {
    if (first_ == nullptr) return -1;
    for (POSITION pos = first_; pos != nullptr;) {
      const POSITION at = pos;
      const tagsu_dPOINT& point = contour_.GetNext(pos);
      if (point.kind == kPointLine) {
        StraightPiece(point, contour_.GetAt(After(at)));
      } else if (point.kind == kPointBezier || point.kind == kPointBezierInRun) {
        BezierPiece(at);
      }
      if (at == last_) break;
    }
    return found_ ? 0 : -1;
  }

 private:
  // The contour is closed: the last point runs on to the first.
  POSITION After(POSITION pos) const {
    if (pos == last_) return first_;
    contour_.GetNext(pos);
    return pos != nullptr ? pos : first_;
  }

  bool Keeps(bool inside) const {
    if (mode_ == kClipKeepOutside) return !inside;
    if (mode_ == kClipKeepInside) return inside;
    return true;
  }

  bool IsInside(const tagsu_dPOINT& p) const { return IsPointInPolygon(polygon_, n_, p.x, p.y) >= 0; }

  void AppendContourPoint(const tagsu_dPOINT& p) {
    tagsu_dPOINT copy = p;
    copy.mark = kClipMarkContour;
    result_.AddTail(copy);
  }

  template <XYRecord P>
  void AppendCreated(const P& at, BYTE mark, BYTE kind) {
    tagsu_dPOINT p;
    p.x = at.x;
    p.y = at.y;
    p.mark = mark;
    p.kind = kind;
    result_.AddTail(p);
  }

  // Adds the crossings of one segment. A crossing at the segment's end is left to the segment that starts there,
  // so a crossing at a vertex is recorded once.
  void SearchSegment(const tagsu_dPOINT& from, const tagsu_dPOINT& to) {
    const int before = crossings_.count;
    crossings_.MakeRoom(n_);
    const int answer = ClassifySegmentInPolygon(n_, polygon_, crossings_.points.data(), crossings_.edges.data(),
                                                crossings_.count, from.x, from.y, to.x, to.y);
    // A crossing, or a piece outside: either way the contour does not lie wholly inside.
    if (answer != 1) found_ = true;
    if (crossings_.count > before && Coincide(crossings_.points[crossings_.count - 1], to)) --crossings_.count;
  }

  void StraightPiece(const tagsu_dPOINT& p, const tagsu_dPOINT& q) {
    crossings_.count = 0;
    SearchSegment(p, q);
    if (Keeps(IsInside(p))) {
      AppendContourPoint(p);
      if (mode_ != kClipWholeContour) inside_ = true;
    }
    // Nearest first from p; the edge indices are not read after the search, so only the points are ordered.
    const auto begin = crossings_.points.begin();
    std::stable_sort(begin, begin + crossings_.count, [&p](const tagxypoint& a, const tagxypoint& b) {
      return std::hypot(a.x - p.x, a.y - p.y) < std::hypot(b.x - p.x, b.y - p.y);
    });
    for (int i = 0; i < crossings_.count; ++i) {
      AppendCreated(crossings_.points[i], inside_ ? kClipMarkEnd : kClipMarkStart, kPointLine);
      inside_ = !inside_;
    }
  }

  void BezierPiece(POSITION at) {
    const POSITION c1 = After(at);
    const POSITION c2 = After(c1);
    const Piece piece = {contour_.GetAt(at), contour_.GetAt(c1), contour_.GetAt(c2), contour_.GetAt(After(c2))};

    refined_.RemoveAll();
    if (!SubdivideBezierPath(piece.data(), refined_, 4, kRefineLength)) {
      for (const tagsu_dPOINT& p : piece) refined_.AddTail(p);
    }
    crossings_.count = 0;
    POSITION pos = refined_.GetHeadPosition();
    const tagsu_dPOINT* previous = &refined_.GetNext(pos);
    while (pos != nullptr) {
      const tagsu_dPOINT* current = &refined_.GetNext(pos);
      if (!Coincide(*previous, *current)) SearchSegment(*previous, *current);
      previous = current;
    }

    const bool kept = Keeps(IsInside(piece[0]));
    if (crossings_.count == 0) {
      if (kept) {
        AppendContourPoint(piece[0]);
        result_.AddTail(piece[1]);
        result_.AddTail(piece[2]);
      }
      return;
    }
    if (mode_ == kClipWholeContour) {
      AppendContourPoint(piece[0]);
    } else if (kept) {
      AppendContourPoint(piece[0]);
      inside_ = true;
    }
    SplitAtCrossings(piece);
  }

  // Appends the crossings of a curve in curve order, each with the control points of the kept part before it.
  void SplitAtCrossings(const Piece& piece) {
    const bool whole = mode_ == kClipWholeContour;
    Piece remaining = piece;
    double t = -1;
    for (int i = 0; i < crossings_.count; ++i) {
      const tagxypoint& crossing = crossings_.points[i];
      double found = 0;
      if (FindBezierParameter(Packed(remaining), crossing, kParameterReach, &found)) {
        t = found;
      } else if (t < 0) {
        t = NearestParameter(remaining, crossing);
      }  // otherwise the parameter of the previous crossing serves again
      const std::array<tagsu_dPOINT, 7> split = SplitAt(remaining, t);
      if (whole || inside_) {
        AppendCreated(split[1], kClipMarkEnd, kPointBezierControl);
        AppendCreated(split[2], kClipMarkEnd, kPointBezierControl);
      }
      AppendCreated(crossing, kClipMarkEnd, kPointBezier);
      inside_ = !inside_;
      remaining = {split[3], split[4], split[5], split[6]};
    }
    if (whole || inside_) {
      AppendCreated(remaining[1], kClipMarkEnd, kPointBezierControl);
      AppendCreated(remaining[2], kClipMarkEnd, kPointBezierControl);
    }
  }

  static double NearestParameter(const Piece& piece, const tagxypoint& target) {
    tagsu_dPOINT point;
    point.x = target.x;
    point.y = target.y;
    double best = 1e100;
    double parameter = 0.5;
    NearestPointOnBezier(piece, point, 1, best, parameter);
    return parameter;
  }

  tagxypoint* polygon_;
  int n_;
  DesignPointList& result_;
  const DesignPointList& contour_;
  POSITION first_;
  POSITION last_;
  int mode_;

  bool found_ = false;
  bool inside_ = false;
  PieceCrossings crossings_;
  DesignPointList refined_;
};

}  // namespace

int ClipContourByPolygon(tagxypoint* polygon, int n, DesignPointList& result, const DesignPointList& contour,
                         POSITION first, POSITION last, int mode) {
  return ContourClipper(polygon, n, result, contour, first, last, mode).Run();
}

}  // namespace kuv
