#include "kuv/geometry/shaping/knife_cut.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "kuv/geometry/offsets/arc_expansion.h"
#include "kuv/geometry/curves/bezier_arc_helpers.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/segment_tests.h"

namespace kuv {

namespace {

// A cut point closer than this to a Bezier end is taken at that end; a chord must be at least this long.
constexpr double kNear = 3.0;
// How far from the curve FindBezierParameter may find a cut point.
constexpr double kOnCurve = 1.0;

bool Coincide(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return std::fabs(a.x - b.x) < kPlanarEpsilon && std::fabs(a.y - b.y) < kPlanarEpsilon;
}
bool Near(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return GetDistance(a.x, a.y, b.x, b.y) < kNear; }
bool OnSegment(const tagsu_dPOINT& c, const tagsu_dPOINT& p, const tagsu_dPOINT& q) {
  return IsPointOnSegment(p.x, p.y, q.x, q.y, c.x, c.y) != 0;
}

tagsu_dPOINT WithKind(tagsu_dPOINT p, BYTE kind) {
  p.kind = kind;
  return p;
}

// A cut point as a vertex of a result outline: the chord follows it.
tagsu_dPOINT CutVertex(const tagsu_dPOINT& c) {
  tagsu_dPOINT p;
  p.x = c.x;
  p.y = c.y;
  return p;
}

using Piece = std::array<tagsu_dPOINT, 4>;

bool FindOnCurve(const Piece& piece, const tagsu_dPOINT& c, double& t) {
  const std::array<tagxypoint, 4> xy = {tagxypoint{piece[0].x, piece[0].y}, tagxypoint{piece[1].x, piece[1].y},
                                        tagxypoint{piece[2].x, piece[2].y}, tagxypoint{piece[3].x, piece[3].y}};
  return FindBezierParameter(xy, tagxypoint{c.x, c.y}, kOnCurve, &t) != 0;
}

// The seven points of the piece split at t. The parameter search may answer t = 1, which splits nothing: the first
// part is then the whole piece.
std::array<tagsu_dPOINT, 7> SplitAt(const Piece& q, double t) {
  std::array<tagsu_dPOINT, 7> s =
      t >= 1 ? std::array<tagsu_dPOINT, 7>{q[0], q[1], q[2], q[3], q[3], q[3], q[3]}
             : std::array<tagsu_dPOINT, 7>{q[0], q[0], q[0], q[0], q[1], q[2], q[3]};
  SplitBezierToSevenPoints(s, q, t);
  return s;
}

Piece HalfOf(const std::array<tagsu_dPOINT, 7>& s, int first) { return {s[first], s[first + 1], s[first + 2], s[first + 3]}; }

// The two result outlines being built: the current one receives the outline as it is walked, and a cut swaps them.
struct TwoPieces {
  DesignPointList k;
  DesignPointList l;
  bool swapped = false;

  DesignPointList& Current() { return swapped ? l : k; }
  DesignPointList& Other() { return swapped ? k : l; }
  void Swap() { swapped = !swapped; }
};

// The outline's points in order; the point after the last is the first.
struct Outline {
  const DesignPointList& path;
  std::vector<POSITION> at;

  std::size_t Size() const { return at.size(); }
  const tagsu_dPOINT& operator[](std::size_t i) const { return path.GetAt(at[i % at.size()]); }
};

// Both cut points on one Bezier piece: the flag stays, the part between them goes to L.
void CutCurveTwice(TwoPieces& two, const Piece& q, const tagsu_dPOINT& c1, double t1, const tagsu_dPOINT& c2,
                   double t2) {
  const tagsu_dPOINT &p = q[0], &e = q[3];
  const bool nearP1 = Near(c1, p), nearP2 = Near(c2, p), nearE1 = Near(c1, e), nearE2 = Near(c2, e);
  if ((nearP1 && nearE2) || (nearP2 && nearE1)) {
    two.k.AddTail(WithKind(p, kPointLine));
    two.l.AddTail(WithKind(p, kPointBezier));
    two.l.AddTail(q[1]);
    two.l.AddTail(q[2]);
    two.l.AddTail(WithKind(e, kPointLine));
    return;
  }
  if ((nearP1 && !nearE2) || (nearP2 && !nearE1)) {
    const auto s = SplitAt(q, nearP1 ? t2 : t1);
    two.l.AddTail(WithKind(s[0], kPointBezier));
    two.l.AddTail(s[1]);
    two.l.AddTail(s[2]);
    two.l.AddTail(WithKind(s[3], kPointLine));
    two.k.AddTail(WithKind(s[0], kPointLine));
    two.k.AddTail(WithKind(s[3], kPointBezier));
    two.k.AddTail(s[4]);
    two.k.AddTail(s[5]);
    return;
  }
  if ((nearE1 && !nearP2) || (nearE2 && !nearP1)) {
    const auto s = SplitAt(q, nearE1 ? t2 : t1);
    two.k.AddTail(WithKind(s[0], p.kind));
    two.k.AddTail(s[1]);
    two.k.AddTail(s[2]);
    two.k.AddTail(WithKind(s[3], kPointLine));
    two.l.AddTail(WithKind(s[3], kPointBezier));
    two.l.AddTail(s[4]);
    two.l.AddTail(s[5]);
    two.l.AddTail(WithKind(s[6], kPointLine));
    return;
  }
  const auto s = SplitAt(q, t1);  // (P ... X1) and (X1 ... E)
  const Piece before = HalfOf(s, 0), after = HalfOf(s, 3);
  double t = 0;
  if (FindOnCurve(before, c2, t)) {
    const auto b = SplitAt(before, t);  // (P ... X2) and (X2 ... X1)
    two.l.AddTail(WithKind(b[3], kPointBezier));
    two.l.AddTail(b[4]);
    two.l.AddTail(b[5]);
    two.l.AddTail(WithKind(s[3], kPointLine));
    two.k.AddTail(WithKind(p, kPointBezier));
    two.k.AddTail(b[1]);
    two.k.AddTail(b[2]);
    two.k.AddTail(WithKind(b[3], kPointLine));
    two.k.AddTail(WithKind(s[3], kPointBezier));
    two.k.AddTail(s[4]);
    two.k.AddTail(s[5]);
  } else if (FindOnCurve(after, c2, t)) {
    const auto a = SplitAt(after, t);  // (X1 ... X2) and (X2 ... E)
    two.l.AddTail(WithKind(s[3], kPointBezier));
    two.l.AddTail(a[1]);
    two.l.AddTail(a[2]);
    two.l.AddTail(WithKind(a[3], kPointLine));
    two.k.AddTail(WithKind(p, p.kind));
    two.k.AddTail(s[1]);
    two.k.AddTail(s[2]);
    two.k.AddTail(WithKind(s[3], kPointLine));
    two.k.AddTail(WithKind(a[3], kPointBezier));
    two.k.AddTail(a[4]);
    two.k.AddTail(a[5]);
  }
}

// Whether the cut point lies on the piece that starts at outline point `i`.
bool IsOnPieceAt(const Outline& outline, std::size_t i, const tagsu_dPOINT& c) {
  const tagsu_dPOINT& start = outline[i];
  if (start.kind == kPointBezier || start.kind == kPointBezierInRun) {
    if (i % outline.Size() + 2 >= outline.Size()) return false;  // its control points run out
    const Piece q = {start, outline[i + 1], outline[i + 2], outline[i + 3]};
    double t = 0;
    return FindOnCurve(q, c, t);
  }
  return OnSegment(c, start, outline[i + 1]);
}

}  // namespace

int SplitClosedContourByChord(DesignPointList& path, const GroupIndexList& groups, DesignPointList& result,
                              GroupIndexList& resultGroups) {
  if (path.GetCount() < 2) return -1;
  {
    POSITION at = path.GetTailPosition();
    const tagsu_dPOINT c2 = path.GetPrev(at);
    const tagsu_dPOINT c1 = path.GetAt(at);
    if (GetDistance(c1.x, c1.y, c2.x, c2.y) < kNear) return -1;
  }
  ExpandArcAndEllipsePoints(path, groups);

  POSITION at = path.GetTailPosition();
  const tagsu_dPOINT c2 = path.GetPrev(at);
  const POSITION c1At = at;
  const tagsu_dPOINT c1 = path.GetAt(c1At);
  Outline outline{path, {}};
  for (POSITION walk = path.GetHeadPosition(); walk != nullptr && walk != c1At;) {
    outline.at.push_back(walk);
    path.GetNext(walk);
  }
  const std::size_t n = outline.Size();
  if (n == 0) return -1;

  TwoPieces two;
  for (std::size_t i = 0; i < n;) {
    const tagsu_dPOINT& p = outline[i];
    if (p.kind == kPointLine) {
      const tagsu_dPOINT& q = outline[i + 1];
      const bool on1 = OnSegment(c1, p, q), on2 = OnSegment(c2, p, q);
      if (on1 && on2) return -1;
      const tagsu_dPOINT* x = nullptr;
      if (on1 && !Coincide(c1, q)) {
        x = &c1;
      } else if (on2 && !Coincide(c2, q)) {
        x = &c2;
      }
      if (x == nullptr) {
        two.Current().AddTail(p);
      } else if (Coincide(*x, p)) {
        two.k.AddTail(CutVertex(*x));
        two.l.AddTail(CutVertex(*x));
        two.Swap();
      } else {
        two.Other().AddTail(CutVertex(*x));
        two.Current().AddTail(p);
        two.Current().AddTail(CutVertex(*x));
        two.Swap();
      }
      ++i;
      continue;
    }
    if (p.kind != kPointBezier && p.kind != kPointBezierInRun) {
      ++i;
      continue;
    }
    if (i + 2 >= n) break;  // the control points run out
    const Piece q = {p, outline[i + 1], outline[i + 2], outline[i + 3]};
    const tagsu_dPOINT& e = q[3];
    double t1 = 0, t2 = 0;
    const bool found1 = FindOnCurve(q, c1, t1);
    const bool found2 = FindOnCurve(q, c2, t2);
    bool cut = false;
    if (found1 && found2) {
      CutCurveTwice(two, q, c1, t1, c2, t2);
      cut = true;
    } else if (found1 || found2) {
      const tagsu_dPOINT& x = found1 ? c1 : c2;
      const tagsu_dPOINT& other = found1 ? c2 : c1;
      const double t = found1 ? t1 : t2;
      if (!Near(x, e) && Near(x, p)) {
        two.Current().AddTail(WithKind(p, kPointLine));
        two.Other().AddTail(WithKind(p, kPointBezier));
        two.Other().AddTail(q[1]);
        two.Other().AddTail(q[2]);
        two.Swap();
        cut = true;
      } else if (!Near(x, p) && !Near(x, e)) {
        const auto s = SplitAt(q, t);
        DesignPointList& current = two.Current();
        current.AddTail(WithKind(s[0], p.kind));
        current.AddTail(s[1]);
        current.AddTail(s[2]);
        current.AddTail(WithKind(s[3], kPointLine));
        DesignPointList& rest = two.Other();
        rest.AddTail(WithKind(s[3], kPointBezier));
        rest.AddTail(s[4]);
        rest.AddTail(s[5]);
        two.Swap();
        cut = true;
      } else if (!IsOnPieceAt(outline, i + 3, other)) {
        // The cut is made at E: the piece that starts there goes to the other outline.
        DesignPointList& current = two.Current();
        current.AddTail(p);
        current.AddTail(q[1]);
        current.AddTail(q[2]);
        current.AddTail(WithKind(e, kPointLine));
        two.Swap();
        cut = true;
      }
    }
    if (!cut) {
      DesignPointList& current = two.Current();
      current.AddTail(WithKind(p, Near(p, c1) || Near(p, c2) ? BYTE(kPointBezier) : p.kind));
      current.AddTail(q[1]);
      current.AddTail(q[2]);
    }
    i += 3;
  }

  // A cut point on no piece leaves one outline short: the caller would build an object without points.
  if (two.k.GetCount() < 3 || two.l.GetCount() < 3) return -1;
  result.RemoveAll();
  WriteTwoClosedContours(result, two.k, two.l, resultGroups);
  return 0;
}

void WriteTwoClosedContours(DesignPointList& result, const DesignPointList& first, const DesignPointList& second,
                            GroupIndexList& resultGroups) {
  for (const tagsu_dPOINT& p : first) result.AddTail(p);
  tagGROUP_INFO firstGroup;
  firstGroup.first = result.GetHeadPosition();
  firstGroup.last = result.GetTailPosition();
  firstGroup.flags = 1;
  const POSITION firstEnd = result.GetTailPosition();
  for (const tagsu_dPOINT& p : second) result.AddTail(p);
  tagGROUP_INFO secondGroup;
  POSITION secondStart = firstEnd;
  if (secondStart != nullptr) {
    result.GetNext(secondStart);
  } else {
    secondStart = result.GetHeadPosition();
  }
  secondGroup.first = secondStart;
  secondGroup.last = result.GetTailPosition();
  secondGroup.flags = 1;
  resultGroups.AddTail(firstGroup);
  resultGroups.AddTail(secondGroup);
}

}  // namespace kuv
