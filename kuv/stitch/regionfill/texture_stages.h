// The stages of the texture fill after its rows are laid: the needle grid on the rows, every row shifted against
// the one before by the texture's row offset, the travel runs brought to the travel step, and the texture's motif
// laid over the rows on its lattice (texture_rows.h).
#pragma once

#include <span>

#include "kuv/geometry/points/group_info.h"
#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/fill_frame.h"

namespace kuv {
struct tagStitchParamBlock;
}

namespace kuv::regionfill {

class MidpointRegionTest;

// The shift of row j against the grid of step L: D = trunc(j / 2) 2s, plus s on odd rows, less its whole steps.
double TextureRowShift(INT row, double shift, double step);
// The first needle position of a row from l1 towards l2 on the grid k step - U; `from` itself when it lies within
// 0.001 steps of a grid position.
double TextureGridStart(double from, double to, double shift, double step);

// For each run: a travel run is resampled to the travel step (inside the region when one is given), a row run
// gets, unless the row mode is 0 or the step is not positive and finite, a needle at every grid position strictly
// between its ends, measured along the row from O = (second reference point's x, first reference point's y).
// Answers 1.
int PlaceTextureNeedles(std::span<const su_CalcPoint, 3> referencePoints, su_CalcList& points, su_CalcList& runs,
                        BYTE rowMode, double step, double travelStep, double shift,
                        const MidpointRegionTest* region = nullptr);

// 1 when some group's low byte (its subtype) is 1.
int HasSubtypeOneGroup(const GroupIndexList& groups);

// The texture's motif (the block's texture groups over its points, flattened, fitted to its size x 10) laid over
// the rows on the texture lattice, the rows' inner points then sorted along them.
void LayTextureMotifs(const tagStitchParamBlock& block, const su_CalcList& outer, BYTE rowMode, su_CalcList& points,
                      su_CalcList& runs, const su_CalcList& direction, const FillFrame& frame);

}  // namespace kuv::regionfill
