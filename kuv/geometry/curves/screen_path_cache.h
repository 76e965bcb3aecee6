// The screen path cache of a line object (tagScreenPathCache, kuv/model/line_point_set.h): its outline as last
// drawn, kept as pieces of design points with their pixels for one zoom and scroll position, so that redrawing at
// an unchanged view needs no geometry.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/line_point_set.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// How a piece of the cache is drawn (the flags array).
enum ScreenPieceKind : BYTE {
  kScreenPolyline = 1,
  kScreenBezier = 2,     // a Bezier when the piece has exactly 4 points, else a polyline
  kScreenArc = 3,        // an arc through exactly 3 points, else a polyline
  kScreenMarks = 5,      // start and end marks of exactly 2 points, when asked for and switched on
  kScreenPolylinePen6 = 6,  // a polyline with the editing state's kind-6 pen
  kScreenPolylinePen7 = 7,  // a polyline with the editing state's kind-7 pen
};

// What UpdateAndDrawScreenPath is asked to cache and draw.
struct ScreenPathRequest {
  tagDocEditState* state = nullptr;
  const DesignPointList* path = nullptr;
  BYTE closed = 0;
  INT curveParameter = 0;  // handed to the expansion of spline runs
  BYTE marks = 0;          // the kind-5 piece may be drawn
  BYTE rebuild = 0;        // empty the cache first, then refresh its pixels and draw it
};

// At the cache's own zoom and scroll pair: draws it and answers its piece count. Otherwise appends the path's
// pieces and a kind-5 piece of its first and last point (emptying the cache first with `rebuild`); with `rebuild`
// the pixels are recomputed and the cache is drawn (the piece count), without it nothing is drawn (0).
int UpdateAndDrawScreenPath(tagScreenPathCache& cache, const ScreenPathRequest& request);

// Appends the path's pieces (design points, piece ends and kinds): a straight piece (kinds 0, 12, 16) as kind 1, a
// spline run after it as one kind-1 piece of its curve, a Bezier group (kinds 1, 2) as kind 2, an arc (kind 4) as
// kind 3, an ellipse (kind 8) as the pieces of its Bezier run, which ends the walk. With `closed` a piece that runs
// past the tail takes the head. Answers the position of the point where a piece could not be built (null when the
// walk ran through).
POSITION AppendPathToScreenCache(const DesignPointList& path, tagScreenPathCache& cache, BYTE closed,
                                 INT curveParameter);

// The pixels of every design point by DesignToScreenPoint, replacing the old ones.
void RecomputeScreenPoints(const tagDocEditState& state, tagScreenPathCache& cache);

// Draws every piece on the back buffer (less the back-buffer offset) or else on the current DC; with `refresh` the
// cache first takes the editing state's zoom and scroll pair and its pixels. Answers the piece count.
int DrawScreenPath(tagDocEditState& state, tagScreenPathCache& cache, BYTE marks, BYTE refresh);

// Appends the piece a-b of `kind` (0 means 1) with its pixels.
void AddSegmentToScreenCache(const tagsu_dPOINT& b, const tagDocEditState& state, tagScreenPathCache& cache,
                             const tagsu_dPOINT& a, BYTE kind);

// Appends the rung (two points) as a kind-1 piece, each end moved 10 pixels outward; nothing without a rung.
void AddRungToScreenCache(const tagDocEditState& state, const tagsu_dPOINT* rung, tagScreenPathCache& cache);

// Empties the design points, pixels, piece ends and kinds.
void ClearScreenPathCache(tagScreenPathCache& cache);

}  // namespace kuv
