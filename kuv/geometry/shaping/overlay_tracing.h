// The result outlines of a shaping command, traced through the overlay of its two outlines: the parts the
// operation keeps are joined end to end into closed outlines, and each outline is written as path points with a
// group of its own.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/shaping/outline_overlay.h"

namespace kuv {

enum class OverlayOperation {
  kUnion,         // what either outline covers
  kIntersection,  // what both cover
  kDifference,    // what the first covers and the other does not
};

// Appends the outlines of the operation, with outline `first` (0 or 1) of the overlay as its first operand.
// Of the parts on both outlines' edges one copy counts: kept by union and intersection where both insides lie on
// one side, by the difference where they lie on opposite sides. The outlines run the way the first one does.
// Where outlines meet at a single point they are traced as separate outlines, a hole touching its outline's
// border joins that outline there.
//
// As the shaping commands have it, an outline without any part of the first operand is not written, except by the
// union: a second outline inside the first gives no intersection and no hole of the difference.
//
// Points written have mark 0. A piece that stays whole keeps its records' kinds and bytes; a cut or reversed
// piece starts with a new point of kind 0 (straight) or 1 (curve, followed by its two control points, kind 3),
// placed on the vertex where the outlines meet. Groups are closed; their flags word is 0x101 for outlines of the
// intersection and for outlines of the union that take a part of the second operand, 1 otherwise.
void TraceOverlayOutlines(const OutlineOverlay& overlay, OverlayOperation operation, int first,
                          DesignPointList& path, GroupIndexList& groups);

}  // namespace kuv
