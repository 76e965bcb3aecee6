// Where the knife line of the editing state crosses an object's outline or stitches: the flattened outline or
// the stitch list with every crossing inserted, and flags beside them from which the object classes cut
// themselves into pieces.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Flags beside the points of a knife output.
inline constexpr BYTE kKnifeOrdinaryPoint = 0;
inline constexpr BYTE kKnifeFirstPoint = 1;
inline constexpr BYTE kKnifeCrossing = 2;  // also the mark of the last point

// One entry beside a point of the flattened outline.
struct tagKnifePoint {
  BYTE kind = 0;  // 0 an ordinary point, 1 the first point, 3 a crossing; the closing marks write 2 or 1
  double x = 0;   // the crossing; 0 for outline points
  double y = 0;
  SHORT knifeStart = -1;  // the knife points that bound the crossed knife segment; -1 for outline points
  SHORT knifeEnd = -1;
};
inline constexpr BYTE kKnifePointCrossing = 3;

using KnifeFlagList = CList<BYTE, BYTE>;
using KnifePointList = CList<tagKnifePoint, tagKnifePoint>;

// Flattens the open outline piece by piece (curve runs as smooth curves, Bezier groups at 0.5, arcs on the 0.1
// grid, an ellipse whole, four-point segments at 0.4) onto `out`, with a flag per point in `flags` (1 for the
// first point of the walk, else 0) and, when given, a knife point per point. Every crossing of a knife segment with
// a segment of a piece whose box meets the knife box is inserted before the segment's second point, flagged 2,
// with a knife point of kind 3 naming the knife segment; the knife segments are taken in order, and a segment is
// not tested again across the crossing just inserted in it. Touching a vertex counts. At the end a rectangle or
// compound fill (kinds 2 and 5) of more than two points marks the point before the last as a first point; every
// other object marks its last point 2. Answers the number of crossings.
int KnifeCutOutline(const DesignPointList& outline, KnifeFlagList& flags, const tagDocEditState& state,
                    DesignPointList& out, int objectKind, KnifePointList* knifePoints);

// Copies the stitches to `out` with a flag each (1 for the first, else 0); where a stitch segment crosses the knife
// line, a crossing stitch (its point, every attribute zero) flagged 2 goes between its ends, for the first knife
// segment in order that crosses it only. The last flag becomes 2. Answers the number of crossings.
int KnifeCutStitches(const StitchPointList& stitches, const tagDocEditState& state, StitchPointList& out,
                     KnifeFlagList& flags);

// Appends every crossing of the knife line with the closed outline (flattened coarsely, curve runs as their
// chords) and, beside it, the outline position of the piece it lies on; the crossings are ordered along the
// outline, crossings on one piece by knife segment and then along the piece.
void KnifeCrossingsOfOutline(CArray<tagsu_dPOINT, tagsu_dPOINT>& crossings, CArray<POSITION, POSITION>& positions,
                             const DesignPointList& outline, const tagDocEditState& state);

}  // namespace kuv
