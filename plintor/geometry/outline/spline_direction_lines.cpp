// Direction lines of a two-rail column: short lines from outside the first rail to outside the second, placed by
// the pieces of the first rail. The column is taken to keep its starting width except on spline runs, where each
// line is shot along the rail's normal to the second rail.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/curve_segments.h"
#include "plintor/base/distances.h"
#include "plintor/base/spline_pieces.h"
#include "plintor/base/units.h"
#include "plintor/geometry/outline/spline_curve.h"
#include "plintor/objects/stitchshapes/point_utils.h"

namespace plintor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTiny = 1e-15;
// Spline runs: tolerance of the rail's polyline, nearness of two extremes that count as one, the start zone
// without lines, and how near in position and angle a line may follow the previous one before replacing it.
constexpr double kRunTolerance = 0.1;
constexpr double kMergeGap = 5;
constexpr double kStartZone = 10;
constexpr double kCrowdGap = 25;
constexpr double kCrowdAngle = kPi / 36;

using Lines = std::vector<CPoint>;

POINT At(const CCurvePoint& p) { return POINT{p.x, p.y}; }

CPoint Rounded(double x, double y) { return CPoint(RoundToInt(x), RoundToInt(y)); }

CPoint Midpoint(const CCurvePoint& a, const CCurvePoint& b) {
  return CPoint(static_cast<int>((static_cast<long long>(a.x) + b.x) / 2),
                static_cast<int>((static_cast<long long>(a.y) + b.y) / 2));
}

// A line across the rail at (x, y), direction phi: R/2 outside the first rail to 3R/2 towards the second.
void AddCrossLine(Lines& out, double x, double y, double phi, double r) {
  out.push_back(Rounded(x + r / 2 * std::cos(phi - kPi / 2), y + r / 2 * std::sin(phi - kPi / 2)));
  out.push_back(Rounded(x + 1.5 * r * std::cos(phi + kPi / 2), y + 1.5 * r * std::sin(phi + kPi / 2)));
}

double Direction(const CCurvePoint& from, const CCurvePoint& to) {
  return std::atan2(double(to.y) - from.y, double(to.x) - from.x);
}

// The clearance at a corner: 2R, plus the distance at which the inner offsets meet when the rail turns towards
// the second rail.
double CornerClearance(double phiIn, double phiOut, double r) {
  double d = phiOut - phiIn - kPi;
  while (d < 0) d += 2 * kPi;
  if (d > kPi) return r / std::tan((2 * kPi - d) / 2) + 2 * r;
  return 2 * r;
}

// Lines of the straight piece from point a to point b, near its ends and clear of inner corners.
void StraightLines(const CCurvePoint* rail, int count, int a, int b, double r, Lines& out) {
  const CCurvePoint& pa = rail[a];
  const CCurvePoint& pb = rail[b];
  const double phi = Direction(pa, pb);
  const double cs = a > 0 ? CornerClearance(Direction(rail[a - 1], pa), phi, r) : 2 * r;
  const double ce = b + 1 < count ? CornerClearance(phi, Direction(pb, rail[b + 1]), r) : 2 * r;
  if (IntPointDistanceXY(pa.x, pa.y, pb.x, pb.y) < cs + ce + 2 * r) {
    const CPoint m = Midpoint(pa, pb);
    AddCrossLine(out, m.x, m.y, phi, r);
    return;
  }
  const double c = std::cos(phi), s = std::sin(phi);
  AddCrossLine(out, pa.x + cs * c, pa.y + cs * s, phi, r);
  AddCrossLine(out, pb.x - ce * c, pb.y - ce * s, phi, r);
}

// Lines of the arc from point i through i + 1 to i + 2: 3R in from both ends, or one at the middle of a short
// arc. Three points on one line give the straight piece from i to i + 2.
void ArcLines(const CCurvePoint* rail, int count, int i, double r, Lines& out) {
  const CCurvePoint &s = rail[i], &m = rail[i + 1], &e = rail[i + 2];
  double cx = 0, cy = 0, radius = 0;
  if (CircleFrom3PointsInt(s.x, s.y, m.x, m.y, e.x, e.y, cx, cy, radius) != 1) {
    StraightLines(rail, count, i, i + 2, r, out);
    return;
  }
  const double reach = 3 * r / radius;
  const int ix = RoundToInt(cx), iy = RoundToInt(cy);
  const double aS = SegmentDirection(ix, iy, s.x, s.y);
  const double aM = SegmentDirection(ix, iy, m.x, m.y);
  const double aE = SegmentDirection(ix, iy, e.x, e.y);
  const bool increasing = IsAngleInArc(aS, aM, aE) != 0;
  // With increasing angles the second rail lies towards the centre.
  const double outer = increasing ? radius + r / 2 : radius - r / 2;
  const double inner = increasing ? radius - 1.5 * r : radius + 1.5 * r;
  const auto radial = [&](double a) {
    out.push_back(Rounded(cx + outer * std::cos(a), cy + outer * std::sin(a)));
    out.push_back(Rounded(cx + inner * std::cos(a), cy + inner * std::sin(a)));
  };
  const double step = increasing ? 1 : -1;
  double sweep = increasing ? aE - aS : aS - aE;
  if (sweep < 0) sweep += 2 * kPi;
  if (3 * reach < sweep) {
    radial(aS + step * reach);
    radial(aE - step * reach);
  } else {
    radial(aS + step * sweep / 2);
  }
}

// One line at the middle of the quadratic piece at point i; answers where the walk goes on. Chained control
// points join their pieces at the midpoints between them.
int QuadraticLine(const CCurvePoint* rail, int i, double r, Lines& out) {
  const CPoint s = rail[i].byType == NODE_STRAIGHT ? CPoint(rail[i].x, rail[i].y) : Midpoint(rail[i], rail[i + 1]);
  const CCurvePoint& k = rail[i + 1];
  const bool ends = rail[i + 2].byType == NODE_STRAIGHT;
  const CPoint e = ends ? CPoint(rail[i + 2].x, rail[i + 2].y) : Midpoint(k, rail[i + 2]);
  const CPoint m(static_cast<int>((static_cast<long long>(s.x) + 2LL * k.x + e.x) / 4),
                 static_cast<int>((static_cast<long long>(s.y) + 2LL * k.y + e.y) / 4));
  AddCrossLine(out, m.x, m.y, std::atan2(double(e.y) - s.y, double(e.x) - s.x), r);
  return ends ? i + 2 : i + 1;
}

// ---- spline runs ----

enum RecordKind { kInflection = 0, kExtreme = 1 };

struct SplitRecord {
  double t;
  int span;
  int kind;
  POINT point;
  double pos;
};

struct Pair {
  POINT base;
  POINT crossing;
  double pos;
};

class SplineRunLines {
 public:
  SplineRunLines(std::vector<POINT> run, double r, const std::vector<POINT>& second)
      : run_(std::move(run)), r_(r), second_(second) {}

  void Build(Lines& out) {
    const int n = static_cast<int>(run_.size());
    if (n < 2 || second_.size() < 2) return;
    a_.resize(n - 1);
    d1_.resize(n - 1);
    d2_.resize(n - 1);
    d3_.resize(n - 1);
    if (!CubicSplineCoefficients(run_.data(), n, a_.data(), d1_.data(), d2_.data(), d3_.data())) return;
    h_.resize(n - 1);
    for (int j = 0; j + 1 < n; ++j) h_[j] = PointDistanceXY(run_[j].x, run_[j].y, run_[j + 1].x, run_[j + 1].y);

    CollectRecords();
    if (records_.empty()) return;
    {
      CPoint* line = nullptr;
      int count = 0;
      SplineCurve flat(run_.data(), n, kRunTolerance, line, count);
      h_line_.assign(line, line + count);
      delete[] line;
    }
    for (SplitRecord& rec : records_) rec.pos = SplineCurve::LengthAtPoint(Line(), LineCount(), rec.point);
    MergeCloseExtremes();
    std::vector<POINT> bases;
    PlaceBasePoints(bases);
    std::vector<Pair> pairs;
    Shoot(bases, pairs);
    Filter(pairs);
    for (const Pair& p : pairs) {
      const double a = std::atan2(double(p.crossing.y) - p.base.y, double(p.crossing.x) - p.base.x);
      out.emplace_back(p.base.x + RoundToInt(std::cos(a - kPi) * r_ / 2),
                       p.base.y + RoundToInt(std::sin(a - kPi) * r_ / 2));
      out.emplace_back(p.crossing.x + RoundToInt(std::cos(a) * r_ / 2),
                       p.crossing.y + RoundToInt(std::sin(a) * r_ / 2));
    }
  }

 private:
  const POINT* Line() const { return h_line_.data(); }
  int LineCount() const { return static_cast<int>(h_line_.size()); }

  void AddRecord(double t, int span, int kind) {
    const tagDPOINT &a = a_[span], &b = d1_[span], &c = d2_[span], &d = d3_[span];
    const double x = a.x + t * (b.x + t * (c.x + t * d.x));
    const double y = a.y + t * (b.y + t * (c.y + t * d.y));
    records_.push_back(SplitRecord{t, span, kind, POINT{RoundToInt(x), RoundToInt(y)}, 0});
  }

  // Per span: its strongest bends and where it changes its bending side, in parameter order.
  void CollectRecords() {
    for (int j = 0; j < static_cast<int>(h_.size()); ++j) {
      const tagDPOINT &b = d1_[j], &c = d2_[j], &d = d3_[j];
      const double h = h_[j];
      double e1 = 0, e2 = 0;
      const double tI = SplineCurve::FindInflection(b, c, d, 0, h);
      if (tI < 0) {
        const int found =
            SplineCurve::FindCurvatureExtremes(b, c, d, 0, h, SplineCurve::Curvature(b, c, d, 0) > 0, e1, e2);
        if (found >= 1) AddRecord(e1, j, kExtreme);
        if (found >= 2) AddRecord(e2, j, kExtreme);
        continue;
      }
      if (SplineCurve::FindCurvatureExtremes(b, c, d, 0, tI, SplineCurve::Curvature(b, c, d, 0) > 0, e1, e2) == 1)
        AddRecord(e1, j, kExtreme);
      AddRecord(tI, j, kInflection);
      if (SplineCurve::FindCurvatureExtremes(b, c, d, tI, h, SplineCurve::Curvature(b, c, d, h) > 0, e1, e2) == 1)
        AddRecord(e1, j, kExtreme);
    }
  }

  // Two extremes closer than kMergeGap along the rail count as the later one.
  void MergeCloseExtremes() {
    for (int r = 1; r + 1 < static_cast<int>(records_.size());) {
      const SplitRecord &here = records_[r], &next = records_[r + 1];
      if (here.kind == kExtreme && next.kind == kExtreme && next.pos - here.pos < kMergeGap) {
        records_.erase(records_.begin() + r);
      } else {
        ++r;
      }
    }
  }

  void PlaceBasePoints(std::vector<POINT>& bases) const {
    bases.push_back(records_[0].point);
    const auto at = [&](double position) { return SplineCurve::PointAtLength(Line(), LineCount(), position); };
    for (int r = 1; r + 1 < static_cast<int>(records_.size()); ++r) {
      const SplitRecord &prev = records_[r - 1], &rec = records_[r], &next = records_[r + 1];
      if (rec.kind == kInflection) {
        bases.push_back(rec.point);
        continue;
      }
      const double pos = rec.pos;
      const double k = SplineCurve::Curvature(d1_[rec.span], d2_[rec.span], d3_[rec.span], rec.t);
      const double reach = k > 0 ? r_ * 4 : r_ * 2.5;
      // A neighbouring extreme shares the gap.
      const double back = prev.kind == kExtreme ? (pos - prev.pos) / 2 : pos - prev.pos;
      const double front = next.kind == kExtreme ? (next.pos - pos) / 2 : next.pos - pos;
      const bool nextIsExtreme = next.kind == kExtreme;
      if (reach < std::min(back, front)) {
        bases.push_back(at(pos - reach));
        bases.push_back(at(pos + reach));
      } else if (back - front > kTiny) {
        bases.push_back(at(pos - front));
        if (nextIsExtreme) bases.push_back(at(pos + front));
      } else if (front - back > kTiny || nextIsExtreme) {
        bases.push_back(at(pos + back));
      }
    }
  }

  // The span a polyline segment of the run belongs to: the last whose start point lies on or before it.
  int SpanOfSegment(int s) const {
    const int spans = static_cast<int>(h_.size());
    if (seg_.back() <= s) return spans - 1;
    int j = 0;
    for (int k = 0; k < spans; ++k) {
      if (seg_[k] <= s) j = k;
    }
    return j;
  }

  void Shoot(const std::vector<POINT>& bases, std::vector<Pair>& pairs) {
    seg_.resize(run_.size());
    for (size_t k = 0; k < run_.size(); ++k) seg_[k] = SplineCurve::NearestSegment(Line(), LineCount(), run_[k], 0);
    const POINT* g = second_.data();
    const int gCount = static_cast<int>(second_.size());
    int s = 0;
    int c = 0;
    for (const POINT& p : bases) {
      s = SplineCurve::NearestSegment(Line(), LineCount(), p, s);
      if (s < 0) {  // off the rail's polyline: no span to take the normal from
        s = 0;
        continue;
      }
      const int j = SpanOfSegment(s);
      double angle = 0;
      if (!SplineCurve::NormalAngleAt(p, a_[j], d1_[j], d2_[j], d3_[j], h_[j], angle)) continue;
      const POINT q{RoundToInt(p.x + 2 * r_ * std::cos(angle)), RoundToInt(p.y + 2 * r_ * std::sin(angle))};
      POINT crossing{};
      const int hit = SplineCurve::NearestCrossing(p, q, g, gCount, crossing, c);
      if (hit < 0) {
        c = 0;
        continue;
      }
      pairs.push_back(Pair{p, crossing, SplineCurve::LengthAtPoint(Line(), LineCount(), p)});
      c = hit;
    }
  }

  // No line right at the run's start, none going backwards, and of lines crowding each other at one angle only
  // the last.
  static void Filter(std::vector<Pair>& pairs) {
    if (!pairs.empty() && pairs.front().pos < kStartZone) pairs.erase(pairs.begin());
    if (pairs.empty()) return;
    std::vector<Pair> ordered;
    ordered.reserve(pairs.size());
    ordered.push_back(pairs.front());
    double reference = pairs.front().pos;
    for (size_t i = 1; i < pairs.size(); ++i) {
      if (pairs[i].pos < reference) continue;
      reference = pairs[i].pos;
      ordered.push_back(pairs[i]);
    }
    pairs.clear();
    const auto angle = [](const Pair& p) {
      return std::atan2(double(p.crossing.y) - p.base.y, double(p.crossing.x) - p.base.x);
    };
    if (ordered.size() < 2) {
      pairs = std::move(ordered);
      return;
    }
    std::vector<bool> dropped(ordered.size(), false);
    double refPos = ordered[0].pos;
    double refAngle = angle(ordered[0]);
    for (size_t i = 1; i < ordered.size(); ++i) {
      const double a = angle(ordered[i]);
      if (ordered[i].pos < refPos + kCrowdGap && std::fabs(a - refAngle) < kCrowdAngle) {
        dropped[i - 1] = true;
      } else {
        refPos = ordered[i].pos;
        refAngle = a;
      }
    }
    for (size_t i = 0; i < ordered.size(); ++i) {
      if (!dropped[i]) pairs.push_back(ordered[i]);
    }
  }

  std::vector<POINT> run_;
  double r_;
  const std::vector<POINT>& second_;
  std::vector<tagDPOINT> a_, d1_, d2_, d3_;
  std::vector<double> h_;
  std::vector<SplitRecord> records_;
  std::vector<POINT> h_line_;
  std::vector<int> seg_;
};

}  // namespace

SplineCurve::SplineCurve(CCurvePoint* first, int firstCount, CCurvePoint* second, int secondCount, CPoint*& out,
                         int& outCount)
    : SplineCurve(nullptr) {
  NormalizeCurveNodeArray(&first, &firstCount);
  NormalizeCurveNodeArray(&second, &secondCount);
  BuildDirectionLines(first, firstCount, second, secondCount, out, outCount);
}

void SplineCurve::BuildDirectionLines(const CCurvePoint* first, int firstCount, const CCurvePoint* second,
                                      int secondCount, CPoint*& out, int& outCount) {
  Lines lines;
  if (first && second && firstCount >= 2 && secondCount >= 1) {
    const double r = IntPointDistanceXY(first[0].x, first[0].y, second[0].x, second[0].y);
    // The second rail as a polyline, made on the first spline run that needs it.
    std::vector<POINT> secondLine;
    bool secondFlat = false;
    int i = 0;
    while (i + 1 < firstCount) {
      const BYTE type = first[i + 1].byType;
      if ((type == 2 || type == 3) && i + 2 >= firstCount) break;  // an unfinished piece ends the rail
      if (type == 4 && i + 3 >= firstCount) break;
      switch (type) {
        case 1: {
          int k = i + 1;
          while (k < firstCount - 1 && first[k].byType == 1) ++k;
          if (!secondFlat) {
            CPoint* flat = nullptr;
            int count = 0;
            FlattenPath(second, secondCount, flat, count);
            secondLine.assign(flat, flat + count);
            delete[] flat;
            secondFlat = true;
          }
          std::vector<POINT> run;
          run.reserve(k - i + 1);
          for (int j = i; j <= k; ++j) {
            if (!run.empty() && run.back().x == first[j].x && run.back().y == first[j].y) continue;
            run.push_back(At(first[j]));
          }
          SplineRunLines(std::move(run), r, secondLine).Build(lines);
          i = k;
          break;
        }
        case 2:
          ArcLines(first, firstCount, i, r, lines);
          i += 2;
          break;
        case 3:
          i = QuadraticLine(first, i, r, lines);
          break;
        case 4:
          i += 3;
          break;
        default:
          StraightLines(first, firstCount, i, i + 1, r, lines);
          ++i;
          break;
      }
    }
  }
  outCount = static_cast<int>(lines.size());
  out = new CPoint[outCount > 0 ? outCount : 1];
  std::copy(lines.begin(), lines.end(), out);
}

}  // namespace plintor
