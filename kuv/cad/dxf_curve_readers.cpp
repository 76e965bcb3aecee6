#include "kuv/cad/dxf_curve_readers.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "kuv/cad/dxf_arc_points.h"
#include "kuv/cad/dxf_ocs.h"

namespace kuv {

namespace {

// Layer and colour, which every curve entity may carry.
void TakeHead(const CReadAutoCAD& reader, CGroupCode& head) {
  if (reader.GroupCode() == 8) {
    head.m_strLayer = reader.m_strValue;
  } else if (reader.GroupCode() == 62) {
    head.m_strColor = reader.m_strValue;
  }
}

CPointData WithKind(CPointData point, int kind) {
  point.m_nType = kind;
  return point;
}

// End marks: the neighbours of every arc through-point that has a successor, and the ends of an open polyline.
void MarkPolylineEnds(CPointDataList& points, bool closed) {
  POSITION previous = nullptr;
  for (POSITION pos = points.GetHeadPosition(); pos;) {
    const POSITION here = pos;
    const CPointData& point = points.GetNext(pos);
    if (point.m_nType == 2 && pos) {
      if (previous) points.GetAt(previous).m_nIndex = 0;
      points.GetAt(pos).m_nIndex = 0;
    }
    previous = here;
  }
  if (!closed && !points.IsEmpty()) {
    points.GetHead().m_nIndex = 0;
    points.GetTail().m_nIndex = 0;
  }
}

bool HasEnoughPoints(const CPointDataList& points, int closed) { return points.GetCount() >= (closed ? 3 : 2); }

bool TakeExtrusion(const CReadAutoCAD& reader, DxfExtrusion& extrusion) {
  const int code = reader.GroupCode();
  return (code == 210 || code == 220 || code == 230) && extrusion.Take(code, reader.ValueNumber());
}

void ToWorld(const DxfExtrusion& extrusion, double elevation, CPointDataList& points) {
  if (!extrusion.IsWorldZ()) OcsToWorld(extrusion, elevation, points);
}

// A whole turn of an ellipse parameter, exactly.
constexpr double kTurn = 2 * std::numbers::pi;

// An angle in radians within [0, 2 pi), however many turns it holds.
double NormalizedTurn(double angle) {
  const double turn = std::fmod(angle, kTurn);
  return turn < 0 ? turn + kTurn : turn;
}

void Reverse(CPointDataList& points) {
  CPointDataList reversed;
  while (!points.IsEmpty()) reversed.AddTail(points.RemoveTail());
  points = std::move(reversed);
}

constexpr double kVertexHalfCircle = 0.0001;
constexpr double kClosingHalfCircle = 1e-6;

// A POLYLINE's spline-fit vertices: only those flagged as made by the fit (or carrying no flags) are kept.
void ReadSplineFitVertices(CReadAutoCAD& reader, CPointDataList& points) {
  bool pending = false;
  for (;;) {
    reader.ReadGroupPair();
    if (reader.ValueIs(u"VERTEX")) {
      pending = false;
    } else if (reader.GroupCode() == 10) {
      points.AddTail(WithKind(reader.ReadCoordinatePair(), 0));
      pending = true;
    } else if (reader.GroupCode() == 70) {
      if (pending && !(reader.ValueInt() & 8)) points.RemoveTail();
      pending = false;
    }
    if (reader.AtEnd() || (reader.IsDxfKeyword() && !reader.ValueIs(u"VERTEX"))) return;
  }
}

}  // namespace

bool ReadArc(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  reader.ReadPairsUntilGroup(10, [&] { TakeHead(reader, curve); });
  const CPointData centre = reader.ReadCoordinatePair();
  double r = 0, a0 = 0, a1 = 0, elevation = 0;
  DxfExtrusion extrusion;
  reader.ReadPairsUntilKeyword([&] {
    const int code = reader.GroupCode();
    switch (code) {
      case 30: elevation = reader.ValueNumber(); break;
      case 40: r = reader.ValueNumber(); break;
      case 50: a0 = reader.ValueNumber(); break;
      case 51: a1 = reader.ValueNumber(); break;
      default: TakeExtrusion(reader, extrusion); break;
    }
  });
  if (!(std::fabs(r) > 0.001 && std::fabs(a0 - a1) > 0.01)) return false;
  ArcToPoints(curve.m_PointList, a0, a1, centre, r);
  ToWorld(extrusion, elevation, curve.m_PointList);
  curve.m_PointList.GetHead().m_nIndex = 0;
  curve.m_PointList.GetTail().m_nIndex = 0;
  curve.m_bClosed = 0;
  return true;
}

bool ReadCircle(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  CPointData centre;
  double r = 0, elevation = 0;
  DxfExtrusion extrusion;
  reader.ReadPairsUntilKeyword([&] {
    switch (reader.GroupCode()) {
      case 10: centre = reader.ReadCoordinatePair(); break;
      case 30: elevation = reader.ValueNumber(); break;
      case 40: r = reader.ValueNumber(); break;
      default:
        if (!TakeExtrusion(reader, extrusion)) TakeHead(reader, curve);
        break;
    }
  });
  if (!(std::fabs(r) > 0.001)) return false;
  CPointDataList centreOnly;
  centreOnly.AddTail(centre);
  ToWorld(extrusion, elevation, centreOnly);
  CircleToPoints(curve.m_PointList, centreOnly.GetHead(), r);
  curve.m_bClosed = 1;
  return true;
}

bool ReadEllipse(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  CPointData centre, major;
  double ratio = 1.0, t0 = 0, t1 = 0;
  DxfExtrusion extrusion;
  reader.ReadPairsUntilKeyword([&] {
    switch (reader.GroupCode()) {
      case 10: centre = reader.ReadCoordinatePair(); break;
      case 11: major = reader.ReadCoordinatePair(); break;
      case 40: ratio = reader.ValueNumber(); break;
      case 41: t0 = reader.ValueNumber(); break;
      case 42: t1 = reader.ValueNumber(); break;
      default:
        if (!TakeExtrusion(reader, extrusion)) TakeHead(reader, curve);
        break;
    }
  });
  if (!(std::fabs(t0 - t1) > 0.01)) return false;
  const bool whole = IsWholeEllipse(t0, t1);
  // The parameters are angles: a turn more or less is the same ellipse, and large values would make the tracing
  // endless. An arc keeps its start and its counterclockwise span.
  if (!whole) {
    const double start = NormalizedTurn(t0);
    double span = NormalizedTurn(t1) - start;
    if (span <= 0) span += kTurn;
    t0 = start;
    t1 = start + span;
  }
  // Seen from behind the parameter runs the other way round: the arc from -t1 to -t0, traced backwards.
  const bool behind = extrusion.z < 0;
  if (behind) {
    const double start = -t1;
    t1 = -t0;
    t0 = start;
  }
  // Only the whole ellipse is closed; an elliptical arc stays open between its kind-0 ends.
  const int traced = EllipseToPoints(curve.m_PointList, t0, t1, centre, major, ratio);
  if (behind) Reverse(curve.m_PointList);
  curve.m_bClosed = traced == 1 && whole ? 1 : 0;
  return true;
}

bool ReadLineEntity(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  reader.ReadPairsUntilKeyword([&] {
    const int code = reader.GroupCode();
    if (code == 10 || code == 11) {
      curve.m_PointList.AddTail(WithKind(reader.ReadCoordinatePair(), 0));
    } else {
      TakeHead(reader, curve);
    }
  });
  RemoveCoincidentPoints(curve.m_PointList);
  if (curve.m_PointList.GetCount() != 2) return false;
  curve.m_PointList.GetHead().m_nIndex = 0;
  curve.m_PointList.GetTail().m_nIndex = 0;
  return true;
}

bool ReadPolyline(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  CPointDataList& points = curve.m_PointList;
  double bulge = 0, elevation = 0;
  bool bulgeSeen = false, splineFit = false, inVertex = false, flat = true;
  DxfExtrusion extrusion;
  for (;;) {
    reader.ReadGroupPair();
    if (reader.ValueIs(u"VERTEX")) {
      if (splineFit) {
        ReadSplineFitVertices(reader, points);
      } else {
        // A vertex's bulge comes after its coordinates and shapes the segment to the next vertex.
        if (!bulgeSeen) bulge = 0;
        bulgeSeen = false;
        inVertex = true;
        if (reader.ReadPairsUntilGroup(10, [] {})) {
          const CPointData q = WithKind(reader.ReadCoordinatePair(), 0);
          if (!points.IsEmpty()) AddPolylineBulgePoint(points, CPointData(points.GetTail()), q, bulge);
          points.AddTail(q);
        }
      }
    } else {
      switch (reader.GroupCode()) {
        case 30:
          if (!inVertex) elevation = reader.ValueNumber();
          break;
        case 42:
          bulge = reader.ValueNumber();
          bulgeSeen = true;
          break;
        case 70: {
          const int flags = reader.ValueInt();
          if (flags & 1) curve.m_bClosed = 1;
          if (flags & 4) splineFit = true;
          if ((flags & 8) && !points.IsEmpty()) points.GetTail().m_nType = 1;
          // The header's flag 8 marks a 3D polyline, whose vertices are in the drawing's coordinates.
          if ((flags & 8) && !inVertex) flat = false;
          break;
        }
        default:
          if (inVertex || !TakeExtrusion(reader, extrusion)) TakeHead(reader, curve);
          break;
      }
    }
    if (reader.AtEnd() || reader.IsDxfKeyword()) break;
  }
  if (points.GetCount() >= 2 && curve.m_bClosed && !splineFit && bulgeSeen &&
      !points.GetHead().IsSamePoint(points.GetTail())) {
    AddPolylineBulgePoint(points, CPointData(points.GetTail()), CPointData(points.GetHead()), bulge);
  }
  if (flat) ToWorld(extrusion, elevation, points);
  if (!HasEnoughPoints(points, curve.m_bClosed)) return false;
  MarkPolylineEnds(points, curve.m_bClosed != 0);
  return true;
}

bool ReadLWPolyline(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  CPointDataList& points = curve.m_PointList;
  // A vertex's bulge (group 42) comes after its coordinates, among its widths, and shapes the segment to the next
  // vertex; the last vertex's bulge shapes the closing segment.
  std::vector<CPointData> vertices;
  std::vector<double> bulges;
  int count = -1;  // group 90; without it every vertex is taken
  double elevation = 0;
  DxfExtrusion extrusion;
  reader.ReadPairsUntilKeyword([&] {
    const int code = reader.GroupCode();
    switch (code) {
      case 90: count = reader.ValueInt(); break;
      case 70: if (reader.ValueInt() & 1) curve.m_bClosed = 1; break;
      case 38: elevation = reader.ValueNumber(); break;
      case 10:
        vertices.push_back(WithKind(reader.ReadCoordinatePair(), 0));
        bulges.push_back(0);
        break;
      case 42: if (!bulges.empty()) bulges.back() = reader.ValueNumber(); break;
      default:
        if (!TakeExtrusion(reader, extrusion)) TakeHead(reader, curve);
        break;
    }
  });
  // A count of 0 rejects the entity; a larger count is trusted only as far as the vertices go.
  if (count == 0 || vertices.empty()) return false;
  if (count > 0 && std::size_t(count) < vertices.size()) {
    vertices.resize(std::size_t(count));
    bulges.resize(std::size_t(count));
  }
  points.AddTail(vertices.front());
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    AddLwPolylineBulgePoint(points, CPointData(points.GetTail()), vertices[i], bulges[i - 1], kVertexHalfCircle);
    points.AddTail(vertices[i]);
  }
  if (curve.m_bClosed) {
    AddLwPolylineBulgePoint(points, CPointData(points.GetTail()), CPointData(points.GetHead()), bulges.back(),
                            kClosingHalfCircle);
  }
  ToWorld(extrusion, elevation, points);
  RemoveCoincidentPoints(points);
  if (!HasEnoughPoints(points, curve.m_bClosed)) return false;
  MarkPolylineEnds(points, curve.m_bClosed != 0);
  return true;
}

bool ReadSpline(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  CPointDataList controlPoints, fitPoints;
  bool startTangent = false, endTangent = false;
  reader.ReadPairsUntilKeyword([&] {
    switch (reader.GroupCode()) {
      case 40: curve.m_KnotList.AddTail(reader.ValueNumber()); break;
      case 41: curve.m_WeightList.AddTail(reader.ValueNumber()); break;
      case 70: if (reader.ValueInt() & 1) curve.m_bClosed = 1; break;
      case 71: curve.m_nDegree = reader.ValueInt(); break;
      case 10: controlPoints.AddTail(WithKind(reader.ReadCoordinatePair(), 3)); break;
      case 11: fitPoints.AddTail(WithKind(reader.ReadCoordinatePair(), 1)); break;
      case 12:
        curve.m_StartTangent = reader.ReadCoordinatePair();
        startTangent = true;
        break;
      case 13:
        curve.m_EndTangent = reader.ReadCoordinatePair();
        endTangent = true;
        break;
      default: TakeHead(reader, curve); break;
    }
  });
  // The control points define the curve; fit points only when there are none (the curve then passes through them).
  if (!controlPoints.IsEmpty()) {
    curve.m_CtrlPointList = std::move(controlPoints);
    curve.m_bCtrlPoints = 1;
  } else {
    if (!fitPoints.IsEmpty()) {
      fitPoints.GetHead().m_nType = 0;
      fitPoints.GetTail().m_nType = 0;
    }
    curve.m_CtrlPointList = std::move(fitPoints);
    curve.m_bCtrlPoints = 0;
    curve.m_bEndTangents = startTangent && endTangent ? 1 : 0;
  }
  return HasEnoughPoints(curve.m_CtrlPointList, curve.m_bClosed);
}

}  // namespace kuv
