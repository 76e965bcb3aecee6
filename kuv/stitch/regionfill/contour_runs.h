// Contours laid as stitch runs instead of rows, for the contour layers of the underlay: the outer contour closed on
// its first point, then every hole in gathering order. The direct form goes straight from one contour to the next;
// the travel form reaches each hole by a travel path through the region's blocks and sews it as a closed ring from
// the point nearest to where the travel arrives. Every run is a forward row run (kind 0) marked as an edge row,
// with block and row -1; no needle placement follows.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/block_links.h"

namespace kuv::regionfill {

// Where travel between contours may go: the region's blocks (su_FillBlock) and the region tree over them. Both are
// borrowed for the life of the context.
class ContourTravel {
 public:
  ContourTravel(const su_CalcList& blocks, const su_RegionTREE& tree);

  // Appends the path from `from` towards `to` (`to` left out). Between points of one block, or when the region has
  // no blocks or no tree path joins theirs, it goes straight in steps of at most 25, and is empty for 25 or less.
  // Otherwise it starts at `from`, crosses or turns through the blocks on the tree path between the blocks nearest
  // the two points (along their spines, as the travel between fill blocks does) and goes on straight in such steps.
  void Build(const su_CalcPoint& from, const su_CalcPoint& to, su_CalcList& travel) const;

 private:
  const su_CalcList& m_blocks;
  RegionTreePaths m_paths;
};

// Nothing for an empty outer contour. The outer contour gets a copy of its first point at its end (the list
// itself changes) and is laid as one run; each non-empty hole follows as one run of its points as they stand.
void LayContourRunsDirect(su_CalcList& outerContour, std::span<const su_CalcList> holes, su_CalcList& points,
                          su_CalcList& runs);

// Nothing for an empty outer contour. The outer contour is closed on its first point (the list itself changes) and
// laid as one run. Each non-empty hole, in order: the travel from the current position to the hole's first point
// as one run (none when it is empty), then the hole as a ring from its point nearest to the travel's last point
// (to the current position when there is no travel) round to a copy of that point; the ring's first point becomes
// the current position, which starts at the outer contour's first point.
void LayContourRuns(su_CalcList& outerContour, std::span<const su_CalcList> holes, const ContourTravel& travel,
                    su_CalcList& points, su_CalcList& runs);

}  // namespace kuv::regionfill
