// The two rails of a two-rail column resampled into two point lists of equal length, point i of one facing point
// i of the other (a rung), the rungs about one spacing apart and, in matched mode, square to the column. Rails are
// processed piece by piece between their section boundaries (role 4); a boundary rung appears once.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Appends to outP the resampled points of railP and to outQ those of railQ (mind the order of the lists). Matched
// mode cuts each pair of pieces at matched places (MatchRailSections) and steps both by their advance along the
// column (StepRailsMatched), `doubled` doubling the steps; otherwise both pieces are divided into the same number of
// equal steps (ResampleRailsEqualCount). Nothing for an empty rail, or a step that is not positive and finite.
void ResampleRailPair(const DesignPointList& railP, DesignPointList& outQ, const DesignPointList& railQ,
                      DesignPointList& outP, bool matched, bool doubled, double step);

// Cuts both stretches (start..end inclusive, in their lists) at the middle of their advance along the column,
// inserting a role-4 point into each, and goes on with both halves until every stretch advances less than two
// steps. The rung direction of a stretch is the mean of the directions from A's to B's first and last points.
void MatchRailSections(DesignPointList& railA, POSITION startA, POSITION endA, DesignPointList& railB, POSITION startB,
                       POSITION endB, double step);

// Steps both stretches (whole lists) with the same number of steps, n = floor(L / step + 0.6667) for the larger
// advance L (2n when doubled), each by its own advance / steps; the advance of a segment is measured across the
// rung direction of its section (from the section's first point on A to that on B). Each output gets n + 1 points;
// a pair advancing less than 1e-6 gives only the last points, one advancing less than two steps the first and last.
void StepRailsMatched(const DesignPointList& railA, const DesignPointList& railB, DesignPointList& outA,
                      DesignPointList& outB, double step, bool doubled);

// Divides both stretches (whole lists) evenly into floor(L / step) + 1 points for the longer length L.
void ResampleRailsEqualCount(const DesignPointList& railA, const DesignPointList& railB, DesignPointList& outA,
                             DesignPointList& outB, double step);

}  // namespace kuv::columnengine
