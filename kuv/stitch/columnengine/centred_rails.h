// The rails of an evenly split column built segment by segment: the path is offset from one on-curve point to the
// next, and consecutive offset segments are joined where they cross.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// How BuildCentredRail joins its segments: mode 1 leaves them as they are (the base or centre rail); the other
// modes (2 centre, 3 first, 4 second rail) move both ends of a joint onto the crossing of its two segments.
inline constexpr BYTE kCentredRailUnjoined = 1;
inline constexpr BYTE kCentredRailCentre = 2;
inline constexpr BYTE kCentredRailFirst = 3;
inline constexpr BYTE kCentredRailSecond = 4;

// Appends the path offset by d (positive to the left of travel): each segment from a point to the next point that
// is a vertex or joint (role 1 or 2) or ends a Bezier piece (kind 2) gives its two ends, carrying the bytes of the
// path points; inner control points (kind 3) are passed over and other points give nothing of their own. A closed
// path adds the segment from its last point to its first. With a reference rail the rail is cleaned against it
// afterwards: corners joined (within g_dColumnWidthTwice), small loops cut out, crossing rungs collapsed.
void BuildCentredRail(const DesignPointList& path, BYTE closed, double d, DesignPointList& rail, BYTE mode,
                      const DesignPointList* reference);

}  // namespace kuv::columnengine
