// Running lines sewn with a decoration: a motif repeated along the line, cross stitches on a grid along it, and
// sequins or rhinestones placed along it.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::columnengine {

// Appends the needle positions of the motif stitch (stitch type 10) along the control-point path.
void GenerateMotifRun(DesignPointList& out, const DesignPointList& path, const tagStitchParamBlock& params);
// Appends the needle positions of the cross stitch (stitch type 15) along the path; `closed` is the geometry's
// closed flag.
void GenerateCrossStitchRun(DesignPointList& out, const DesignPointList& path, BYTE closed,
                            const tagStitchParamBlock& params);
// Appends the running stitches and sequin drops of sequins placed along the path by the effect's schemes;
// `firstPlain` keeps the first point a plain stitch.
void GenerateSequinRun(tagGroupParamBlock& geometry, const tagStitchParamBlock& params, const DesignPointList& path,
                       tagEffectParamBlock& effect, StitchPointList& out, BYTE firstPlain);
// Appends the stitches of rhinestones placed along the path by the effect's rhinestone schemes.
void GenerateRhinestoneRun(const tagStitchParamBlock& params, const DesignPointList& path, tagGroupParamBlock& geometry,
                           tagEffectParamBlock& effect, StitchPointList& out);

}  // namespace kuv::columnengine
