// Needle points store their function code, stitch kind and sub-code in a compact raw numbering; the program
// works with the internal numbering these readers return.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
struct tagDocEditState;
struct tagFunctionCodeRecord;
using FunctionCodeRecordList = CList<tagFunctionCodeRecord, tagFunctionCodeRecord>;

// Internal function code of the point's function byte; -1 for a raw value outside the table.
int GetStitchFuncCode(const tagSTITCH_PT* stitch);
// Internal kind code of the point's kind byte; -1 for a raw value outside the table.
int GetStitchKindCode(const tagSTITCH_PT* stitch);
// Internal sub-code of the point's sub-code byte; 0 for a raw value outside the table.
int GetStitchSubCode(const tagSTITCH_PT* stitch);
// Whether the stitch is drawn with a decoration: mapped stitch kind 2, 4, 5, 7, 10, 11 or 12, or mapped function
// code 3, 9, 15 or 20 to 33.
bool IsDecoratedStitch(const tagSTITCH_PT& stitch);

// The writers store the raw value of an internal code (0 for a code outside the table) and answer the stitch.
// While g_bMachineImport is raised they write nothing; the colour change (3) is not written while
// g_bKeepColourChange is raised either.
tagSTITCH_PT* SetStitchFuncCode(tagSTITCH_PT* stitch, int code);
tagSTITCH_PT* SetStitchKindCode(tagSTITCH_PT* stitch, int code);
tagSTITCH_PT* SetStitchSubCode(tagSTITCH_PT* stitch, int code);

// Stores the value in the stitch's 16-bit value word; a value below 1 or above 8191 is stored as 1. Answers the
// value stored.
int SetStitchWordValue(int value, tagSTITCH_PT* stitch);

// Refills the content's flat stitch list with the design's stitches in sewing order (leaving out hidden layers
// when `withLayers` is set); false when it stays empty. Unless the first stitch is a colour change it takes the
// colour of the first stitched object (colour index + 1, or 0 beyond 100).
bool RecountStitchesAndFixFirstColor(CDesignContent& canvas, tagDocEditState& state, BYTE withLayers);

// Lets the part of the current stitch object that holds the current stitch apply its function codes, then
// recalculates, repaints the stitches around the current stitch and files the edit for undo. The two values are
// the callers' and are not used by the objects' operation.
void ApplyFunctionCodeAtCurrentStitch(tagDocEditState& state, CDesignContent& canvas,
                                      const FunctionCodeRecordList& records, const BYTE* mode);

}  // namespace kuv
