// Control-point paths drawn stretched into a pixel rectangle (outline thumbnails, shape thumbnails, the preview
// panes of the tatami dialogs). Each axis is mapped on its own, so the path fills the rectangle whatever its
// aspect ratio. Everything is drawn with the DC's current pen.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CDC;

namespace kuv {

// The path's box onto a rectangle of width x height pixels at `origin`.
struct ThumbnailMapping {
  double minX = 0;
  double minY = 0;
  double maxX = 0;
  double maxY = 0;
  int width = 0;
  int height = 0;
  POINT origin{};

  // origin.x + round((x - minX) * width / (maxX - minX)), or origin.x + round(x - minX) when the box has no width;
  // likewise for y. Rounded half away from zero.
  POINT Map(double x, double y) const;
};

// Where a path thumbnail goes: the DC, whether the path is closed, and the rectangle (5 pixels are kept free on
// every side).
struct ThumbnailTarget {
  CDC* dc = nullptr;
  BYTE closed = 0;
  RECT rect{};
};

// Draws the path into the target's rectangle, mapped from the box of its curves: straight pieces, spline runs,
// Bezier groups, arcs, an ellipse (which ends the walk) and four-point segments flattened at 0.4.
void DrawPathThumbnail(const ThumbnailTarget& target, const DesignPointList& path);

// The walk of DrawPathThumbnail with a given mapping.
void DrawPathInThumbnail(CDC& dc, const DesignPointList& path, const ThumbnailMapping& mapping, BYTE closed);

// An open list (an expanded ellipse) with the mapping: straight pieces, spline runs, Bezier groups and arcs; other
// kinds are passed over.
void DrawThumbnailPointList(CDC& dc, const DesignPointList& points, const ThumbnailMapping& mapping);

// MoveTo the first mapped point, then a Bezier through the other three.
void DrawThumbnailBezier(CDC& dc, const tagsu_dPOINT points[4], const ThumbnailMapping& mapping);

// The path mapped from the box (minX, minY)-(maxX, maxY) onto width x height pixels at (left, top): straight
// pieces, spline runs and Bezier groups (which may take the head with `closing`), arcs whose points all lie in the
// path, and an ellipse, which ends the walk; four-point segments are passed over.
void DrawOutlineInBox(double maxX, double minX, CDC& dc, const DesignPointList& path, double minY, double maxY,
                      int width, int height, int left, int top, BYTE closing);

}  // namespace kuv
