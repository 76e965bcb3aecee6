// The two side rails of a single-path column turned into two point lists of equal structure: point i of one and
// point i of the other are the ends of one rung, successive rungs a stitch spacing apart, section by section.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv::columnengine {

// The most rounds one pair of spans is given: a span pair that would take more ends there, with what was placed.
inline constexpr int kMaxRungRounds = 50000;

// Pairs the rails section by section (PairSectionPoints) into the two outputs; a section after the first leaves out
// its first rung, the joint it shares with the section before. `rounds`, when given, receives the rounds of the last
// span pair.
void PairRailSections(const DesignPointList& first, double spacing, DesignPointList& firstOut,
                      DesignPointList& secondOut, const DesignPointList& second, int* rounds = nullptr);

// Appends the rungs of one pair of sections (start..end on each rail): the rung points already in both sections
// (role 10) are kept as fixed pairs and the spans between them filled at the spacing (DistributeRungs). Sections
// that start or end at a corner marker start or end where ResolveCornerMarkers moves them. Where the two rails
// touch at a rung, the second rail's point moves one spacing on. Nothing for a missing section end.
void PairSectionPoints(const DesignPointList& first, POSITION firstStart, POSITION firstEnd,
                       const DesignPointList& second, POSITION secondStart, POSITION secondEnd, double spacing,
                       DesignPointList& firstOut, DesignPointList& secondOut, int* rounds = nullptr);

// One span of a working rail between two rungs, and where those rungs stand in its output list.
struct RungSpan {
  DesignPointList& rail;
  POSITION start;
  POSITION end;
  DesignPointList& out;
  POSITION outStart;
  POSITION outEnd;
};

enum class RungSide { kStart, kEnd };

// Fills a pair of spans with rungs from both ends towards the middle: each round measures the progress of both
// spans across the rung at the current side, divides the larger by the spacing (to the nearest whole number n) and
// moves each span's end on that side by its own 1/n; it stops once n is 1 or less. Answers 1 when the spans were
// closed, 0 when the round limit ended them (the count goes to `rounds` when given). A spacing that is not
// positive and finite places nothing.
int DistributeRungs(RungSpan& first, RungSpan& second, double spacing, RungSide& side, int* rounds = nullptr);

// The progress of the span from..to measured square to the reference line: for every segment, how far its end lies
// from the parallel through its start. Where the reference line has no direction the segment lengths count.
double SpanCrossProgress(const LineEquation& reference, const DesignPointList& rail, POSITION from, POSITION to);

// Walks from..limit until the progress square to the reference line reaches `required`: the point at that place
// goes to `point` (bytes 0) and the node ending its segment in walking order is answered; the limit and its point
// when the span has less progress.
POSITION AdvanceByCrossProgress(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards,
                                const LineEquation& reference, double required, tagsu_dPOINT& point);

}  // namespace kuv::columnengine
