// The shape of the flexible split as one polyline: each figure of the effect's shape copied out in turn, closed
// figures closed, Bezier pieces replaced by short straight segments, and the last point of every figure marked so
// that the cutting never joins two figures.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// The mark byte of the last polyline point of a figure.
inline constexpr BYTE kFigureEnd = 255;

// Clears `out`, then copies each figure's points (first to last index, the indexes in the ordinal form) with their
// kind and the mark 0, the figure's last point marked kFigureEnd. A figure with an index outside the points, or
// whose last index lies before its first, copies nothing.
void ExpandShapeFigures(const DesignPointList& points, const GroupIndexList& figures, DesignPointList& out);

// The shape polyline of the effect's flexible split record into `out` (cleared first).
void FlattenSplitShape(const tagEffectParamBlock& effects, DesignPointList& out);

// Halves the cubic pieces of a chain (P0 P1 P2 P3, P3 P4 P5 P6 ...) until none spans more than 200 units nor,
// above 60, lies more than 4 off its chord; `out` (cleared first) receives the piece ends P0, P3, P6 ... with their
// bytes, and a trailing pair whole.
void SubdivideBezierChain(const DesignPointList& chain, DesignPointList& out);

// The de Casteljau halves of a cubic piece: inserts L1, L2, M, R1, R2 after the position (bytes 0) and answers the
// last of them.
POSITION SplitBezierAtHalf(std::span<const tagsu_dPOINT, 4> quadruple, DesignPointList& list, POSITION position);

// How far the curve point at t = 0.5 lies from the chord's midpoint.
double BezierMidDeviation(std::span<const tagsu_dPOINT, 4> quadruple);

}  // namespace kuv::columnengine
