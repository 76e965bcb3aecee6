// The stitch computation of the line objects: every line class answers GenerateStitches by calling one of these
// with its line data. They build the three request records, run the stitch dispatcher (or, in Quilting mode, the
// quilting runs), act on the one-shot generation request (reverse, keep), and finish the result: function codes at
// both ends, short links, the link to the preceding object, the default colour and the display.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;
struct tagLineObjData;

// The one-shot generation requests of m_nGenerateMode.
inline constexpr BYTE kGenerateNormal = 0;
inline constexpr BYTE kGenerateKeep = 1;  // any other value keeps the stitches as well
inline constexpr BYTE kGenerateReverse = 100;
inline constexpr BYTE kGenerateReverseSequins = 101;

// Serves a generation request without generating: the request goes back to 0 and the owner's stitches count as
// current and stored.
void ConsumeGenerateRequest(tagLineObjData& data);

// The sequin reverse: every new stitch takes the form mask of the first kept stitch (in list order) that lies
// closer than 0.01 to it in x and in y.
void TakeKeptFormMasks(StitchPointList& stitches, const StitchPointList& kept);

// Computes the object's stitches. `segmentCounts`: one needle-point count per outline point (0 = by stitch length),
// or null; `styleCode`: the owner's StyleCode; `altStartMode` 1 (adjust line) or 2 (manual line) when
// `altStartRecord` is that line's alternative start record, else 0; `exitHost`: a link line's host when the link is
// its exit link, else null. Does nothing without an owner, while a machine file is imported, or (outside Quilting
// mode) when the owner has no stitches.
void ComputeLineStitches(tagLineObjData& data, CList<INT, INT>* segmentCounts, tagDocEditState& ctx, BYTE styleCode,
                         BYTE altStartMode, void* altStartRecord, CDrawObject* exitHost);

// The link line's variant: the run joins startPoint and endPoint. Only the reverse request is known; every other
// request keeps the stitches. No Quilting road.
void ComputeLinkLineStitches(const tagxypoint& startPoint, const tagxypoint& endPoint, tagLineObjData& data,
                             tagDocEditState& ctx);

// For owners that filled the stitch list themselves: in Quilting mode the quilting runs; otherwise both function
// codes, the default colour and the display.
void FinishExternalLineStitches(tagLineObjData& data, tagDocEditState& ctx);

// Fills caller-owned request records as the computation does (predecessor step, geometry with the owner's points
// and hooks, stitch block, effects), without the sequin forms and without generating.
void PrepareLineStitchRequest(tagLineObjData& data, tagDocEditState& ctx, tagGroupParamBlock& geometry,
                              tagStitchParamBlock& block, tagEffectParamBlock& effects);

// Appends to `out` the connecting run from startPoint to endPoint sewn with the object's parameters.
void GenerateRunBetweenPoints(const tagxypoint& startPoint, StitchPointList& out, tagLineObjData& data,
                              tagDocEditState& ctx, const tagxypoint& endPoint);

// The manual line's start, when the owner has stitches: a plain stitch and a point stitch (kind 7) carrying
// `formNumber` at the first point of its input list. The manual line passes the form number of its first boring
// shape, or without one the editing state's current boring form (0 when there is none).
void AddManualStartStitches(tagDocEditState& ctx, tagLineObjData& data, signed char formNumber);

// The predecessor ends, and the owner starts, at the nearest pair of points of their outlines; nothing changes
// when either has no outline to offer.
void ConnectPredecessor(CDrawObject& predecessor, tagLineObjData& data);

}  // namespace kuv
