// The outline of each sequin scheme's shape turned into a table of edge points: where a ray from the sequin's
// centre leaves the outline, for 720 directions half a degree apart. Tack stitches then cost one look-up each.
#pragma once

#include <array>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/sequin.h"
#include "platform/base/types.h"

namespace kuv {

inline constexpr int kSequinEdgeDirections = 720;

// Entry i belongs to the direction i / 2 degrees; every entry starts at (0, 0).
struct SequinEdgeTable {
  std::array<tagxypoint, kSequinEdgeDirections> edge{};
};

// One table and one centre per scheme of a set, in list order.
struct SequinEdgeTables {
  std::vector<SequinEdgeTable> tables;
  std::vector<tagxypoint> centres;
};

// The box centre of the reference outline (group kind 1) of the shape the code selects for its centre; `out` is
// left as it is when the code selects no shape or the shape has no reference outline.
void GetSequinShapeCentre(INT code, tagxypoint& out);

// Fills one table and one centre per scheme of the set. The shapes in use are first moved in g_SequinForms so that
// they all share one centre; the move stays for the rest of the run, until the table is loaded again.
void BuildSequinEdgeTables(const tagSequinSchemeSet& schemes, SequinEdgeTables& out);

// The point `extension` millimetres beyond the sequin's edge, on the ray from `position` at `degrees`, for the
// sequin of scheme `k` lying at `position`.
tagxypoint SequinEdgePoint(const SequinEdgeTables& tables, size_t k, double degrees, const tagxypoint& position,
                           double extension);

}  // namespace kuv
