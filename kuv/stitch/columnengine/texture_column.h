// The texture column: a satin column whose legs are broken into shorter stitches, by a texture pattern or by a
// regular split whose cuts shift from leg to leg; every second leg loses its rail points, so its stitches lie free
// inside the column and the surface looks woven.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// The texture stitches of a single-path column into `out`: the zigzag, its return rows, the pattern pass, then the
// legs trimmed (texture mode 0) or split regularly (modes 1 and 2). A stitch length that is not positive and
// finite adds no cuts, the legs keeping their end points.
void FillTexturePathColumn(const tagEffectParamBlock& effect, const tagStitchParamBlock& params,
                           const DesignPointList& firstRail, const DesignPointList& secondRail, StitchPointList& out);

// Texture mode 0: of every two legs (first stitch, last stitch) the second loses the pattern cuts within the
// minimum step of its ends, gets a cut at that step where the nearest kept cut lies farther than the stitch length,
// and loses its two end stitches.
void TrimPatternCutLegs(const tagTextureParm& texture, const GroupIndexList& legs, StitchPointList& out);

// Texture modes 1 and 2: the legs take cuts every stitch length (or random step), the start shifting from leg to
// leg by the offset fraction; legs sewn back lose their end stitches.
void SplitTextureLegsRegularly(const tagTextureParm& texture, const GroupIndexList& legs, StitchPointList& out);

// The texture stitches of the two satin parts of a two-rail column, the second travel run between them, the part
// sewn last inserted after it so that it reads forwards. Out legs run from rail to rail and are recorded with
// word 0 (1 in the second part); back legs keep off the rails and are recorded with 0x100 (0x101).
void FillTextureTwoRailColumn(GroupIndexList& legs, StitchPointList& out, const StitchPointList& firstPart,
                              const StitchPointList& secondRun, const StitchPointList& secondPart,
                              const tagStitchParamBlock& params);

}  // namespace kuv::columnengine
