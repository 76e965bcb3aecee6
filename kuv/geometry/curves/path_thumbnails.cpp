#include "kuv/geometry/curves/path_thumbnails.h"

#include "kuv/cad/round.h"
#include "kuv/geometry/curves/bezier_segment_flattening.h"
#include "kuv/geometry/curves/control_point_walk.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/geometry/paths/outline_bounds.h"
#include "kuv/geometry/points/view_mapping.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr int kThumbnailMargin = 5;
constexpr double kSegmentTolerance = 0.4;

// Which pieces a thumbnail walk draws beside straight pieces, spline runs and Bezier groups.
struct ThumbnailWalk {
  bool segments = true;  // four-point segments (kind 13), flattened
  bool ellipses = true;  // an ellipse (kind 8), drawn as its point list; it ends the walk
  bool arcsWrap = true;  // an arc may take the head of a closed path
};

int MapAxis(double v, double low, double high, int size) {
  const double d = v - low;
  return RoundToInt(high != low ? d * size / (high - low) : d);
}

// The spline run after P with the mapping; answers where the walk goes on.
POSITION DrawSplineRun(CDC& dc, const DesignPointList& path, const ControlPiece& piece,
                       const ThumbnailMapping& mapping) {
  SplineRunPreview preview;
  preview.dc = &dc;
  preview.path = &path;
  preview.position = piece.after;
  preview.start = *piece.points[0];
  preview.minX = mapping.minX;
  preview.minY = mapping.minY;
  preview.maxX = mapping.maxX;
  preview.maxY = mapping.maxY;
  preview.width = mapping.width;
  preview.height = mapping.height;
  preview.origin = mapping.origin;
  preview.secondFamily = piece.points[1]->kind == kPointSpline2 ? 1 : 0;
  DrawSplineRunScaled(preview);
  return preview.position;
}

void DrawMappedPolyline(CDC& dc, const DesignPointList& points, const ThumbnailMapping& mapping) {
  POSITION pos = points.GetHeadPosition();
  if (pos == nullptr) return;
  const tagsu_dPOINT& first = points.GetNext(pos);
  dc.MoveTo(mapping.Map(first.x, first.y));
  while (pos != nullptr) {
    const tagsu_dPOINT& p = points.GetNext(pos);
    dc.LineTo(mapping.Map(p.x, p.y));
  }
}

void WalkThumbnail(CDC& dc, const DesignPointList& path, const ThumbnailMapping& mapping, BYTE closed,
                   ThumbnailWalk walk) {
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    if (path.GetAt(pos).kind == kPointLineFar) {  // starts no piece here
      path.GetNext(pos);
      continue;
    }
    ControlPiece piece;
    if (!ReadControlPiece(path, pos, closed, piece)) return;
    switch (piece.type) {
      case ControlPieceType::kStraight:
        if (StartsSplineRun(piece)) {
          pos = DrawSplineRun(dc, path, piece, mapping);
          continue;
        }
        dc.MoveTo(mapping.Map(piece.points[0]->x, piece.points[0]->y));
        dc.LineTo(mapping.Map(piece.points[1]->x, piece.points[1]->y));
        break;
      case ControlPieceType::kCubic: {
        const tagsu_dPOINT group[4] = {*piece.points[0], *piece.points[1], *piece.points[2], *piece.points[3]};
        DrawThumbnailBezier(dc, group, mapping);
        break;
      }
      case ControlPieceType::kArc:
        if (piece.closing && !walk.arcsWrap) return;
        DrawArcThroughPoints(dc, mapping.Map(piece.points[0]->x, piece.points[0]->y),
                             mapping.Map(piece.points[1]->x, piece.points[1]->y),
                             mapping.Map(piece.points[2]->x, piece.points[2]->y));
        break;
      case ControlPieceType::kEllipse: {
        if (!walk.ellipses) {
          pos = piece.after;
          continue;
        }
        DesignPointList ellipse;
        EllipseToBezierPath(ellipse, *piece.points[0], *piece.points[1], *piece.points[2]);
        DrawThumbnailPointList(dc, ellipse, mapping);
        return;
      }
      case ControlPieceType::kSegment: {
        if (!walk.segments) {
          pos = piece.after;
          continue;
        }
        DesignPointList segment;
        for (int i = 0; i < piece.count; ++i) segment.AddTail(*piece.points[i]);
        DesignPointList flat;
        FlattenBezierSegment(segment, kSegmentTolerance, flat);
        DrawMappedPolyline(dc, flat, mapping);
        break;
      }
      case ControlPieceType::kNone:
        break;
    }
    pos = piece.resume;
  }
}

}  // namespace

POINT ThumbnailMapping::Map(double x, double y) const {
  return POINT{origin.x + MapAxis(x, minX, maxX, width), origin.y + MapAxis(y, minY, maxY, height)};
}

void DrawPathThumbnail(const ThumbnailTarget& target, const DesignPointList& path) {
  if (target.dc == nullptr) return;
  OutlineBox box;
  AccumulateCurveListBounds(path, box);
  if (box.first) return;  // no point
  ThumbnailMapping mapping;
  mapping.minX = box.minX;
  mapping.minY = box.minY;
  mapping.maxX = box.maxX;
  mapping.maxY = box.maxY;
  mapping.origin = POINT{target.rect.left + kThumbnailMargin, target.rect.top + kThumbnailMargin};
  mapping.width = (target.rect.right - kThumbnailMargin) - mapping.origin.x;
  mapping.height = (target.rect.bottom - kThumbnailMargin) - mapping.origin.y;
  DrawPathInThumbnail(*target.dc, path, mapping, target.closed);
}

void DrawPathInThumbnail(CDC& dc, const DesignPointList& path, const ThumbnailMapping& mapping, BYTE closed) {
  WalkThumbnail(dc, path, mapping, closed, ThumbnailWalk{});
}

void DrawThumbnailPointList(CDC& dc, const DesignPointList& points, const ThumbnailMapping& mapping) {
  WalkThumbnail(dc, points, mapping, 0, ThumbnailWalk{false, false, true});
}

void DrawThumbnailBezier(CDC& dc, const tagsu_dPOINT points[4], const ThumbnailMapping& mapping) {
  const POINT rest[3] = {mapping.Map(points[1].x, points[1].y), mapping.Map(points[2].x, points[2].y),
                         mapping.Map(points[3].x, points[3].y)};
  dc.MoveTo(mapping.Map(points[0].x, points[0].y));
  dc.PolyBezierTo(rest, 3);
}

void DrawOutlineInBox(double maxX, double minX, CDC& dc, const DesignPointList& path, double minY, double maxY,
                      int width, int height, int left, int top, BYTE closing) {
  ThumbnailMapping mapping;
  mapping.minX = minX;
  mapping.minY = minY;
  mapping.maxX = maxX;
  mapping.maxY = maxY;
  mapping.width = width;
  mapping.height = height;
  mapping.origin = POINT{left, top};
  WalkThumbnail(dc, path, mapping, closing, ThumbnailWalk{false, true, false});
}

}  // namespace kuv
