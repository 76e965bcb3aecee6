#include "kuv/stitch/columnengine/motif_drawing.h"

#include <array>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/stitch/columnengine/flexible_split_shape.h"

namespace kuv::columnengine {

namespace {

// Beyond this many halvings in one chain every piece counts as flat: coordinates that never settle still end.
constexpr int kMostHalvings = 65536;
constexpr double kSShaped = 1e100;

// Flattens a chain copied from the drawing into dst, then drops the chain's end, which the walk writes itself.
void FlattenPiece(DesignPointList& chain, DesignPointList& dst, double tolerance) {
  const INT_PTR before = dst.GetCount();
  FlattenBezierChain(chain, dst, tolerance);
  if (dst.GetCount() > before) dst.RemoveTail();
}

}  // namespace

void ScalePathToSize(DesignPointList& dst, const DesignPointList& src, double width, double height) {
  if (src.IsEmpty()) return;
  tagsu_dBOX box;
  PathToPolylineWithBox(src, box, 0);
  const double boxWidth = box.max.x - box.min.x;
  const double boxHeight = box.max.y - box.min.y;
  const double fx = boxWidth == 0 ? 0 : width / boxWidth;
  const double fy = boxHeight == 0 ? 0 : height / boxHeight;
  const tagsu_dPOINT origin = src.GetHead();
  for (tagsu_dPOINT p : src) {
    p.x = (p.x - origin.x) * fx;
    p.y = (p.y - origin.y) * fy;
    dst.AddTail(p);
  }
}

void FlattenMotifPath(DesignPointList& dst, const DesignPointList& src, double tolerance) {
  POSITION pos = src.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = src.GetNext(pos);
    switch (p.kind) {
      case kPointLine: dst.AddTail(p); break;
      case kPointBezier:
      case kPointBezierInRun: {
        DesignPointList chain;
        chain.AddTail(p);
        POSITION end = nullptr;
        for (int i = 0; i < 3; ++i) {
          if (pos == nullptr) return;
          end = pos;
          chain.AddTail(src.GetNext(pos));
        }
        FlattenPiece(chain, dst, tolerance);
        pos = end;  // the piece's end starts the next piece
        break;
      }
      case kPointArcStart: {
        POSITION next = pos;
        if (next == nullptr) return;
        const tagsu_dPOINT& middle = src.GetNext(next);
        if (next == nullptr) return;
        const tagsu_dPOINT& end = src.GetAt(next);
        const std::array<tagsu_dPOINT, 3> arc{p, middle, end};
        DesignPointList chain;
        ShapeRecordToOutline(arc, chain);
        FlattenPiece(chain, dst, tolerance);
        pos = next;
        break;
      }
      default: break;
    }
  }
}

void FlattenBezierChain(DesignPointList& chain, DesignPointList& dst, double tolerance) {
  int halvings = 0;
  POSITION start = chain.GetHeadPosition();
  for (;;) {
    POSITION at[4];
    POSITION walk = start;
    for (POSITION& slot : at) {
      if (walk == nullptr) return;
      slot = walk;
      chain.GetNext(walk);
    }
    const std::array<tagsu_dPOINT, 4> piece{chain.GetAt(at[0]), chain.GetAt(at[1]), chain.GetAt(at[2]),
                                            chain.GetAt(at[3])};
    if (halvings < kMostHalvings && BezierFlatness(piece[0], piece[1], piece[2], piece[3]) > tolerance) {
      chain.RemoveAt(at[1]);
      chain.RemoveAt(at[2]);
      SplitBezierAtHalf(piece, chain, start);
      ++halvings;
    } else if (at[3] == chain.GetTailPosition()) {
      break;
    } else {
      start = at[3];
    }
  }
  INT_PTR i = 0;
  for (const tagsu_dPOINT& p : chain) {
    if (i++ % 3 == 0) dst.AddTail(p);
  }
}

double BezierFlatness(const tagsu_dPOINT& p0, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, const tagsu_dPOINT& p3) {
  const double s1 = (p0.y - p3.y) * (p2.x - p3.x) - (p0.x - p3.x) * (p2.y - p3.y);
  const double s2 = (p0.y - p3.y) * (p1.x - p3.x) - (p0.x - p3.x) * (p1.y - p3.y);
  if (s1 * s2 < 0) return kSShaped;
  const std::array<tagsu_dPOINT, 4> piece{p0, p1, p2, p3};
  return BezierMidDeviation(piece);
}

}  // namespace kuv::columnengine
