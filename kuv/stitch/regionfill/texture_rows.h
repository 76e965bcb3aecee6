// The texture lattice: copies of the texture's motif laid on a staggered lattice of rows over the region, and the
// fill's background rows cut where they cross a copy's outline, so that the needle goes down on the outline and
// the motif shows in the fill. Points of a row that fall inside a copy can be taken out, leaving the copy covered
// by longer stitches.
#pragma once

#include <array>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/fill_frame.h"

namespace kuv::regionfill {

// The four lattice lengths, in millimetres.
struct TextureLattice {
  double anchorSpacing = 0;  // between the anchors along a lattice row
  double rowStep = 0;        // between the lattice rows
  double rowShift = 0;       // the row offset the stagger adds per row
  double stagger = 0;        // the stagger length
};

// What the row mode does to the background rows before they are cut: mode 0 keeps only their ends, mode 1 takes
// the points inside the copies out when asked to, any other mode keeps every point.
enum TextureRowMode : BYTE {
  kTextureRowEndsOnly = 0,
  kTextureRowsThinned = 1,
};

// The band of lattice rows a copy belongs to: slots 0 and 1 the ends of one line, 2 and 3 those of a line further
// on (slot 4 unused).
struct LatticeCell {
  std::array<su_CalcPoint, 5> slots;
};

// A motif copy on a lattice row: its outline (the copy's own points; the step from the anchor into the copy is
// no edge of it), its box and the lattice row it stands on.
struct MotifCopy {
  std::vector<tagxypoint> outline;
  tagxypoint min;
  tagxypoint max;
  size_t line = 0;
};

// The line ratio r from the stagger b, the row step g (both x 10), the distance d of the outer contour's first point
// from the frame's lower edge and the region's height Y: b = 0: Y / d (0 for d = 0); b > g: g / (b - g q), q the
// whole part of b / g; 0 < b < g or b < 0: g / b; b = g: g / (Y - g q), q the whole part of Y / g. A ratio that
// divides by zero or is not finite is 0.
double LatticeLineRatio(double stagger, double rowStep, double edgeDistance, double height);

// One cell per line (su_CalcSpan over its two points): the ends of line i and of line i + r, r taken whole and the
// last cells wrapping round to the first lines.
void FillLatticeCells(const su_CalcList& lines, std::vector<LatticeCell>& cells, double ratio);

// The copies placed after the anchors of the lattice rows: each the points after an anchor up to the next anchor
// or the row's end.
std::vector<MotifCopy> CollectMotifCopies(const su_CalcList& lines);

// 1 when the point lies inside the copy's outline, -1 outside, 0 on it.
int IsInsideMotifCopy(const MotifCopy& copy, double x, double y);
// Takes out of the row run every point between its ends that is no crossing (stitch type 6) and lies inside the
// copy.
void RemovePointsInsideMotifs(su_StitchRun& row, const MotifCopy& copy, su_CalcList& points);
// When the row's ends A-B cross or lie in the copy's cell: with `removal` the points inside the copy go, then
// every crossing of a piece of the row with an edge of the copy goes into the row after the piece's first point.
void CutRowAtMotif(su_StitchRun& row, const MotifCopy& copy, const LatticeCell& cell, BYTE removal,
                   su_CalcList& points);
// CutRowAtMotif for every run that is no travel run and every copy, with the cell of the copy's lattice row (its
// line taken round the cells); nothing without cells.
void CutRowsAtMotifs(su_CalcList& runs, const std::vector<MotifCopy>& copies, const std::vector<LatticeCell>& cells,
                     BYTE removal, su_CalcList& points);

// The lattice over the background rows (su_StitchRun over `points`): the motif normalised to the direction line,
// the lattice rows laid across the fill frame with the row step and the stagger, their cells, anchors at the
// anchor spacing with the row shift and stagger, a motif copy on every anchor; then, by the row mode, the rows'
// inner points taken out, and the rows cut at the copies. The lengths are taken x 10.
void LayTextureRows(su_CalcList& points, su_CalcList& runs, const su_CalcList& outer, const su_CalcList& direction,
                    const FillFrame& frame, su_CalcList& motif, BYTE removal, BYTE rowMode,
                    const TextureLattice& lattice);

}  // namespace kuv::regionfill
