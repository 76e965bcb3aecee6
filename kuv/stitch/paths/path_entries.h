// The entries of paths (geometry kind 3): the running stitch of a path, with its reference list and its
// auxiliary-record form, and the tool variants: sequin fill (subtype 3), points as stitches (13), embroider twice
// (45) and three times (46).
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The path as it is to be sewn: reversed when its first point lies nearer the geometry's stitch end point than its
// stitch start point, otherwise a plain copy; appended to `out`.
void OrientPathToStitchEnds(const DesignPointList& input, const tagGroupParamBlock& kindRec, DesignPointList& out);

// The running stitch of the path by the block's stitch type (motif 10 and cross stitch 15, every other type as
// running stitch 1), with sequins or rhinestones when the settings ask for them. A closed path is closed by its
// first point again; an open one runs from the end nearer the stitch start point. A reference list as long as the
// input hands over to GenerateRunningStitchesWithRef. `useObject` lets an adjust line choose its division mode.
// Answers 0, or 2 from the reference-list form, which asks the dispatcher to split long stitches.
BYTE GenerateRunningStitchesCal(const CList<INT, INT>* refPoints, const DesignPointList& input,
                                tagDocEditState* editState, tagGroupParamBlock& kindRec, tagEffectParamBlock& settings,
                                const tagStitchParamBlock& parm, StitchPointList& out, BYTE useObject);
// The same with the per-point counts of the reference list. Answers 2 when it computed running points, else 0.
BYTE GenerateRunningStitchesWithRef(tagDocEditState* editState, const DesignPointList& input,
                                    tagGroupParamBlock& kindRec, tagEffectParamBlock& settings,
                                    const tagStitchParamBlock& parm, StitchPointList& out,
                                    const CList<INT, INT>* refPoints, BYTE useObject);
// The adjust line with its auxiliary record: the oriented path made from the record, then the running stitch;
// stitch types other than 1, 10 and 15 make nothing. Answers 0.
BYTE GenerateStitchesKind3Alt(const DesignPointList& input, tagDocEditState* editState, tagGroupParamBlock& kindRec,
                              tagEffectParamBlock& settings, const tagStitchParamBlock& parm, StitchPointList& out,
                              const void* aux);

// Sequin fill tool: the outline filled with sequins, then sequins along it when the fill settings ask for a border.
void GenerateStitchesKind3Subtype3(const DesignPointList& input, tagDocEditState* editState,
                                   tagGroupParamBlock& kindRec, tagEffectParamBlock& settings,
                                   const tagStitchParamBlock& parm, StitchPointList& out);
// Every input point a stitch.
void GenerateStitchesKind3Subtype13(const DesignPointList& input, StitchPointList& out);
// The running points p0 .. pn, then back: pn-1 .. p0.
void GenerateStitchesKind3Subtype45(tagDocEditState* editState, const tagStitchParamBlock& parm,
                                    const DesignPointList& input, StitchPointList& out);
// Every running stitch sewn forward, back and forward again: p0 p1 p0 p1 p2 p1 p2 ...
void GenerateStitchesKind3Subtype46(tagDocEditState* editState, const tagStitchParamBlock& parm,
                                    const DesignPointList& input, StitchPointList& out);

}  // namespace kuv
