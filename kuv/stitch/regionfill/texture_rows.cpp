#include "kuv/stitch/regionfill/texture_rows.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/segment_tests.h"
#include "kuv/stitch/regionfill/contour_crossings.h"
#include "kuv/stitch/regionfill/motif_rows.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/scan_lines.h"

namespace kuv::regionfill {

namespace {

double Ratio(double numerator, double denominator) {
  if (denominator == 0) return 0;
  const double r = numerator / denominator;
  return std::isfinite(r) ? r : 0;
}

su_CalcPoint EndOf(const su_CalcNode* node) { return node ? *PointOf(node) : su_CalcPoint{}; }

bool BoxesClear(const tagxypoint& aMin, const tagxypoint& aMax, const tagxypoint& bMin, const tagxypoint& bMax) {
  return aMax.x < bMin.x || aMin.x > bMax.x || aMax.y < bMin.y || aMin.y > bMax.y;
}

// The box of the row's points (first through last).
void RowBox(const su_StitchRun& row, tagxypoint& min, tagxypoint& max) {
  min = {1e300, 1e300};
  max = {-1e300, -1e300};
  for (const su_CalcNode* node = row.first; node; node = node->next) {
    const su_CalcPoint& p = *PointOf(node);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    if (node == row.last) break;
  }
}

// The crossing of segments a-b and c-d when they meet in one point.
bool SegmentCrossing(const tagxypoint& a, const tagxypoint& b, const tagxypoint& c, const tagxypoint& d,
                     tagxypoint& out) {
  if (!DoSegmentsIntersect(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y)) return false;
  return SolveLineIntersection(GetLineCoefficients(a.x, a.y, b.x, b.y), GetLineCoefficients(c.x, c.y, d.x, d.y), out) ==
         1;
}

// Every point between the run's ends but its last.
void InnerPieces(const su_StitchRun& row, std::vector<su_CalcNode*>& starts) {
  starts.clear();
  for (su_CalcNode* node = row.first; node && node != row.last; node = node->next) starts.push_back(node);
}

// CutRowAtMotif for a row whose points lie in the box: a copy clear of it can neither cross the row nor hold a
// point of it.
void CutRowInBox(su_StitchRun& row, const tagxypoint& rowMin, const tagxypoint& rowMax, const MotifCopy& copy,
                 const LatticeCell& cell, BYTE removal, su_CalcList& points) {
  if (BoxesClear(rowMin, rowMax, copy.min, copy.max)) return;
  const int inCell = TestSegmentAgainstCell(std::span<const su_CalcPoint, 4>(cell.slots.data(), 4),
                                            *PointOf(row.first), *PointOf(row.last));
  if (inCell != -1 && inCell != 1) return;
  if (removal) RemovePointsInsideMotifs(row, copy, points);

  std::vector<su_CalcNode*> pieces;
  InnerPieces(row, pieces);
  for (size_t k = 0; k + 1 < copy.outline.size(); ++k) {
    const tagxypoint& c = copy.outline[k];
    const tagxypoint& d = copy.outline[k + 1];
    const tagxypoint edgeMin{std::min(c.x, d.x), std::min(c.y, d.y)};
    const tagxypoint edgeMax{std::max(c.x, d.x), std::max(c.y, d.y)};
    if (BoxesClear(rowMin, rowMax, edgeMin, edgeMax)) continue;
    for (su_CalcNode* start : pieces) {
      const su_CalcPoint& p = *PointOf(start);
      const su_CalcPoint& q = *PointOf(start->next);
      tagxypoint crossing;
      if (SegmentCrossing({p.x, p.y}, {q.x, q.y}, c, d, crossing))
        InsertPointCopyAfter(start, points, CalcPointAt(crossing.x, crossing.y));
    }
  }
}

}  // namespace

double LatticeLineRatio(double stagger, double rowStep, double edgeDistance, double height) {
  const double b = stagger;
  const double g = rowStep;
  if (b == 0) return Ratio(height, edgeDistance);
  if (b > g) return Ratio(g, b - g * std::trunc(b / g));
  if (b < g) return Ratio(g, b);
  return Ratio(g, height - g * std::trunc(height / g));
}

void FillLatticeCells(const su_CalcList& lines, std::vector<LatticeCell>& cells, double ratio) {
  cells.clear();
  std::vector<const su_CalcSpan*> spans;
  for (const su_CalcNode* node = lines.head; node; node = node->next)
    spans.push_back(static_cast<const su_CalcSpan*>(node->data));
  if (spans.empty()) return;
  const double count = double(spans.size());
  double shift = std::fmod(std::trunc(ratio), count);
  if (shift < 0) shift += count;
  cells.resize(spans.size());
  for (size_t i = 0; i < spans.size(); ++i) {
    const su_CalcSpan& line = *spans[i];
    const su_CalcSpan& further = *spans[(i + size_t(shift)) % spans.size()];
    cells[i].slots[0] = EndOf(line.first);
    cells[i].slots[1] = EndOf(line.last);
    cells[i].slots[2] = EndOf(further.first);
    cells[i].slots[3] = EndOf(further.last);
  }
}

std::vector<MotifCopy> CollectMotifCopies(const su_CalcList& lines) {
  std::vector<MotifCopy> copies;
  size_t line = 0;
  for (const su_CalcNode* lineNode = lines.head; lineNode; lineNode = lineNode->next, ++line) {
    const auto& span = *static_cast<const su_CalcSpan*>(lineNode->data);
    MotifCopy* copy = nullptr;
    for (const su_CalcNode* node = span.first; node; node = node->next) {
      const su_CalcPoint& p = *PointOf(node);
      if (p.stitchType == kAnchorStitchType) {
        copy = &copies.emplace_back();
        copy->line = line;
        copy->min = {1e300, 1e300};
        copy->max = {-1e300, -1e300};
      } else if (copy) {
        copy->outline.push_back({p.x, p.y});
        copy->min = {std::min(copy->min.x, p.x), std::min(copy->min.y, p.y)};
        copy->max = {std::max(copy->max.x, p.x), std::max(copy->max.y, p.y)};
      }
      if (node == span.last) break;
    }
  }
  std::erase_if(copies, [](const MotifCopy& copy) { return copy.outline.empty(); });
  return copies;
}

int IsInsideMotifCopy(const MotifCopy& copy, double x, double y) {
  return IsPointInPolygon(copy.outline.data(), int(copy.outline.size()), x, y);
}

void RemovePointsInsideMotifs(su_StitchRun& row, const MotifCopy& copy, su_CalcList& points) {
  if (!row.first || row.first == row.last) return;
  for (su_CalcNode* node = row.first->next; node && node != row.last;) {
    su_CalcNode* const next = node->next;
    const su_CalcPoint& p = *PointOf(node);
    if (p.stitchType != kCrossingStitchType && IsInsideMotifCopy(copy, p.x, p.y) == 1) DeletePointAt(node, points);
    node = next;
  }
}

void CutRowAtMotif(su_StitchRun& row, const MotifCopy& copy, const LatticeCell& cell, BYTE removal,
                   su_CalcList& points) {
  if (!row.first || !row.last) return;
  tagxypoint rowMin;
  tagxypoint rowMax;
  RowBox(row, rowMin, rowMax);
  CutRowInBox(row, rowMin, rowMax, copy, cell, removal, points);
}

void CutRowsAtMotifs(su_CalcList& runs, const std::vector<MotifCopy>& copies, const std::vector<LatticeCell>& cells,
                     BYTE removal, su_CalcList& points) {
  if (cells.empty()) return;
  for (su_CalcNode* node = runs.head; node; node = node->next) {
    su_StitchRun& row = *static_cast<su_StitchRun*>(node->data);
    if (row.kind == kRunTravel || !row.first || !row.last) continue;
    // Cuts only add points on the row and removal only takes some away: the box holds for every copy.
    tagxypoint rowMin;
    tagxypoint rowMax;
    RowBox(row, rowMin, rowMax);
    for (const MotifCopy& copy : copies)
      CutRowInBox(row, rowMin, rowMax, copy, cells[copy.line % cells.size()], removal, points);
  }
}

void LayTextureRows(su_CalcList& points, su_CalcList& runs, const su_CalcList& outer, const su_CalcList& direction,
                    const FillFrame& frame, su_CalcList& motif, BYTE removal, BYTE rowMode,
                    const TextureLattice& lattice) {
  su_CalcBox box;
  GetPointListBox(outer, box);
  const double height = box.max.y - box.min.y;
  const double spacing = lattice.anchorSpacing * 10;
  const double rowStep = lattice.rowStep * 10;
  const double rowShift = lattice.rowShift * 10;
  const double stagger = lattice.stagger * 10;
  NormaliseMotif(direction, motif);

  OwnedCalcList<> linePoints;
  OwnedCalcList<su_CalcSpan> lines;
  LayScanLinesExtended(frame, direction, linePoints.list, lines.list, 0, rowStep, stagger);
  std::vector<LatticeCell> cells;
  if (lines.list.head) {
    const double distance = DistancesToBoxEdges(frame, outer).lower;
    const double ratio = LatticeLineRatio(stagger, rowStep, distance, height);
    if (distance > 0) {
      OwnedCalcList<> cellPoints;
      OwnedCalcList<su_CalcSpan> cellLines;
      const bool plain = stagger == 0;
      LayScanLinesExtended(frame, direction, cellPoints.list, cellLines.list, BYTE(plain),
                           plain ? rowStep : distance + rowStep, plain ? distance : stagger);
      FillLatticeCells(cellLines.list, cells, ratio);
    } else {
      FillLatticeCells(lines.list, cells, ratio);
    }
  }
  LayAnchorsOnRows(spacing, linePoints.list, lines.list, rowShift, stagger);
  PlaceMotifAtAnchors(linePoints.list, lines.list, motif);

  if (rowMode == kTextureRowEndsOnly) {
    for (su_CalcNode* node = runs.head; node; node = node->next) {
      su_StitchRun& row = *static_cast<su_StitchRun*>(node->data);
      if (row.kind == kRunTravel || !row.first || row.first == row.last) continue;
      while (row.first->next != row.last) DeletePointAt(row.first->next, points);
    }
  }
  const BYTE removing = rowMode == kTextureRowsThinned ? removal : 0;
  CutRowsAtMotifs(runs, CollectMotifCopies(lines.list), cells, removing, points);
}

}  // namespace kuv::regionfill
