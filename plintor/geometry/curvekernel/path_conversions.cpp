// The path conversions: flattening to a polyline and reduction to lines and arcs (optionally keeping cubic
// pieces), quadratic pieces raised to cubic ones, and the split into single pieces. All share the piece walk;
// curve pieces pass through a piece array that is parked at the high end while its points are appended.
#include "plintor/base/bezier.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/path_walk.h"

namespace plintor {

namespace {

enum class Conversion { Flatten, Reduce, ReduceKeepCubics, Split };

// What each piece of the walk becomes, for the operations that share the whole walk.
class ConversionSink {
 public:
  ConversionSink(CCurveKernel& k, Conversion kind, const tagCEED_POINT* pts, int n, int keepQuadratics)
      : m_k(k),
        m_kind(kind),
        m_pts(pts),
        m_n(n),
        m_bKeepQuadratics(kind == Conversion::ReduceKeepCubics && keepQuadratics),
        m_chain(reinterpret_cast<POINT*>(k.GetLow())),
        m_records(reinterpret_cast<tagCEED_POINT*>(k.GetLow())) {}

  void BeginStep() { m_pPieceStart = nullptr; }

  void EndStep() {
    const int bytes = m_pPieceStart ? static_cast<int>(m_k.GetLow() - m_pPieceStart) : 0;
    if (bytes > 0) {
      const POINT* piece = reinterpret_cast<const POINT*>(m_k.MoveLowToHigh(m_pPieceStart, bytes));
      const int count = bytes / static_cast<int>(sizeof(POINT));
      for (int i = 0; i < count; ++i) {
        if (IsFlatten())
          m_k.AppendChainPoint(m_chain, piece[i].x, piece[i].y);
        else
          m_k.AppendKindRecord(m_records, piece[i].x, piece[i].y, 0);
      }
      m_k.FreeHigh(bytes);
    }
    if (m_kind == Conversion::Split) m_k.AppendTerminator(m_records);
  }

  void Line(const tagCEED_POINT& a, const tagCEED_POINT& b) {
    Whole(a);
    Whole(b);
  }

  void SplineRun(const tagCEED_POINT* run, int count) {
    PieceBegins();
    int made = 0;
    m_k.InterpolateSpline(run, count, m_k.m_dTolerance, 0, made);
  }

  void ClosingSplineRun(const tagCEED_POINT* run, int count, const tagCEED_POINT& first, int periodic) {
    PieceBegins();
    int made = 0;
    m_k.InterpolateClosingSpline(run, first, count, m_k.m_dTolerance, periodic, made);
  }

  void Arc(const tagCEED_POINT& a, const tagCEED_POINT& m, const tagCEED_POINT& e) {
    if (IsFlatten()) {
      PieceBegins();
      int made = 0;
      m_k.FlattenArc3(a, m, e, m_k.m_dTolerance, made);
      return;
    }
    double cx = 0, cy = 0, r = 0;
    Whole(a);
    if (CCurveKernel::CircleThrough3Points(a.x, a.y, m.x, m.y, e.x, e.y, cx, cy, r) == 1) Whole(m);
    Whole(e);
  }

  void ArcWithoutEnd(const tagCEED_POINT& a, const tagCEED_POINT& m) {
    Whole(a);
    if (IsFlatten())
      m_k.AppendChainPoint(m_chain, m.x, m.y);
    else
      m_k.AppendPointRecord(m_records, m.x, m.y, 0);
  }

  void Quadratic(const tagCEED_POINT& p, const tagCEED_POINT& c, const tagCEED_POINT& e) {
    if (!m_bKeepQuadratics) {
      PieceBegins();
      int made = 0;
      m_k.FlattenQuadratic(p, c, e, m_k.m_dTolerance, made);
      return;
    }
    const POINT quad[3] = {{p.x, p.y}, {c.x, c.y}, {e.x, e.y}};
    POINT cubic[4];
    QuadToCubicBezier(quad, cubic);
    m_k.AppendKindRecord(m_records, cubic[0].x, cubic[0].y, 0);
    m_k.AppendKindRecord(m_records, cubic[1].x, cubic[1].y, CURVE_KIND_CUBIC);
    m_k.AppendKindRecord(m_records, cubic[2].x, cubic[2].y, CURVE_KIND_CUBIC);
    m_k.AppendKindRecord(m_records, cubic[3].x, cubic[3].y, 0);
  }

  void TrailingControl(const tagCEED_POINT& a, const tagCEED_POINT& c) {
    PieceBegins();
    POINT* two = reinterpret_cast<POINT*>(m_k.AllocLow(2, sizeof(POINT)));
    two[0] = POINT{a.x, a.y};
    two[1] = POINT{c.x, c.y};
  }

  void Cubic(const tagCEED_POINT& a, const tagCEED_POINT& b, const tagCEED_POINT& c, const tagCEED_POINT& d) {
    if (m_kind == Conversion::ReduceKeepCubics) {
      Whole(a);
      Whole(b);
      Whole(c);
      Whole(d);
      return;
    }
    PieceBegins();
    int made = 0;
    m_k.FlattenCubic(a, b, c, d, m_k.m_dTolerance, made);
  }

  void BrokenGroup(const tagCEED_POINT* run, int count) {
    for (int i = 0; i < count; ++i) {
      if (IsFlatten())
        m_k.AppendChainPoint(m_chain, run[i].x, run[i].y);
      else
        m_k.AppendPointRecord(m_records, run[i].x, run[i].y, 0);
    }
  }

  void Closing() {
    if (m_kind == Conversion::Split) {
      if (m_n <= 2) return;
      Whole(m_pts[m_n - 1]);
      Whole(m_pts[0]);
      m_k.AppendTerminator(m_records);
      return;
    }
    Whole(m_pts[0]);
  }

 private:
  bool IsFlatten() const { return m_kind == Conversion::Flatten; }

  // A step's piece array starts where the low end stands at its first flattened point; records appended
  // directly in the step lie before it (no step mixes the two in the other order).
  void PieceBegins() {
    if (!m_pPieceStart) m_pPieceStart = m_k.GetLow();
  }

  // An input record into the result: its x and y for a polyline, the whole record otherwise.
  void Whole(const tagCEED_POINT& p) {
    if (IsFlatten())
      m_k.AppendChainPoint(m_chain, p.x, p.y);
    else
      m_k.AppendWholeRecord(m_records, p);
  }

  CCurveKernel& m_k;
  Conversion m_kind;
  const tagCEED_POINT* m_pts;
  int m_n;
  bool m_bKeepQuadratics;
  POINT* m_chain;
  tagCEED_POINT* m_records;
  BYTE* m_pPieceStart = nullptr;
};

// The quadratic pieces of ConvertQuadraticsToCubics; nothing else of the walk reaches it.
class RaiseQuadraticsSink {
 public:
  RaiseQuadraticsSink(CCurveKernel& k, tagCEED_POINT* records) : m_k(k), m_records(records) {}

  void Quadratic(const tagCEED_POINT& p, const tagCEED_POINT& c, const tagCEED_POINT& e) {
    const POINT quad[3] = {{p.x, p.y}, {c.x, c.y}, {e.x, e.y}};
    POINT cubic[4];
    QuadToCubicBezier(quad, cubic);
    m_k.AppendKindRecord(m_records, cubic[0].x, cubic[0].y, 0);
    m_k.AppendKindRecord(m_records, cubic[1].x, cubic[1].y, CURVE_KIND_CUBIC);
    m_k.AppendKindRecord(m_records, cubic[2].x, cubic[2].y, CURVE_KIND_CUBIC);
    m_k.AppendKindRecord(m_records, cubic[3].x, cubic[3].y, 0);
  }

  void TrailingControl(const tagCEED_POINT& a, const tagCEED_POINT& c) {
    m_k.AppendPointRecord(m_records, a.x, a.y, 0);
    m_k.AppendPointRecord(m_records, c.x, c.y, 0);
  }

 private:
  CCurveKernel& m_k;
  tagCEED_POINT* m_records;
};

// Runs one conversion inside its own exit point; null and 0 after an exit.
template <class Result>
Result* RunConversion(CCurveKernel& k, Conversion kind, const tagCEED_POINT* points, int n, BYTE* block,
                      int blockSize, int closed, int keepQuadratics, int& count) {
  count = 0;
  if (!points) n = 0;
  Result* result = nullptr;
  const int code = k.GuardRun([&] {
    k.AttachBlock(block, blockSize);
    k.m_nResultCount = 0;
    result = reinterpret_cast<Result*>(k.GetLow());
    if (kind == Conversion::Flatten && n <= 2) {
      for (int i = 0; i < n; ++i) k.AppendChainPoint(reinterpret_cast<POINT*>(result), points[i].x, points[i].y);
      return;
    }
    ConversionSink sink(k, kind, points, n, keepQuadratics);
    WalkPath(points, n, closed, sink);
  });
  if (code != 0) return nullptr;
  count = k.m_nResultCount;
  return result;
}

}  // namespace

POINT* CCurveKernel::FlattenPath(const tagCEED_POINT* points, int n, BYTE* block, int blockSize, int closed,
                                 int& count) {
  count = 0;
  if (n < 1 || !points) return nullptr;
  return RunConversion<POINT>(*this, Conversion::Flatten, points, n, block, blockSize, closed, 0, count);
}

tagCEED_POINT* CCurveKernel::ReduceToLinesAndArcs(const tagCEED_POINT* points, int n, BYTE* block, int blockSize,
                                                  int closed, int& count) {
  return RunConversion<tagCEED_POINT>(*this, Conversion::Reduce, points, n < 0 ? 0 : n, block, blockSize, closed,
                                      0, count);
}

tagCEED_POINT* CCurveKernel::ReduceToLinesArcsAndBeziers(const tagCEED_POINT* points, int n, BYTE* block,
                                                         int blockSize, int closed, int keepQuadratics,
                                                         int& count) {
  return RunConversion<tagCEED_POINT>(*this, Conversion::ReduceKeepCubics, points, n < 0 ? 0 : n, block,
                                      blockSize, closed, keepQuadratics, count);
}

tagCEED_POINT* CCurveKernel::SplitIntoPieces(const tagCEED_POINT* points, int n, BYTE* block, int blockSize,
                                             int closed, int& count) {
  return RunConversion<tagCEED_POINT>(*this, Conversion::Split, points, n < 0 ? 0 : n, block, blockSize, closed, 0,
                                      count);
}

tagCEED_POINT* CCurveKernel::ConvertQuadraticsToCubics(const tagCEED_POINT* points, int n, BYTE* block,
                                                       int blockSize, int closed, int& count) {
  count = 0;
  if (!points) n = 0;
  tagCEED_POINT* result = nullptr;
  const int code = GuardRun([&] {
    AttachBlock(block, blockSize);
    m_nResultCount = 0;
    result = reinterpret_cast<tagCEED_POINT*>(GetLow());
    RaiseQuadraticsSink sink(*this, result);
    int w = closed;
    int i = 0;
    while (i < n - 1) {
      const int j = i + 1;
      if (PointKind(points[j]) == CURVE_KIND_QUAD) {
        i = WalkQuadraticRun(points, n, i, w, sink);
        continue;
      }
      // A step's first record is the previous step's last one: written once, also when it is not a plain
      // point (an arc's middle point ending one step and starting the next).
      for (int k = (i == 0 ? 0 : i + 1); k <= j; ++k) AppendWholeRecord(result, points[k]);
      i = j;
    }
  });
  if (code != 0) return nullptr;
  count = m_nResultCount;
  return result;
}

}  // namespace plintor
