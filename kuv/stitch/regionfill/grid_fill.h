// The grid fill (stitch type 7): rows of running stitch over the region, and with crossing on a second layer of
// rows at an angle to the first, so that the two form a lattice. Each layer is laid by the grid layer driver
// (LayGridLayerRuns); this room chooses the layers, puts the needles on the rows and writes them out. The column
// engine's generators and the underlay's grid layer call FillRegionGrid too.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Crossing modes of the two layers.
enum GridCrossingMode : BYTE {
  kGridAnywhere = 0,          // each layer cut by the stitch length
  kGridOnCrossings = 1,       // needles at the crossings of the two layers
  kGridBetweenCrossings = 2,  // needles halfway between the crossings
};

// Appends the grid's stitches: the layers written out, then the stitches shorter than 4 thinned out. A crossing
// mode other than 0, 1 and 2 (with crossing on) or a stitch length that is not positive and finite lays nothing and
// leaves the output as it was. Answers 0.
int FillRegionGrid(DesignPointList& outline, tagEffectParamBlock& context, tagGroupParamBlock& region,
                   const tagStitchParamBlock& parm, StitchPointList& out);

// The layer builders: each appends its rows (kind 0) and travel runs (kind 2) to the run list over the point list,
// and answers 1. One layer along the region's direction line, from its start point to its end point, cut by the
// stitch length.
int GridOneLayer(su_CalcList& runs, su_CalcList& points, const DesignPointList& outline,
                 const tagGroupParamBlock& region, const tagEffectParamBlock& context, const tagStitchParamBlock& parm);
// Two layers, each cut by the stitch length: the first without the run to the end point, the second along the
// direction line turned by the second-layer angle, from where the first ended to the end point.
int GridCrossedMode0(su_CalcList& runs, su_CalcList& points, const DesignPointList& outline,
                     const tagGroupParamBlock& region, const tagEffectParamBlock& context,
                     const tagStitchParamBlock& parm);
// The two layers uncut, every crossing of a row of the one with a row of the other put into both rows, each row's
// points then in order along it.
int GridCrossedMode1(su_CalcList& runs, su_CalcList& points, const DesignPointList& outline,
                     const tagGroupParamBlock& region, const tagEffectParamBlock& context,
                     const tagStitchParamBlock& parm);
// As mode 1, then every row holds its ends and the midpoints between its consecutive points, the crossings gone.
int GridCrossedMode2(su_CalcList& runs, su_CalcList& points, const DesignPointList& outline,
                     const tagGroupParamBlock& region, const tagEffectParamBlock& context,
                     const tagStitchParamBlock& parm);

// From the run `from` (nothing when null) to the end of the run list: each row cut into ceil(d / length) equal
// stitches, and the link from its end to the next run's start cut the same way with the new points added to the
// row; each travel run whose ends differ densified to the length. A length that is not positive and finite changes
// nothing.
void SplitGridRuns(su_CalcList& runs, su_CalcNode* from, double length, su_CalcList& points);

}  // namespace kuv::regionfill
