// The needle points of the boring shape engine: boring points carrying the shape code, plain stitches, and the
// edge from one outline point to the next at a step, with jumps where the step is longer than a stitch may be.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

inline constexpr BYTE kBoringPointKind = 7;

// A hole of the boring device at (x, y) with the shape's code.
tagSTITCH_PT BoringPointAt(double x, double y, WORD code);
// A plain stitch; the jump mark is left alone while machine stitches are imported.
tagSTITCH_PT PlainStitchAt(double x, double y, BYTE jump);

// The edge from p to q stepped at `step`: with step <= limit every run point after p as a boring point; with a
// longer step and an edge longer than the limit, each run point after p preceded by trunc(step / limit) jumps
// `limit` apart from the run point before it (only when `jumps` is set); otherwise q as a plain stitch with jump
// mark `endJump`. A step or limit that is not positive and finite places nothing.
void AppendBoringEdge(StitchPointList& out, const tagSTITCH_PT& p, const tagSTITCH_PT& q, double step, double limit,
                      WORD code, bool jumps, BYTE endJump);

}  // namespace kuv
