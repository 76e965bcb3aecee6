#include "kuv/cad/dxf_curve_readers.h"

#include <cmath>

#include "kuv/cad/dxf_arc_points.h"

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
  double r = 0, a0 = 0, a1 = 0;
  reader.ReadPairsUntilKeyword([&] {
    switch (reader.GroupCode()) {
      case 40: r = reader.ValueNumber(); break;
      case 50: a0 = reader.ValueNumber(); break;
      case 51: a1 = reader.ValueNumber(); break;
      default: break;
    }
  });
  if (!(std::fabs(r) > 0.001 && std::fabs(a0 - a1) > 0.01)) return false;
  ArcToPoints(curve.m_PointList, a0, a1, centre, r);
  curve.m_PointList.GetHead().m_nIndex = 0;
  curve.m_PointList.GetTail().m_nIndex = 0;
  curve.m_bClosed = 0;
  return true;
}

bool ReadCircle(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  CPointData centre;
  double r = 0;
  bool mirrored = false;
  reader.ReadPairsUntilKeyword([&] {
    switch (reader.GroupCode()) {
      case 10: centre = reader.ReadCoordinatePair(); break;
      case 40: r = reader.ValueNumber(); break;
      case 230: if (reader.ValueInt() == -1) mirrored = true; break;
      default: TakeHead(reader, curve); break;
    }
  });
  // An extrusion pointing down shows the circle from behind: mirrored in x.
  if (mirrored) centre.m_dX = -centre.m_dX;
  if (!(std::fabs(r) > 0.001)) return false;
  CircleToPoints(curve.m_PointList, centre, r);
  curve.m_bClosed = 1;
  return true;
}

bool ReadEllipse(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  CPointData centre, major;
  double ratio = 1.0, t0 = 0, t1 = 0;
  reader.ReadPairsUntilKeyword([&] {
    switch (reader.GroupCode()) {
      case 10: centre = reader.ReadCoordinatePair(); break;
      case 11: major = reader.ReadCoordinatePair(); break;
      case 40: ratio = reader.ValueNumber(); break;
      case 41: t0 = reader.ValueNumber(); break;
      case 42: t1 = reader.ValueNumber(); break;
      default: TakeHead(reader, curve); break;
    }
  });
  if (!(std::fabs(t0 - t1) > 0.01)) return false;
  // Only the whole ellipse is closed; an elliptical arc stays open between its kind-0 ends.
  const int traced = EllipseToPoints(curve.m_PointList, t0, t1, centre, major, ratio);
  curve.m_bClosed = traced == 1 && IsWholeEllipse(t0, t1) ? 1 : 0;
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
  double bulge = 0;
  bool bulgeSeen = false, mirrored = false, splineFit = false;
  for (;;) {
    reader.ReadGroupPair();
    if (reader.ValueIs(u"VERTEX")) {
      if (splineFit) {
        ReadSplineFitVertices(reader, points);
      } else {
        // A vertex's bulge comes after its coordinates and shapes the segment to the next vertex.
        if (!bulgeSeen) bulge = 0;
        bulgeSeen = false;
        if (reader.ReadPairsUntilGroup(10, [] {})) {
          CPointData q = WithKind(reader.ReadCoordinatePair(), 0);
          if (mirrored) q.m_dX = -q.m_dX;
          if (!points.IsEmpty()) AddPolylineBulgePoint(points, CPointData(points.GetTail()), q, bulge);
          points.AddTail(q);
        }
      }
    } else {
      switch (reader.GroupCode()) {
        case 42:
          bulge = reader.ValueNumber();
          bulgeSeen = true;
          break;
        case 230:
          if (reader.ValueNumber() < 0) mirrored = true;
          break;
        case 70: {
          const int flags = reader.ValueInt();
          if (flags & 1) curve.m_bClosed = 1;
          if (flags & 4) splineFit = true;
          if ((flags & 8) && !points.IsEmpty()) points.GetTail().m_nType = 1;
          break;
        }
        default:
          TakeHead(reader, curve);
          break;
      }
    }
    if (reader.AtEnd() || reader.IsDxfKeyword()) break;
  }
  if (points.GetCount() >= 2 && curve.m_bClosed && !splineFit && bulgeSeen &&
      !points.GetHead().IsSamePoint(points.GetTail())) {
    AddPolylineBulgePoint(points, CPointData(points.GetTail()), CPointData(points.GetHead()), bulge);
  }
  if (!HasEnoughPoints(points, curve.m_bClosed)) return false;
  MarkPolylineEnds(points, curve.m_bClosed != 0);
  return true;
}

bool ReadLWPolyline(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  CPointDataList& points = curve.m_PointList;
  int count = 0;
  bool rejected = false;
  do {
    reader.ReadGroupPair();
    const int code = reader.GroupCode();
    if (code == 90) {
      count = reader.ValueInt();
      rejected = count == 0;
    } else if (code == 70) {
      if (reader.ValueInt() & 1) curve.m_bClosed = 1;
    } else if (code == 10) {
      points.AddTail(WithKind(reader.ReadCoordinatePair(), 0));
      break;
    } else {
      TakeHead(reader, curve);
    }
  } while (!rejected && !reader.IsDxfKeyword() && !reader.AtEnd());
  // Without a first vertex the entity ended at the next keyword: reading on would take the next entity's points.
  if (rejected || points.IsEmpty()) return false;

  // The announced count is trusted only as far as the file goes: a truncated file ends the loop.
  for (int i = 1; i < count; ++i) {
    double bulge = 0;
    const bool found = reader.ReadPairsUntilGroup(10, [&] {
      if (reader.GroupCode() == 42) bulge = reader.ValueNumber();
    });
    if (!found) break;
    const CPointData q = WithKind(reader.ReadCoordinatePair(), 0);
    AddLwPolylineBulgePoint(points, CPointData(points.GetTail()), q, bulge, kVertexHalfCircle);
    points.AddTail(q);
  }
  if (curve.m_bClosed) {
    // Only the pair right after the last vertex may hold its bulge.
    reader.ReadGroupPair();
    if (reader.GroupCode() == 42) {
      AddLwPolylineBulgePoint(points, CPointData(points.GetTail()), CPointData(points.GetHead()),
                              reader.ValueNumber(), kClosingHalfCircle);
    }
  }
  RemoveCoincidentPoints(points);
  if (!HasEnoughPoints(points, curve.m_bClosed)) return false;
  MarkPolylineEnds(points, curve.m_bClosed != 0);
  return true;
}

bool ReadSpline(CReadAutoCAD& reader, CCurveNotchInfor& curveNotch) {
  curveNotch.Reset();
  CCurveInfor& curve = curveNotch.m_Curve;
  CPointDataList& defining = curve.m_CtrlPointList;
  bool useControlPoints = true;
  int controlCount = 0, fitCount = 0;
  bool done = false;
  do {
    reader.ReadGroupPair();
    const int code = reader.GroupCode();
    switch (code) {
      case 40: curve.m_KnotList.AddTail(reader.ValueNumber()); break;
      case 41: curve.m_WeightList.AddTail(reader.ValueNumber()); break;
      case 70: if (reader.ValueInt() & 1) curve.m_bClosed = 1; break;
      case 73:
        controlCount = reader.ValueInt();
        if (controlCount == 0) return false;
        break;
      case 74:
        fitCount = reader.ValueInt();
        useControlPoints = fitCount == 0;
        break;
      default: TakeHead(reader, curve); break;
    }
    // The counts are trusted only as far as the file goes: a truncated file ends the point loops.
    if (useControlPoints && code == 10) {
      defining.AddTail(WithKind(reader.ReadCoordinatePair(), 3));
      while (defining.GetCount() < controlCount && reader.ReadPairsUntilGroup(10, [] {})) {
        defining.AddTail(WithKind(reader.ReadCoordinatePair(), 3));
      }
      done = true;
    } else if (!useControlPoints && code == 11) {
      defining.AddTail(WithKind(reader.ReadCoordinatePair(), 0));
      while (defining.GetCount() < fitCount && reader.ReadPairsUntilGroup(11, [] {})) {
        defining.AddTail(WithKind(reader.ReadCoordinatePair(), 1));
      }
      defining.GetTail().m_nType = 0;
      done = true;
    }
  } while (!done && !reader.IsDxfKeyword() && !reader.AtEnd());
  curve.m_bCtrlPoints = useControlPoints ? 1 : 0;
  return HasEnoughPoints(defining, curve.m_bClosed);
}

}  // namespace kuv
