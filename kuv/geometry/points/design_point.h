// The design point of every outline, its point kinds, and the double bounding box built from it.
#pragma once

#include <type_traits>

#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/base/types.h"
#include "platform/io/wire.h"

namespace kuv {

// How an outline runs on from a point. The generic path walkers (bounding boxes, polyline expansion, flattening)
// follow this table; "next" is the following list element, and a closed path borrows its head for pieces that run
// past the tail.
enum PointKind : BYTE {
  kPointLine = 0,           // straight segment to the next point
  kPointBezier = 1,         // cubic Bezier: this point, two control points, the end (which starts the next piece)
  kPointBezierInRun = 2,    // as kPointBezier; split points and inner on-curve points of an ellipse
  kPointBezierControl = 3,  // consumed by the Bezier point before it
  kPointArcStart = 4,       // arc through this point, the next (middle) and the one after (end)
  kPointArcMiddle = 5,      // consumed by the arc start before it
  kPointLineFar = 6,        // as kPointLine; the on-curve copy marks a vertex whose successor lies > 121 away
  kPointNoPiece7 = 7,       // no piece of its own
  kPointEllipse = 8,        // this point and the next two define a closed ellipse: the whole path
  kPointEllipseBox = 9,     // second point of an ellipse built from a box; no piece of its own
  kPointNoPiece10 = 10,
  kPointNoPiece11 = 11,
  kPointSpline = 12,       // spline run, first family (a run keeps the family of its first spline point)
  kPointCurveLeadIn = 13,  // four-point curve: the point before, this one and the next two
  kPointIgnored = 14,      // no piece (flattening passes it on as a plain vertex)
  kPointNoPiece15 = 15,
  kPointSpline2 = 16,  // spline run, second family
};
// Meanings that only some objects give to their own lists (the generic walkers ignore them):
//   6 / 7  primary and secondary click of a manual line; 8 / 9 its three-point arc;
//   13-15  the cubic groups of a spiral;
//   14     pen up, a point that is only marked (imported stitches and vector drawings).
// Line points in the sense of spline runs are kinds 0, 1 and 2.

// 24 bytes. The mark is a flag copied with the point (1 = selected; derived points get 0); the extra byte is
// carried along unchanged by the geometry.
struct tagsu_dPOINT {
  double x = 0;
  double y = 0;
  BYTE mark = 0;
  BYTE kind = 0;
  BYTE extra = 0;
  BYTE unused[5] = {};  // never read; copied with the record, stored as zeros
};
static_assert(sizeof(tagsu_dPOINT) == 24 && std::is_trivially_copyable_v<tagsu_dPOINT>);

// The record's flag word: mark + 256 * kind.
inline WORD PointFlagWord(const tagsu_dPOINT& p) { return WORD(p.mark | (WORD(p.kind) << 8)); }
inline void SetPointFlagWord(tagsu_dPOINT& p, WORD word) {
  p.mark = BYTE(word & 0xFF);
  p.kind = BYTE(word >> 8);
}

// Archives as the count, then 24 bytes per point.
using DesignPointList = CList<tagsu_dPOINT, tagsu_dPOINT>;
using DesignPointArray = CArray<tagsu_dPOINT, tagsu_dPOINT>;

// The value of a calculation point that carries no stitch direction.
inline constexpr double kCalValueUnset = -1000.0;

// A calculation point of the running stitch: a design point's coordinates and bytes, one more byte, and a value
// (the direction in degrees of the stitch that ends here, where the division records one).
struct tagsu_dPOINT_Cal {
  double x = 0;
  double y = 0;
  BYTE mark = 0;
  BYTE kind = 0;
  BYTE extra = 0;
  BYTE extra2 = 0;
  BYTE unused[4] = {};  // never read
  double value = kCalValueUnset;
};
static_assert(sizeof(tagsu_dPOINT_Cal) == 32 && std::is_trivially_copyable_v<tagsu_dPOINT_Cal>);

using CalPointList = CList<tagsu_dPOINT_Cal, tagsu_dPOINT_Cal>;

// A double bounding box: the minimum corner, the maximum corner and their centre, each in a design point slot.
// The all-zero box stands for a box not yet started (the empty-box rule is IsBoxEmpty).
struct tagsu_dBOX {
  tagsu_dPOINT min;
  tagsu_dPOINT max;
  tagsu_dPOINT centre;
};
static_assert(sizeof(tagsu_dBOX) == 72);

}  // namespace kuv

template <>
struct plat::WireTraits<kuv::tagsu_dPOINT>
    : plat::wire::Layout<kuv::tagsu_dPOINT, 24, plat::wire::Field<&kuv::tagsu_dPOINT::x, 0>,
                         plat::wire::Field<&kuv::tagsu_dPOINT::y, 8>, plat::wire::Field<&kuv::tagsu_dPOINT::mark, 16>,
                         plat::wire::Field<&kuv::tagsu_dPOINT::kind, 17>,
                         plat::wire::Field<&kuv::tagsu_dPOINT::extra, 18>, plat::wire::Pad<19, 5>> {};
