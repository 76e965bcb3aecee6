// The chord along which a concave ring of the screw-thread fill is cut: one candidate per concave corner, either
// to where the corner's bisector meets the ring (kind 0) or to another concave corner across the ring (kind 2).
#pragma once

#include "kuv/stitch/regions/screw_records.h"

namespace kuv {

// Where a line meets a ring: the crossing and the crossed edge as stored in the ring.
struct RingLineCrossing {
  bool found = false;
  CPoint crossing;
  CDBLPoint_My edgeStart;
  CDBLPoint_My edgeEnd;
};

// Chooses the chord of `ring` into `division`. False when no corner yields a candidate (division unchanged).
bool FindRingDivision(const ScrewPointList& ring, const ConcaveCornerList& corners, tagdividePT& division,
                      double step);
// The choice among the candidates with T = 3 x step: a chord below T replaces a choice of chord T or longer, one of
// lower kind, or one of equal kind and larger dAngle; the first candidate stands when none is below T. Kind-2
// chords are then turned to run forward in the ring. False for an empty list.
bool ChooseRingDivision(const ScrewPointList& ring, const DivisionCandidateList& candidates, double step,
                        tagdividePT& division);

// A point other than the corner on the bisector of the corner's interior angle.
CDBLPoint_My CornerBisectorPoint(const CDBLPoint_My& corner, const CDBLPoint_My& prev, const CDBLPoint_My& next);
// The crossing of the line through `throughPoint` and `corner` with the ring nearest to the corner, on the
// interior side of the edge prev -> corner; edges that end at the corner do not count.
RingLineCrossing NearestCrossingOnLine(const ScrewPointList& ring, const CDBLPoint_My& throughPoint,
                                       const CDBLPoint_My& corner, const CDBLPoint_My& prev);
// The end vertex of the edge that the line through `lineStart` and `corner` crosses farthest from the corner;
// (0, 0) when it crosses none.
CDBLPoint_My FarthestCrossingEndVertex(const ScrewPointList& ring, const CDBLPoint_My& lineStart,
                                       const CDBLPoint_My& corner);
// Appends the candidate of one corner: kind 2 when a concave corner lies between the two hits, else kind 0.
void AddDivisionCandidate(const ScrewPointList& ring, const ConcaveCornerList& corners,
                          DivisionCandidateList& candidates, const CDBLPoint_My& corner,
                          const RingLineCrossing& crossing, const CDBLPoint_My& prevHit, const CDBLPoint_My& nextHit);
// Fills a kind-2 candidate with the concave corner between the hits whose direction turns least from the
// crossing's; answers 1 when it found one, else 0.
int FindConcaveVertexDivision(const ScrewPointList& ring, const ConcaveCornerList& corners, tagdividePT& candidate,
                              const CDBLPoint_My& corner, CPoint crossing, const CDBLPoint_My& prevHit,
                              const CDBLPoint_My& nextHit);

}  // namespace kuv
