// The needle guide table of a drawing pass: where the copies lie that a multi-head embroidery machine, a schiffli
// machine or a quilting machine sews side by side, when the view draws them (the draw-duplication switch).
#pragma once

#include "plintor/base/drawcontext.h"

namespace plintor {

struct tagOUTPUTTAPE_PARA;

// The repeats an embroidery machine (its heads) or a schiffli machine (its needle periods) shows side by side:
// their count and spacing in millimetres. 0 for other machine kinds.
int GetRepeatLayout(const tagOUTPUTTAPE_PARA& out, int& count, double& spacing);
// Not valid, mode 1, no rows or columns, every offset and flag 0, current position (0, 0).
void ResetNeedleGuideTable(tagNEEDLE_GUIDE_TABLE& table);
// Fills the table from the output record of the context's drawing parameters and normalises it; without drawing
// parameters, an output record or the draw-duplication switch the table stays reset.
void BuildNeedleGuides(tagDRAW_CONTEXT& ctx);
// Rebuilds a valid schiffli table from one pattern of the needle-pattern list (0: the regular pattern, refused for
// the pattern file format unless `force`). 1 when the new table is valid; else 0 with the previous table back.
int BuildPatternNeedleGuides(tagDRAW_CONTEXT& ctx, int patternIndex, int force);
// Makes the reference copy's offsets 0 and sorts the copies: each row by x, the rows by the y of their first copy.
void NormaliseNeedleGuideTable(tagNEEDLE_GUIDE_TABLE& table);

}  // namespace plintor
