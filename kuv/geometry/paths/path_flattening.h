// Control-point paths flattened into polylines, and Bezier chains refined into short pieces.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// The tolerance at which the kernel flattens its curve pieces (callers of FlattenBezierPath choose their own).
inline constexpr double kFlatteningTolerance = 0.4;

// Appends the polyline of a chain of cubic Bezier pieces (anchor, control, control, anchor, control, control,
// anchor ...) flattened to within the tolerance; the chain is only read. Points that do not complete a piece are
// dropped. The first anchor is appended only to an empty `out`, so chains flattened one after the other into one
// list do not repeat their joints; a chain of fewer than four points is copied unchanged into an empty `out`.
// Appended points take the mark and extra bytes of their source and kind 0. A piece halved 40 times counts as
// flat, and so does every further part of a chain piece once it has been halved 65536 times in all: non-finite or
// absurdly large coordinates still come to an end.
void FlattenBezierPath(const DesignPointList& chain, double tolerance, DesignPointList& out);

// Appends the polyline of the whole path, every point with kind 0: straight pieces, spline runs, Beziers, arcs
// through three points and four-point curves; kind 14 passes as a plain vertex (it and every vertex after it come
// out once), the other kinds (among them the ellipse, which callers expand first) add nothing. A closed path takes
// the pieces that run past its tail from the head and ends on the head again. An empty path appends nothing.
void FlattenPathToPolyline(DesignPointList& out, const DesignPointList& path, BYTE closed);
// As FlattenPathToPolyline for an open path, with the marks of spline curve points that do not fall on a point of
// their run cleared.
void FlattenOpenPathToPolyline(const DesignPointList& path, DesignPointList& out);

// Flattens the path range start..end inclusive (closed when `closed` is 1) and appends it to out with kind 1
// turned into 0; the last point of out then gets kind 1. Raises CInvalidArgException when out ends up empty.
void AppendFlattenedRange(DesignPointList& out, const DesignPointList& path, POSITION start, POSITION end,
                          int closed);

// Fills out with the chain of `count` points (3k + 1) refined until every piece is short (IsBezierPieceShort):
// a long piece is replaced by its two halves, whose new points carry bytes 0. A single piece whose ends coincide
// gives only its two ends (kind 0, extra 0). Answers 1, or 0 with out unchanged for a chain of the wrong length,
// a degenerate first piece of a longer chain, non-finite coordinates or a length that is not positive. Halving
// stops at the limits of FlattenBezierPath.
int SubdivideBezierPath(const tagsu_dPOINT* chain, DesignPointList& out, int count, double length);

// Both handles and the chord are at most `length` long.
bool IsBezierPieceShort(std::span<const tagsu_dPOINT, 4> piece, double length);

}  // namespace kuv
