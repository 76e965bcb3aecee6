// The thread colours a line object's stitches carry: a colour change (function code 1) switches to the colour in
// its colour byte (colour number + 1); before the first one the object sews its parameter set's colour number.
#pragma once

#include "kuv/model/colors.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// Recolours the stitches from `node` (null: the first) up to the next colour change: true when one was met.
// Otherwise every stitch to the end took the colour, which becomes the object's colour number, and the answer is
// false.
bool SetLineStitchColorFrom(POSITION node, tagLineObjData& data, INT colour);

// The object's colour number; an inlay's three colour-change stitches (role 10) take the colour bytes colour + 3,
// + 2 and + 1 in turn, and any other object's leading colour change stops being one.
void SetLineColor(tagLineObjData& data, INT colour);

// The colour in effect at `node` (the last colour change at or before it, else the colour number).
INT GetColorAtStitch(const tagLineObjData& data, POSITION node);

// The colour of the last stitch; -1 without an owner with stitches or without stitches.
INT GetLineLastStitchColor(const tagLineObjData& data);

// Whether the object sews `colour`: by its colour number until its stitches are stored, then by its stitches.
bool LineUsesColor(const tagLineObjData& data, INT colour);

// The colours the object sews in order, each with its thread colour from the design's colour list.
void CollectLineColorSequence(ObjColorList& list, const tagLineObjData& data, const tagDocEditState& state);

// Puts a colour change to `colour` (-1: the colour number) in front of the stitches and answers its position;
// null when the list is empty or already starts with a colour change.
POSITION InsertStartColorChange(INT colour, tagLineObjData& data);

}  // namespace kuv
