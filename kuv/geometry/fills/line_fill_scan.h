// The scan stage of the region line fill. In the rotated frame, where scan lines run along the base line, it lays
// lines over the region at the line spacing, finds where each crosses the contours, orders the crossings around
// each contour and pairs the crossings of each line into scan links, one for every stretch of a line inside the
// region. The links then go to the block planner.
//
// Line 0 is the base line; line k is the base line offset by -k spacings (OffsetDesignPolyline), so with a base
// line running towards +x, line k + 1 lies one spacing towards +y from line k. Lines 0, then -1, -2, ..., then
// 1, 2, ... are scanned until a line finds no crossing (the outer contour, with holes).
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/fills/line_fill_records.h"
#include "platform/base/types.h"

namespace kuv {

enum ScanNodeKind : BYTE {
  kScanVertex = 0,
  kScanCrossing = 1,  // not yet linked
  kScanLinked = 2,
};

// A crossing of a scan line with a contour edge, a node of its contour's crossing ring.
struct ScanNode {
  tagsu_dPOINT point;  // the crossing
  BYTE kind = kScanCrossing;
  int line = -1;
  int edge = -1;      // index of the edge's first vertex in its contour
  int position = -1;  // on its line, from 1
  ScanNode* next = nullptr;
  ScanNode* previous = nullptr;
  int serial = 0;        // from 1
  int contour = 0;       // contour number + 1 (contour sets only)
  bool visited = false;  // pairing of contour sets
};

// A stretch of a scan line inside the region: its two crossings, first the one with the lower position.
struct ScanLink {
  ScanNode* first = nullptr;
  ScanNode* second = nullptr;
  BYTE used = 0;  // taken into a fill block
  int linkSerial = 0;
  int blockSerial = 0;
  BYTE emitted = 0;
  int sibling = -1;
};

// The crossings and links of one pass; they live as long as this object.
class ScanCrossings {
 public:
  ScanCrossings() = default;
  ScanCrossings(const ScanCrossings&) = delete;
  ScanCrossings& operator=(const ScanCrossings&) = delete;
  ScanCrossings(ScanCrossings&&) = default;
  ScanCrossings& operator=(ScanCrossings&&) = default;

  // Every crossing in the order the lines were scanned, each line (or segment and contour) in position order.
  std::deque<ScanNode> crossings;
  std::vector<ScanLink*> links;

  // Walking forward from start's next node, at most once round the ring, the first unlinked crossing on start's
  // line at the position; null when there is none.
  ScanNode* FindCrossingAtPosition(ScanNode* start, int position) const;
  // Marks both crossings linked and adds the link, its first crossing the one with the lower position (a on a tie).
  void AddScanLink(ScanNode* a, ScanNode* b);
  // Adds the link without touching the crossings' kinds.
  void AddLinkKeepingKinds(ScanNode* first, ScanNode* second);

 private:
  std::deque<ScanLink> m_linkStore;
};

// The crossings of one contour (at least 2 points) paired by a walk around its crossing ring. A spacing that is
// not positive gives nothing.
ScanCrossings FindSingleContourLinks(double spacing, const DesignPointList& baseLine,
                                     std::span<const tagsu_dPOINT* const> contour);
// The crossings of an outer contour and its holes (each used only with 3 points or more) paired line by line in
// x order. A spacing that is not positive gives nothing.
ScanCrossings FindContourSetLinks(double spacing, const DesignPointList& baseLine,
                                  std::span<const DesignPointList* const> contours);

// The scan stage for one contour, then the block planner on its links, appending the pass's fill records.
void ScanSingleContour(double spacing, const tagStitch_Fill* previous, LineFillContext& context,
                       const DesignPointList& baseLine, std::span<const tagsu_dPOINT* const> contour,
                       StitchFillList& records);
// The same for an outer contour (first) and its holes.
void ScanContourSet(const tagStitch_Fill* previous, LineFillContext& context, double spacing,
                    const DesignPointList& baseLine, std::span<const DesignPointList* const> contours,
                    StitchFillList& records);

}  // namespace kuv
