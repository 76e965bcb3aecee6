#include "kuv/geometry/paths/path_transforms.h"

#include <array>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/curves/elliptical_arcs.h"
#include "kuv/geometry/paths/path_ranges.h"

namespace kuv {

namespace {

POSITION After(const DesignPointList& path, POSITION pos) {
  path.GetNext(pos);
  return pos;
}

// Appends the converted points but the last. When the path goes on after `end` the walk continues there (the
// point appends itself); otherwise the last converted point closes the copy with kind 0 and the walk ends.
POSITION AppendConverted(DesignPointList& out, const DesignPointList& converted, const DesignPointList& path,
                         POSITION end) {
  for (POSITION pos = converted.GetHeadPosition(); pos != converted.GetTailPosition();) {
    out.AddTail(converted.GetNext(pos));
  }
  if (end != nullptr && After(path, end) != nullptr) return end;
  if (!converted.IsEmpty()) {
    tagsu_dPOINT closing = converted.GetTail();
    closing.kind = kPointLine;
    out.AddTail(closing);
  }
  return nullptr;
}

}  // namespace

void ArcsToBezierPath(DesignPointList& out, const DesignPointList& path) {
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = path.GetAt(pos);
    const POSITION next = After(path, pos);
    if (p.kind != kPointArcStart && p.kind != kPointEllipse) {
      out.AddTail(p);
      pos = next;
      continue;
    }
    if (next == nullptr) {
      tagsu_dPOINT last = p;
      last.kind = kPointLine;
      out.AddTail(last);
      return;
    }
    DesignPointList converted;
    if (p.kind == kPointArcStart && path.GetAt(next).kind != kPointEllipse) {
      const POSITION end = After(path, next);
      const std::array<tagsu_dPOINT, 3> arc{p, path.GetAt(next),
                                            path.GetAt(end != nullptr ? end : path.GetHeadPosition())};
      ShapeRecordToOutline(arc, converted);
      pos = AppendConverted(out, converted, path, end);
    } else if (p.kind == kPointArcStart) {
      // S, then the ellipse's three points, the through point and the end; the head stands in for a missing end.
      std::array<tagsu_dPOINT, 6> arc{p};
      POSITION at = next;
      POSITION end = nullptr;  // the sixth point's position
      int n = 1;
      for (; n < 6 && at != nullptr; ++n) {
        end = at;
        arc[n] = path.GetNext(at);
      }
      if (n < 5) {
        // Too few points for an elliptical arc: the start is kept as a plain point, the rest by its own kinds.
        tagsu_dPOINT plain = p;
        plain.kind = kPointLine;
        out.AddTail(plain);
        pos = next;
        continue;
      }
      if (n == 5) arc[5] = path.GetHead();
      EllipticalArcToBezierPath(arc, converted);
      pos = AppendConverted(out, converted, path, n == 6 ? end : nullptr);
    } else {
      const POSITION third = After(path, next);
      EllipseToBezierPath(converted, p, path.GetAt(next),
                          path.GetAt(third != nullptr ? third : path.GetHeadPosition()));
      for (const tagsu_dPOINT& q : converted) out.AddTail(q);
      pos = third != nullptr ? After(path, third) : nullptr;
    }
  }
}

void ScalePathAboutBoxMin(DesignPointList& path, double factor) {
  if (factor == 1.0) return;
  tagsu_dBOX box;
  PathToPolylineWithBox(path, box, 0);
  for (tagsu_dPOINT& p : path) {
    p.x = box.min.x + (p.x - box.min.x) * factor;
    p.y = box.min.y + (p.y - box.min.y) * factor;
  }
}

void GrowPathFromBoxCentre(DesignPointList& path, double distance) {
  if (distance == 0) return;
  tagsu_dBOX box;
  PathToPolylineWithBox(path, box, 0);
  for (tagsu_dPOINT& p : path) {
    tagsu_dPOINT moved = p;
    if (PointBeyondOnLine(moved, p, box.centre, distance)) {
      p.x = moved.x;
      p.y = moved.y;
    }
  }
}

void ReversePathPiece(DesignPointList& path, const tagGROUP_INFO& piece) {
  if (piece.first == nullptr || piece.last == nullptr) return;
  DesignPointList copy;
  CopyPointListRangeClosed(copy, path, piece);
  if (copy.IsEmpty()) return;
  const bool singleArc = copy.GetCount() == 3 && copy.GetHead().kind == kPointArcStart;
  DesignPointList reversed;
  AppendPathRange(1, reversed, copy, copy.GetHeadPosition(), copy.GetTailPosition());
  if (GroupLowByte(piece) == 1 && !reversed.IsEmpty()) reversed.RemoveTail();

  POSITION node = piece.first;
  for (POSITION from = reversed.GetHeadPosition(); from != nullptr && node != nullptr;) {
    const bool lastNode = node == piece.last;
    path.GetNext(node) = reversed.GetNext(from);
    if (lastNode) break;
  }
  if (singleArc && path.GetCount() == 3) {
    path.GetHead().kind = kPointArcStart;
    path.GetTail().kind = kPointLine;
  }
}

}  // namespace kuv
