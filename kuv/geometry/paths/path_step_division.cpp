#include "kuv/geometry/paths/path_step_division.h"

#include <cmath>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

namespace {

POSITION After(const DesignPointList& path, POSITION at) {
  if (at == nullptr) return nullptr;
  path.GetNext(at);
  return at;
}

void AppendDividedPiece(const DesignPointList& piece, DesignPointList& out, double step) {
  DesignPointList divided;
  DividePathByLengthEx(piece, divided, step, 0, 0);
  POSITION at = divided.GetHeadPosition();
  if (at != nullptr && !out.IsEmpty()) {
    const tagsu_dPOINT& first = divided.GetAt(at);
    const tagsu_dPOINT& tail = out.GetTail();
    if (std::fabs(first.x - tail.x) < kPlanarEpsilon && std::fabs(first.y - tail.y) < kPlanarEpsilon)
      divided.GetNext(at);
  }
  while (at != nullptr) {
    tagsu_dPOINT p = divided.GetNext(at);
    p.mark = 0;
    p.kind = kPointLine;
    out.AddTail(p);
  }
}

}  // namespace

void DividePathAtStep(const DesignPointList& path, DesignPointList& out, double step) {
  if (!std::isfinite(step) || !(step > 0)) return;
  DesignPointList piece;
  POSITION at = path.GetHeadPosition();
  while (at != nullptr) {
    const tagsu_dPOINT& p = path.GetNext(at);
    piece.RemoveAll();
    POSITION n = at;
    const POSITION nn = After(path, n);
    const POSITION nnn = After(path, nn);
    if (p.kind == kPointBezier || p.kind == kPointBezierInRun) {
      if (nnn == nullptr) break;
      DesignPointList controls;
      controls.AddTail(p);
      controls.AddTail(path.GetAt(n));
      controls.AddTail(path.GetAt(nn));
      controls.AddTail(path.GetAt(nnn));
      FlattenBezierPath(controls, kFlatteningTolerance, piece);
      at = nnn;
    } else if (p.kind == kPointEllipse) {
      if (nn == nullptr) break;
      DesignPointList ring;
      EllipseToBezierPath(ring, p, path.GetAt(n), path.GetAt(nn));
      FlattenPathToPolyline(piece, ring, 0);
      at = nullptr;  // an ellipse is the whole path
    } else if (p.kind == kPointArcStart) {
      if (nn == nullptr) break;
      DesignPointList arc;
      arc.AddTail(p);
      arc.AddTail(path.GetAt(n));
      arc.AddTail(path.GetAt(nn));
      arc.GetTail().kind = kPointLine;
      FlattenPathToPolyline(piece, arc, 0);
      at = nn;
    } else if (p.kind == kPointBezierControl || p.kind == kPointArcMiddle || p.kind == kPointEllipseBox) {
      continue;
    } else {
      if (n == nullptr) break;
      piece.AddTail(p);
      piece.AddTail(path.GetAt(n));
    }
    AppendDividedPiece(piece, out, step);
  }
}

}  // namespace kuv
