#include "kuv/geometry/curves/control_point_walk.h"

namespace kuv {

namespace {

POSITION After(const DesignPointList& path, POSITION pos) {
  path.GetNext(pos);
  return pos;
}

// The end of a piece that needs the point after `from`: that point, or on a closed path past the tail the head.
bool PieceEnd(const DesignPointList& path, POSITION from, BYTE closed, POSITION& end, bool& atClosing) {
  end = After(path, from);
  atClosing = false;
  if (end != nullptr) return true;
  if (!closed) return false;
  end = path.GetHeadPosition();
  atClosing = true;
  return true;
}

}  // namespace

bool ReadControlPiece(const DesignPointList& path, POSITION pos, BYTE closed, ControlPiece& piece) {
  piece = ControlPiece{};
  const tagsu_dPOINT& p = path.GetAt(pos);
  const POSITION n = After(path, pos);
  piece.after = n;
  POSITION e = nullptr;
  bool atClosing = false;
  switch (p.kind) {
    case kPointLine:
    case kPointLineFar:
    case kPointSpline:
    case kPointSpline2:
      if (!PieceEnd(path, pos, closed, e, atClosing)) return false;
      piece.type = ControlPieceType::kStraight;
      piece.points[0] = &p;
      piece.points[1] = &path.GetAt(e);
      piece.count = 2;
      piece.resume = n;
      piece.closing = atClosing;
      return true;
    case kPointBezier:
    case kPointBezierInRun: {
      if (n == nullptr) return false;
      const POSITION n2 = After(path, n);
      if (n2 == nullptr || !PieceEnd(path, n2, closed, e, atClosing)) return false;
      piece.type = ControlPieceType::kCubic;
      piece.points[0] = &p;
      piece.points[1] = &path.GetAt(n);
      piece.points[2] = &path.GetAt(n2);
      piece.points[3] = &path.GetAt(e);
      piece.count = 4;
      piece.resume = atClosing ? nullptr : e;
      piece.closing = atClosing;
      return true;
    }
    case kPointArcStart:
    case kPointEllipse:
      if (n == nullptr || !PieceEnd(path, n, closed, e, atClosing)) return false;
      piece.type = p.kind == kPointArcStart ? ControlPieceType::kArc : ControlPieceType::kEllipse;
      piece.points[0] = &p;
      piece.points[1] = &path.GetAt(n);
      piece.points[2] = &path.GetAt(e);
      piece.count = 3;
      piece.resume = (atClosing || p.kind == kPointEllipse) ? nullptr : e;
      piece.closing = atClosing;
      return true;
    case kPointCurveLeadIn: {
      if (n == nullptr || !PieceEnd(path, n, closed, e, atClosing)) return false;
      piece.type = ControlPieceType::kSegment;
      POSITION before = pos;
      path.GetPrev(before);
      if (before != nullptr) piece.points[piece.count++] = &path.GetAt(before);
      piece.points[piece.count++] = &p;
      piece.points[piece.count++] = &path.GetAt(n);
      piece.points[piece.count++] = &path.GetAt(e);
      piece.resume = atClosing ? nullptr : After(path, e);
      piece.closing = atClosing;
      return true;
    }
    default:
      piece.resume = n;
      return true;
  }
}

}  // namespace kuv
