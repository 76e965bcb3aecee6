// The outline side of the direction-line tatami fill: the object's groups flattened into closed contours, their
// anchor vertices (the contour's ends and its turning points in x or y), and the direction line made ready for the
// rows.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/point_extent.h"
#include "kuv/geometry/fills/tatami_rows.h"
#include "platform/gfx/region.h"

namespace kuv {

// Appends a closed contour (its first point repeated last) to the sequence under the contour index, with the
// anchor flags of its vertices.
void AppendTatamiContour(const DesignPointList& contour, SHORT contourIndex, TatamiVertexSequence& sequence);

// Region geometry: every group becomes a contour of its own, indexed in order: its points flattened (open),
// closed by their first point and cleaned of near-duplicates. The box covers the flattened points.
void BuildRegionTatamiContours(const DesignPointList& path, std::span<const tagGROUP_INDEX* const> groups,
                               TatamiVertexSequence& sequence, PointExtent& box);

// Two-rail column: the first rail's polyline followed by the second's run backwards (the first alone without a
// second rail), cleaned and closed, as contour 0; `inside` becomes the polygon region (WINDING) of its vertices
// rounded half away from zero. An outline left empty raises CInvalidArgException.
void BuildColumnTatamiContour(const DesignPointList& path, const tagGROUP_INDEX& firstRail,
                              const tagGROUP_INDEX* secondRail, TatamiVertexSequence& sequence, PointExtent& box,
                              CRgn& inside);

// The direction line flattened (open) and cleaned into `out`; with two points or more both ends are pushed out
// along their segments by the box's longer side, so that every moved copy reaches across the outline.
void PrepareTatamiDirectionLine(const DesignPointList& line, const PointExtent& box, DesignPointList& out);

}  // namespace kuv
