#include "kuv/cad/dxf_spline_eval.h"

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kuv/cad/dxf_read_error.h"
#include "kuv/cad/fit_point_spline.h"
#include "kuv/cad/int_point_list.h"
#include "kuv/cad/keypoint_fit.h"
#include "kuv/cad/nurbs_curve.h"
#include "kuv/cad/polyline_cut.h"
#include "kuv/cad/polyline_measure.h"
#include "kuv/cad/round.h"

namespace kuv {

namespace {

constexpr int kCurveKind = 4;
constexpr double kEvaluationTolerance = 0.05;
// The pieces are fitted on integer points of 1/10000 drawing unit: spline tolerance 0.05, fit tolerance 0.1.
constexpr double kIntScale = 10000.0;
constexpr int kFitUnit = 10000;
constexpr double kFitSplineTolerance = 500.0;
constexpr double kFitTolerance = 1000.0;

using PiecePoints = std::vector<CPointData>;

CPoint ToIntPoint(double x, double y) { return CPoint(RoundToInt(x * kIntScale), RoundToInt(y * kIntScale)); }

CPointData ToPointData(CPoint p, int kind) { return CPointData(p.x / kIntScale, p.y / kIntScale, kind); }

// The defining points as curve points between corner ends.
void CopyDefiningPoints(CCurveInfor& curve) {
  for (const CPointData& point : curve.m_CtrlPointList) {
    CPointData copy(point);
    copy.m_nType = 1;
    curve.m_PointList.AddTail(std::move(copy));
  }
  if (curve.m_PointList.IsEmpty()) return;
  for (CPointData* end : {&curve.m_PointList.GetHead(), &curve.m_PointList.GetTail()}) {
    end->m_nType = 0;
    end->m_nIndex = 0;
  }
}

// Break points snapped to their nearest vertex of the evaluated polyline. A break point is itself a curve point,
// so it usually is a vertex: a set finds those at once, the scan is left for the rest.
class VertexSnapper {
 public:
  explicit VertexSnapper(const IntPointList& polyline) : m_polyline(polyline) {
    m_vertices.reserve(std::size_t(polyline.GetCount()));
    for (const CPoint& p : polyline) m_vertices.insert(Key(p));
  }

  CPoint Snap(const CPDSNurbsPoint& breakPoint) const {
    const CPoint p = ToIntPoint(breakPoint.x, breakPoint.y);
    if (m_vertices.count(Key(p))) return p;
    int distance = 0;
    return NearestVertex(m_polyline, p, distance);
  }

 private:
  static std::uint64_t Key(CPoint p) { return (std::uint64_t(std::uint32_t(p.x)) << 32) | std::uint32_t(p.y); }

  const IntPointList& m_polyline;
  std::unordered_set<std::uint64_t> m_vertices;
};

void EndsAsCorners(PiecePoints& points) {
  if (points.empty()) return;
  for (CPointData* end : {&points.front(), &points.back()}) {
    end->m_nType = 0;
    end->m_nIndex = 0;
  }
}

// One piece: its key points when the spline through them follows the dense points, else the dense points.
PiecePoints FillPiece(const IntPointList& keyPoints, IntPointList& dense) {
  PiecePoints points;
  if (keyPoints.GetCount() == dense.GetCount()) {
    for (const CPoint& p : keyPoints) points.push_back(ToPointData(p, 0));
    return points;
  }
  IntPointList keys(keyPoints);
  const int fitted = FitOutlineByKeyPoints(keys, kFitUnit, dense, kFitSplineTolerance, kFitTolerance);
  if (fitted && keys.GetCount() != dense.GetCount()) {
    for (const CPoint& p : keys) points.push_back(ToPointData(p, 1));
  } else {
    for (const CPoint& p : dense) points.push_back(ToPointData(p, 0));
  }
  EndsAsCorners(points);
  return points;
}

}  // namespace

void EvaluateSpline(CCurveInfor& curve) {
  if (curve.m_nType != kCurveKind) return;
  curve.m_PointList.RemoveAll();

  CPDSNurbsPointList controlPoints;
  CPDSNurbsKnotList knots;
  int degree = curve.m_nDegree;
  if (curve.m_bCtrlPoints) {
    // The weights count when every control point has one and all are positive; otherwise the curve is plain.
    bool weighted = curve.m_WeightList.GetCount() == curve.m_CtrlPointList.GetCount();
    for (double weight : curve.m_WeightList) weighted = weighted && weight > 0;
    POSITION weight = weighted ? curve.m_WeightList.GetHeadPosition() : nullptr;
    for (const CPointData& point : curve.m_CtrlPointList) {
      controlPoints.AddTail(CPDSNurbsPoint(point.m_dX, point.m_dY, 0, weight ? curve.m_WeightList.GetNext(weight) : 1.0));
    }
    for (double knot : curve.m_KnotList) knots.AddTail(knot);
  } else {
    std::vector<CPointData> interpolated;
    std::vector<double> interpolatedKnots;
    if (!InterpolateFitPoints(curve, interpolated, interpolatedKnots)) {
      CopyDefiningPoints(curve);
      return;
    }
    for (const CPointData& point : interpolated) controlPoints.AddTail(CPDSNurbsPoint(point.m_dX, point.m_dY, 0));
    for (double knot : interpolatedKnots) knots.AddTail(knot);
    degree = 3;
  }
  CPDSNurbsPointList breakPoints, curvePoints;
  const int evaluated = CPDSNurbsCurve().EvaluateNurbsCurve(controlPoints, knots, breakPoints, curvePoints,
                                                            kEvaluationTolerance, degree, kMaxEntityPoints);
  if (evaluated < 0) throw DxfReadError(u"A spline would have more points than can be read.");
  if (!evaluated || curvePoints.GetCount() == 2) {
    CopyDefiningPoints(curve);
    return;
  }
  if (curvePoints.GetCount() < 2) return;

  IntPointList polyline;
  for (const CPDSNurbsPoint& point : curvePoints) polyline.AddTail(ToIntPoint(point.x, point.y));
  const bool closed = polyline.GetHead() == polyline.GetTail();
  curve.m_bClosed = closed ? 1 : 0;

  const VertexSnapper snapper(polyline);
  std::vector<PiecePoints> pieces;
  const auto makePiece = [&](const IntPointList& keys, CPoint from, CPoint to) {
    IntPointList dense;
    if (closed) {
      CutClosedPolylineBetween(dense, polyline, from, to);
    } else {
      CutPolylineBetween(dense, polyline, from, to);
    }
    pieces.push_back(FillPiece(keys, dense));
  };

  // A hard break (a corner) closes the piece begun at the previous one.
  IntPointList keys;
  for (const CPDSNurbsPoint& breakPoint : breakPoints) {
    const CPoint vertex = snapper.Snap(breakPoint);
    keys.AddTail(vertex);
    if (breakPoint.flag && keys.GetCount() >= 2) {
      makePiece(keys, keys.GetHead(), keys.GetTail());
      keys.RemoveAll();
      keys.AddTail(vertex);
    }
  }
  // On a closed curve the keys left over run on around to the start.
  if (closed && keys.GetCount() >= 2 && !breakPoints.IsEmpty()) {
    const CPoint start = snapper.Snap(breakPoints.GetHead());
    keys.AddTail(start);
    makePiece(keys, keys.GetHead(), start);
  }

  for (std::size_t i = 0; i < pieces.size(); ++i) {
    PiecePoints& piece = pieces[i];
    // The next piece begins where this one ends.
    if (i + 1 < pieces.size() && !piece.empty()) piece.pop_back();
    for (CPointData& point : piece) curve.m_PointList.AddTail(std::move(point));
  }
}

}  // namespace kuv
