#include "kuv/stitch/regions/screw_coils.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kuv/cad/angles.h"
#include "kuv/cad/segment_intersection.h"
#include "kuv/cad/solvers.h"
#include "kuv/stitch/regions/screw_ring_division.h"

namespace kuv {

namespace {

// The coils' own short pi.
constexpr double kCoilPi = 3.1415926;

double TruncatedDistance(const CDBLPoint_My& p, const CDBLPoint_My& q) {
  const CPoint a = TruncatePoint(p), b = TruncatePoint(q);
  return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
}

double Distance(const CDBLPoint_My& p, const CDBLPoint_My& q) { return std::hypot(q.x - p.x, q.y - p.y); }

// The two points where the line through the centre at whole-degree angle w meets the ellipse (W along u, H along
// v), mapped to x = cx + uSign * u, y = cy + vSign * v; of them the one nearer to `last` (smaller x on a tie).
bool EllipsePointAt(const CDBLPoint_My& centre, double W, double H, int w, double uSign, double vSign,
                    const CDBLPoint_My& last, CDBLPoint_My& point) {
  const double slope = std::tan(w * kCoilPi / 180);
  const double a = W / 2, b = H / 2;
  double t1 = 0, t2 = 0;
  const int roots = SolveQuadratic(1 / (a * a) + slope * slope / (b * b), 0, -1, t1, t2);
  if (roots != 1 && roots != 2) return false;
  const CDBLPoint_My first{centre.x + uSign * t1, centre.y + vSign * slope * t1};
  const CDBLPoint_My second{centre.x + uSign * t2, centre.y + vSign * slope * t2};
  const double d1 = TruncatedDistance(first, last), d2 = TruncatedDistance(second, last);
  if (d1 != d2) {
    point = d1 < d2 ? first : second;
  } else {
    point = first.x <= second.x ? first : second;
  }
  return true;
}

void RotateList(const ScrewPointList& source, ScrewPointList& out, double sine, double cosine, bool clockwise) {
  if (clockwise) {
    RotateListCw(source, out, sine, cosine);
  } else {
    RotateListCcw(source, out, sine, cosine);
  }
}

CDBLPoint_My RotatePoint(const CDBLPoint_My& centre, const CDBLPoint_My& p, double sine, double cosine,
                         bool clockwise) {
  return clockwise ? RotatePointCw(centre, p, sine, cosine) : RotatePointCcw(centre, p, sine, cosine);
}

// Moves the points of `source` by `shift` along x onto the tail of `out`.
void AppendShifted(const ScrewPointList& source, double shift, ScrewPointList& out) {
  for (const CDBLPoint_My& p : source) out.AddTail(CDBLPoint_My{p.x + shift, p.y});
}

// The corner loop at b, turned to hang along the bisector into the interior.
ScrewPointList CornerLoop(const CDBLPoint_My& a, const CDBLPoint_My& b, const CDBLPoint_My& next, double W,
                          double H, double R) {
  ScrewPointList loop;
  TraceCornerEllipse(b, W, H, R, loop);
  const CPoint corner = TruncatePoint(b);
  const CPoint onBisector = TruncatePoint(CornerBisectorPoint(b, a, next));
  CPoint from;
  const int met = IntersectSegmentWithSegmentLine(corner, onBisector, TruncatePoint(a), TruncatePoint(next), from);
  if (met != 1 && met != 2) {
    // The bisector runs parallel to a -> next: hang the loop from the middle of a and next through b.
    from = TruncatePoint(CDBLPoint_My{(a.x + next.x) / 2, (a.y + next.y) / 2});
  }
  const CPoint centre = TruncatePoint(CDBLPoint_My{b.x, b.y - H / 2});
  double angle = AngleOfVectorInt(from.x, from.y, corner.x, corner.y) -
                 AngleOfVectorInt(corner.x, corner.y, centre.x, centre.y);
  if (angle < 0) angle += 2 * kCoilPi;
  ScrewPointList turned;
  RotateListCcw(loop, turned, std::sin(angle), std::cos(angle));
  return turned;
}

}  // namespace

CDBLPoint_My RotatePointCw(const CDBLPoint_My& centre, const CDBLPoint_My& p, double sine, double cosine) {
  const double dx = p.x - centre.x, dy = p.y - centre.y;
  return CDBLPoint_My{centre.x + dx * cosine + dy * sine, centre.y - dx * sine + dy * cosine};
}

CDBLPoint_My RotatePointCcw(const CDBLPoint_My& centre, const CDBLPoint_My& p, double sine, double cosine) {
  const double dx = p.x - centre.x, dy = p.y - centre.y;
  return CDBLPoint_My{centre.x + dx * cosine - dy * sine, centre.y + dx * sine + dy * cosine};
}

void RotateListCw(const ScrewPointList& source, ScrewPointList& out, double sine, double cosine) {
  if (source.IsEmpty()) return;
  const CDBLPoint_My centre = source.GetHead();
  for (const CDBLPoint_My& p : source) out.AddTail(RotatePointCw(centre, p, sine, cosine));
}

void RotateListCcw(const ScrewPointList& source, ScrewPointList& out, double sine, double cosine) {
  if (source.IsEmpty()) return;
  const CDBLPoint_My centre = source.GetHead();
  for (const CDBLPoint_My& p : source) out.AddTail(RotatePointCcw(centre, p, sine, cosine));
}

CoilFrame EdgeCoilFrame(const CDBLPoint_My& a, const CDBLPoint_My& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  CoilFrame frame;
  frame.a = a;
  if (length == 0) return frame;
  if (dx >= 0 && dy <= 0) {
    frame = CoilFrame{a, 1, dx / length, -dy / length, true};
  } else if (dx < 0 && dy <= 0) {
    frame = CoilFrame{a, -1, -dx / length, -dy / length, false};
  } else if (dx <= 0) {
    frame = CoilFrame{a, -1, -dx / length, dy / length, true};
  } else {
    frame = CoilFrame{a, 1, dx / length, dy / length, false};
  }
  return frame;
}

double CornerTurnDegrees(const CDBLPoint_My& a, const CDBLPoint_My& b, const CDBLPoint_My& next) {
  const CPoint pa = TruncatePoint(a), pb = TruncatePoint(b), pn = TruncatePoint(next);
  double turn = AngleOfVectorInt(pb.x, pb.y, pn.x, pn.y) - AngleOfVectorInt(pb.x, pb.y, pa.x, pa.y);
  if (turn < 0) turn += 2 * kCoilPi;
  return turn * 180 / kCoilPi;
}

bool NextEllipsePoint(const CDBLPoint_My& last, const CDBLPoint_My& centre, double W, double H, double R,
                      int& angle, int endAngle, double sigma, CDBLPoint_My& point) {
  bool taken = false;
  int w = angle;
  for (;; ++w) {
    if (w == 90) w = 91;  // the vertical line has no slope
    if (w < -89 || (w > 89 && w >= endAngle)) break;
    CDBLPoint_My candidate;
    if (!EllipsePointAt(centre, W, H, w, sigma, -sigma, last, candidate)) return false;
    point = candidate;
    taken = true;
    if (TruncatedDistance(candidate, last) > R) {
      angle = w;
      return true;
    }
  }
  // The range is spent: the last point tried, and no angle left.
  angle = w;
  return taken;
}

void TraceCoilEllipse(ScrewPointList& path, const CDBLPoint_My& leadIn, const CDBLPoint_My& centre, double W,
                      double H, double R, double sigma) {
  int angle = -89;
  CDBLPoint_My point;
  if (!NextEllipsePoint(leadIn, centre, W, H, R, angle, 89, sigma, point)) return;
  path.AddTail(point);
  const int endAngle = 180 - angle;
  while (angle < endAngle) {
    const CDBLPoint_My last = point;
    if (!NextEllipsePoint(last, centre, W, H, R, angle, endAngle, sigma, point)) return;
    path.AddTail(point);
  }
}

void AddCoilLeadOut(ScrewPointList& path, const CDBLPoint_My& nextStart, const CDBLPoint_My& leadInFirst,
                    const CDBLPoint_My& leadInLast, double R) {
  if (path.IsEmpty()) return;
  const CPoint lineStart = TruncatePoint(leadInFirst), lineEnd = TruncatePoint(leadInLast);
  if (lineStart == lineEnd) return;
  const CDBLPoint_My loopEnd = path.GetTail();
  // The ring line as lineStart + t * d; where it meets the circle of radius R about the loop's end.
  const double dx = double(lineEnd.x) - lineStart.x, dy = double(lineEnd.y) - lineStart.y;
  const double ox = lineStart.x - loopEnd.x, oy = lineStart.y - loopEnd.y;
  double t1 = 0, t2 = 0;
  const int roots = SolveQuadratic(dx * dx + dy * dy, 2 * (dx * ox + dy * oy), ox * ox + oy * oy - R * R, t1, t2);
  if (roots != 1 && roots != 2) return;
  const double atLoopEnd = -(dx * ox + dy * oy) / (dx * dx + dy * dy);
  double t = std::max(t1, t2);
  if (!(t > atLoopEnd)) t = std::min(t1, t2);
  const CDBLPoint_My exit{lineStart.x + t * dx, lineStart.y + t * dy};
  path.AddTail(exit);
  const CDBLPoint_My end = ToMyPoint(TruncatePoint(nextStart));
  const double length = Distance(exit, end);
  if (length > 0) {
    const double ux = (end.x - exit.x) / length, uy = (end.y - exit.y) / length;
    for (double along = R; along < length; along += R) {
      path.AddTail(CDBLPoint_My{exit.x + ux * along, exit.y + uy * along});
    }
  }
  path.AddTail(end);
}

void TraceCornerEllipse(const CDBLPoint_My& start, double W, double H, double R, ScrewPointList& path) {
  const CDBLPoint_My centre{start.x, start.y - H / 2};
  path.AddTail(start);
  CDBLPoint_My last = start;
  const auto sweep = [&](int from, int to) {
    for (int w = from; w <= to; ++w) {
      CDBLPoint_My point;
      if (!EllipsePointAt(centre, W, H, w, 1, 1, last, point)) return;
      if (TruncatedDistance(point, last) > R) {
        path.AddTail(point);
        last = point;
      }
    }
  };
  sweep(-89, 89);
  sweep(91, 269);
  path.AddTail(start);
}

void BuildEdgeCoils(CoilPathArray& paths, CoilPathArray& outlines, ScrewScratchLists& scratch,
                    const CDBLPoint_My& a, const CDBLPoint_My& b, const CDBLPoint_My& next, double W, double H,
                    double S, double R) {
  paths.RemoveAll();
  outlines.RemoveAll();
  const double length = Distance(a, b);
  const double ratio = length / S;
  const int n = ratio >= 1 && ratio < 2147483647.0 ? int(ratio) : 0;
  if (n == 0) return;
  const double s = length / n;
  const CoilFrame frame = EdgeCoilFrame(a, b);

  // Where the coils start, in the working frame.
  ScrewPointList& bases = scratch.basePoints;
  bases.RemoveAll();
  if (n == 1) {
    bases.AddTail(a);
    bases.AddTail(RotatePoint(a, b, frame.sine, frame.cosine, !frame.clockwise));
  } else {
    for (int k = 0; k <= n; ++k) bases.AddTail(frame.At(k * s, 0));
  }

  // The first coil: lead-in, loop, lead-out.
  ScrewPointList coil;
  coil.AddTail(frame.At(0, 0));
  if (s / 2 - R <= 0) {
    coil.AddTail(frame.At(s / 4, 0));
  } else {
    for (int k = 1;; ++k) {
      coil.AddTail(frame.At(k * R, 0));
      if (k * R >= s / 2 - R) break;
    }
  }
  const CDBLPoint_My leadInFirst = coil.GetHead(), leadInLast = coil.GetTail();
  const CDBLPoint_My centre = frame.At(s / 2, H / 2);
  TraceCoilEllipse(coil, leadInLast, centre, W, H, R, frame.sigma);
  AddCoilLeadOut(coil, bases.GetAt(bases.FindIndex(1)), leadInFirst, leadInLast, R);
  ScrewPointList& loop = scratch.loop;
  loop.RemoveAll();
  TraceCoilEllipse(loop, leadInLast, centre, W, H, R, frame.sigma);

  // All coils along the edge, turned into place about a; the run then starts after a and ends at b.
  ScrewPointList row, placed;
  for (int k = 0; k < n; ++k) AppendShifted(coil, frame.sigma * k * s, row);
  RotateList(row, placed, frame.sine, frame.cosine, frame.clockwise);
  placed.RemoveHead();
  placed.AddTail(b);
  const INT_PTR perCoil = coil.GetCount();
  paths.SetSize(n);
  for (int k = 0; k < n; ++k) {
    for (INT_PTR i = 0; i < perCoil; ++i) paths[k].AddTail(placed.RemoveHead());
  }

  outlines.SetSize(n);
  for (int k = 0; k < n; ++k) {
    for (const CDBLPoint_My& p : loop) {
      const CDBLPoint_My shifted{p.x + frame.sigma * k * s, p.y};
      outlines[k].AddTail(RotatePoint(a, shifted, frame.sine, frame.cosine, frame.clockwise));
    }
  }

  if (CornerTurnDegrees(a, b, next) > 180) paths.Add(CornerLoop(a, b, next, W, H, R));
}

void JoinCoilsToEdgeStart(CoilPathArray& outlines, CoilPathArray& paths, double R, const CDBLPoint_My& prev,
                          const CDBLPoint_My& a) {
  while (!outlines.IsEmpty() && !paths.IsEmpty() && SegmentCrossesPolyline(outlines[0], prev, a)) {
    outlines.RemoveAt(0);
    paths.RemoveAt(0);
  }
  if (paths.IsEmpty() || paths[0].IsEmpty()) return;
  ScrewPointList& first = paths[0];
  const CDBLPoint_My head = first.GetHead();
  if (head == a) return;
  if (Distance(a, head) <= R) {
    first.AddHead(a);
    return;
  }
  ScrewPointList run;
  SubdivideSegmentByHalving(run, a, head, R);
  run.RemoveTail();  // the path's own first point
  while (!run.IsEmpty()) first.AddHead(run.RemoveTail());
}

void JoinCoilsToEdgeEnd(CoilPathArray& paths, double R, const CDBLPoint_My& b, const CDBLPoint_My& next,
                        double turn, CoilPathArray& outlines) {
  if (!(turn < 180)) return;
  while (!paths.IsEmpty() && !outlines.IsEmpty() &&
         SegmentCrossesPolyline(outlines[outlines.GetUpperBound()], b, next)) {
    const INT_PTR last = outlines.GetUpperBound();
    outlines.RemoveAt(last);
    if (last < paths.GetSize()) paths.RemoveAt(last);
  }
  if (paths.IsEmpty() || paths[paths.GetUpperBound()].IsEmpty()) return;
  ScrewPointList& path = paths[paths.GetUpperBound()];
  const CDBLPoint_My tail = path.GetTail();
  if (tail == b) return;
  if (Distance(tail, b) <= R) {
    path.AddTail(b);
    return;
  }
  ScrewPointList run;
  SubdivideSegmentByHalving(run, tail, b, R);
  run.RemoveHead();  // the path's own last point
  for (const CDBLPoint_My& p : run) path.AddTail(p);
}

void StitchEdgeCoils(ScrewPointList& workList, ScrewScratchLists& scratch, const CDBLPoint_My& a,
                     const CDBLPoint_My& prev, const CDBLPoint_My& b, const CDBLPoint_My& next, double W, double H,
                     double S, double R) {
  CoilPathArray paths, outlines;
  BuildEdgeCoils(paths, outlines, scratch, a, b, next, W, H, S, R);
  const double turn = CornerTurnDegrees(a, b, next);
  JoinCoilsToEdgeStart(outlines, paths, R, prev, a);
  JoinCoilsToEdgeEnd(paths, R, b, next, turn, outlines);
  for (const ScrewPointList& path : paths) {
    for (const CDBLPoint_My& p : path) workList.AddTail(p);
  }
  scratch.basePoints.RemoveAll();
  scratch.loop.RemoveAll();
}

namespace {

// Exact coordinates as a key; 0.0 and -0.0 are one value.
struct PointKeyHash {
  std::size_t operator()(const std::pair<double, double>& p) const {
    return std::hash<double>()(p.first + 0.0) * 31 + std::hash<double>()(p.second + 0.0);
  }
};

// For every vertex, the index of the first vertex exactly equal to it.
std::vector<std::size_t> FirstEqualIndices(const std::vector<CDBLPoint_My>& points) {
  std::unordered_map<std::pair<double, double>, std::size_t, PointKeyHash> first;
  first.reserve(points.size());
  std::vector<std::size_t> indices(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    indices[i] = first.try_emplace({points[i].x + 0.0, points[i].y + 0.0}, i).first->second;
  }
  return indices;
}

}  // namespace

void StitchRingScrew(ScrewScratchLists& scratch, const ScrewPointList& ring, const tagScrewStitchParm& params,
                     StitchPointList& stitches) {
  const std::vector<CDBLPoint_My> points(ring.begin(), ring.end());
  const std::size_t count = points.size();
  if (count == 0) return;
  const std::vector<std::size_t> first = FirstEqualIndices(points);
  ScrewPointList work;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t j = (i + 1) % count;
    const CDBLPoint_My& prev = points[(first[i] + count - 1) % count];
    const CDBLPoint_My& next = points[(first[j] + 1) % count];
    StitchEdgeCoils(work, scratch, points[i], prev, points[j], next, params.dThreadWidth, params.dThreadHeight,
                    params.dSpacing, params.dRunLength);
  }
  if (work.GetCount() <= 1) return;
  bool head = true;
  for (const CDBLPoint_My& p : work) {
    tagSTITCH_PT stitch = StitchPointAt(p.x, p.y);
    stitch.subCode = head ? 1 : 0;
    head = false;
    stitches.AddTail(stitch);
  }
}

CDBLPoint_My CyclicPredecessor(const ScrewPointList& ring, const CDBLPoint_My& p) {
  POSITION pos = ring.GetHeadPosition();
  while (pos != nullptr) {
    POSITION at = pos;
    if (ring.GetNext(pos) == p) {
      ring.GetPrev(at);
      return at != nullptr ? ring.GetAt(at) : ring.GetTail();
    }
  }
  return CDBLPoint_My{};
}

CDBLPoint_My CyclicSuccessor(const ScrewPointList& ring, const CDBLPoint_My& p) {
  POSITION pos = ring.GetHeadPosition();
  while (pos != nullptr) {
    if (ring.GetNext(pos) == p) return pos != nullptr ? ring.GetAt(pos) : ring.GetHead();
  }
  return CDBLPoint_My{};
}

void SubdivideSegmentByHalving(ScrewPointList& out, const CDBLPoint_My& p, const CDBLPoint_My& q,
                               double maxLength) {
  if (!(maxLength > 0)) return;
  const auto mid = [](const CDBLPoint_My& u, const CDBLPoint_My& v) {
    return CDBLPoint_My{(u.x + v.x) / 2, (u.y + v.y) / 2};
  };
  std::vector<std::pair<CDBLPoint_My, CDBLPoint_My>> stack;
  const CDBLPoint_My m = mid(p, q);
  stack.emplace_back(m, q);
  stack.emplace_back(p, m);
  while (!stack.empty()) {
    const auto [from, to] = stack.back();
    if (Distance(from, to) <= maxLength) {
      out.AddTail(from);
      out.AddTail(to);
      stack.pop_back();
    } else {
      const CDBLPoint_My half = mid(from, to);
      stack.back() = {half, to};
      stack.emplace_back(from, half);
    }
  }
  POSITION pos = out.GetHeadPosition();
  while (pos != nullptr) {
    const POSITION current = pos;
    const CDBLPoint_My& point = out.GetNext(pos);
    if (pos != nullptr && out.GetAt(pos) == point) out.RemoveAt(current);
  }
}

bool SegmentCrossesPolyline(const ScrewPointList& polyline, const CDBLPoint_My& p, const CDBLPoint_My& q) {
  const CPoint from = TruncatePoint(p), to = TruncatePoint(q);
  POSITION pos = polyline.GetHeadPosition();
  if (pos == nullptr) return false;
  CPoint previous = TruncatePoint(polyline.GetNext(pos));
  while (pos != nullptr) {
    const CPoint current = TruncatePoint(polyline.GetNext(pos));
    CPoint crossing;
    if (ClassifySegmentIntersection(from, to, previous, current, crossing) == 1) return true;
    previous = current;
  }
  return false;
}

}  // namespace kuv
