// Keeping, copying, comparing and transforming tatami boundary lists.
#include "kuv/geometry/fills/tatami_boundaries.h"

#include <memory>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/point_records.h"

namespace kuv {

namespace {

void FreeBoundary(tagTatamiBoundary* boundary) {
  DeleteBoundaryParm(boundary->parm);
  delete boundary->points;
  delete boundary->flatPoints;
  delete boundary;
}

// Runs `change(x, y)` on every point of every boundary and of its polyline; the attribute bytes stay as they are.
template <class Change>
void ForEachBoundaryPoint(TatamiBoundaryList& list, Change change) {
  for (tagTatamiBoundary* boundary : list) {
    for (DesignPointList* points : {boundary->points, boundary->flatPoints}) {
      if (!points) continue;
      for (tagsu_dPOINT& p : *points) change(p.x, p.y);
    }
  }
}

// Destination := a copy of the source list, or no list when the source has none.
void CopyOwnedPoints(DesignPointList*& destination, const DesignPointList* source) {
  if (!source) {
    delete destination;
    destination = nullptr;
    return;
  }
  if (destination)
    destination->RemoveAll();
  else
    destination = new DesignPointList();
  for (const tagsu_dPOINT& p : *source) destination->AddTail(p);
}

bool SamePointCoordinates(const DesignPointList& a, const DesignPointList& b) {
  if (a.GetCount() != b.GetCount()) return false;
  auto ib = b.begin();
  for (const tagsu_dPOINT& pa : a) {
    if (pa.x != ib->x || pa.y != ib->y) return false;
    ++ib;
  }
  return true;
}

// Scaling about an anchor keeps the anchor where it is.
double ScaledAbout(double anchor, double v, double factor) { return anchor - (anchor - v) * factor; }

}  // namespace

void ClearTatamiBoundaries(TatamiBoundaryList& list) {
  for (tagTatamiBoundary* boundary : list) {
    if (boundary->role >= kBorrowedBoundaryRole && !boundary->madeByList) continue;
    FreeBoundary(boundary);
  }
  list.RemoveAll();
}

void CopyTatamiBoundaries(TatamiBoundaryList& destination, const TatamiBoundaryList& source) {
  if (&destination == &source) return;
  ClearTatamiBoundaries(destination);
  for (const tagTatamiBoundary* from : source) {
    // In the list before it is filled, so a failed copy leaves nothing unowned.
    auto fresh = std::make_unique<tagTatamiBoundary>();
    fresh->madeByList = true;
    destination.Add(fresh.get());
    CopyTatamiBoundary(*fresh.release(), *from);
  }
}

void CopyTatamiBoundary(tagTatamiBoundary& destination, const tagTatamiBoundary& source) {
  if (&destination == &source) return;
  destination.shapeKind = source.shapeKind;
  destination.role = source.role;
  destination.flag = source.flag;

  CopyOwnedPoints(destination.points, source.points);
  CopyOwnedPoints(destination.flatPoints, source.flatPoints);

  if (!source.parm) {
    DeleteBoundaryParm(destination.parm);
    destination.parm = nullptr;
    return;
  }
  if (!destination.parm) destination.parm = new tagBoundaryParm();
  tagBoundaryParm& to = *destination.parm;
  const tagBoundaryParm& from = *source.parm;
  to.p1 = from.p1;
  to.p2 = from.p2;
  to.p3 = from.p3;
  to.p4 = from.p4;
  to.p5 = from.p5;
  to.p6 = from.p6;
  if (from.sub) {
    if (!to.sub) to.sub = new tagBoundarySubParm();
    *to.sub = *from.sub;
  } else {
    delete to.sub;
    to.sub = nullptr;
  }
}

bool IsSameBoundaryParm(const tagBoundaryParm& a, const tagBoundaryParm& b) {
  if (a.p3 != b.p3 || a.p4 != b.p4 || a.p5 != b.p5 || a.p6 != b.p6) return false;
  if (!a.sub || !b.sub) return !a.sub && !b.sub;
  const tagBoundarySubParm& x = *a.sub;
  const tagBoundarySubParm& y = *b.sub;
  return x.s1 == y.s1 && x.s2 == y.s2 && x.s3 == y.s3 && x.s4 == y.s4 && x.s5 == y.s5 && x.s6 == y.s6 &&
         x.s7 == y.s7;
}

bool IsSameTatamiBoundaries(const TatamiBoundaryList& a, const TatamiBoundaryList& b) {
  if (a.GetSize() != b.GetSize()) return false;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    const tagTatamiBoundary& x = *a[i];
    const tagTatamiBoundary& y = *b[i];
    if (x.shapeKind != y.shapeKind || x.role != y.role) return false;
    if (!x.points != !y.points) return false;
    if (x.points && !SamePointCoordinates(*x.points, *y.points)) return false;
    if (!x.parm != !y.parm) return false;
    if (x.parm && !IsSameBoundaryParm(*x.parm, *y.parm)) return false;
  }
  return true;
}

void OffsetTatamiBoundaries(double& dx, double& dy, TatamiBoundaryList& list) {
  const double ox = dx, oy = dy;
  ForEachBoundaryPoint(list, [&](double& x, double& y) {
    x += ox;
    y += oy;
  });
  dx = 0;
  dy = 0;
}

void RotateTatamiBoundaries(double cx, double cy, double& angle, TatamiBoundaryList& list) {
  const double turn = angle;
  ForEachBoundaryPoint(list, [&](double& x, double& y) { RotatePointAboutCentre(x, y, cx, cy, turn); });
  angle = 0;
}

void ScaleTatamiBoundaries(const tagsu_dBOX& box, double fx, double fy, INT& handleCode, TatamiBoundaryList& list) {
  const double x0 = box.min.x, y0 = box.min.y, x1 = box.max.x, y1 = box.max.y;
  // The anchor of each coordinate per handle; a null anchor leaves that coordinate alone.
  const double* ax = nullptr;
  const double* ay = nullptr;
  switch (handleCode) {
    case -18: ax = &x1; break;
    case -17: ax = &x1; ay = &y0; break;
    case -16: ay = &y0; break;
    case -15: ax = &x0; ay = &y0; break;
    case -14: ax = &x0; break;
    case -13: ax = &x0; ay = &y1; break;
    case -12: ay = &y1; break;
    case -11: ax = &x1; ay = &y1; break;
    default: break;
  }
  if (ax || ay) {
    ForEachBoundaryPoint(list, [&](double& x, double& y) {
      if (ax) x = ScaledAbout(*ax, x, fx);
      if (ay) y = ScaledAbout(*ay, y, fy);
    });
  }
  handleCode = 0;
}

void ScaleOffsetTatamiBoundaries(double& dx, double& dy, const tagsu_dBOX& box, double fx, double fy,
                                 INT& transformCode, TatamiBoundaryList& list) {
  const double ox = dx, oy = dy;
  const double x0 = box.min.x, y0 = box.min.y, x1 = box.max.x, y1 = box.max.y;
  switch (transformCode) {
    case -17:
      ForEachBoundaryPoint(list, [&](double& x, double&) { x = ScaledAbout(x1, x, fx) - ox; });
      break;
    case -15:
      ForEachBoundaryPoint(list, [&](double& x, double& y) {
        x = ScaledAbout(x0, x, fx) - ox;
        y = ScaledAbout(y0, y, fy) - oy;
      });
      break;
    case -11:
      ForEachBoundaryPoint(list, [&](double&, double& y) { y = ScaledAbout(y1, y, fy) - oy; });
      break;
    default:
      break;
  }
  transformCode = 0;
  dx = 0;
  dy = 0;
}

void ShearTatamiBoundaries(double k, double anchor, INT& transformCode, const tagsu_dBOX& box,
                           TatamiBoundaryList& list) {
  const double y0 = box.min.y, x1 = box.max.x;
  switch (transformCode) {
    case -18:
      ForEachBoundaryPoint(list, [&](double& x, double& y) { y -= (x1 - x) * k; });
      break;
    case -16:
      ForEachBoundaryPoint(list, [&](double& x, double& y) { x -= (y0 - y) * k; });
      break;
    case -14:
      ForEachBoundaryPoint(list, [&](double& x, double& y) { y += (anchor - x) * k; });
      break;
    case -12:
      ForEachBoundaryPoint(list, [&](double& x, double& y) { x += (anchor - y) * k; });
      break;
    default:
      break;
  }
  transformCode = 0;
}

}  // namespace kuv
