// Machine function codes on a line object's stitches: one code on one stitch, function-code stitches inserted at
// the stitch cursor, and the replacement of the parameter set's start and end code words.
//
// The codes (1 to 28) are the numbers of the stitch-editing commands and of the start and end code words; each
// writes fixed function-code, stitch-kind and jump bytes and, for some, a colour byte (the value + 1) or a form
// mask (the value). While a machine file is imported the three code bytes of a stitch stay as they are.
#pragma once

#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// The function codes these routines treat apart from the rest (the commands' labels are string 33181 + code).
enum class FunctionCode : INT {
  Plain = 1,
  TwoStops = 6,
  EmptyNeedle = 7,
  EmptyJump = 8,
  ColourChange = 9,
};

// One entry of the list ApplyLineStitchFunctionCodes inserts.
struct tagFunctionCodeRecord {
  INT code = 0;        // 0 to 28; 0 inserts plain stitches
  INT value = 0;       // the colour, speed or form value
  INT count = 0;       // how many stitches
  BYTE placement = 0;  // mode 1 only: 0 before the cursor stitch, 1 on it, 2 after it
};
using FunctionCodeRecordList = CList<tagFunctionCodeRecord, tagFunctionCodeRecord>;

// Insertion modes of ApplyLineStitchFunctionCodes.
inline constexpr BYTE kInsertBefore = 0;
inline constexpr BYTE kInsertByPlacement = 1;
inline constexpr BYTE kInsertAfter = 2;

// Applies one code to the stitch at `node` of the owner's stitch list; code 6 also puts a copy of the changed stitch
// before it. Codes outside 1 to 28 change nothing. Always true.
bool ApplyFunctionCodeToStitch(INT value, tagLineObjData& data, tagDocEditState& state, INT code, POSITION node);

// Inserts the records' function-code stitches at the cursor stitch (the content's current stitch index) by `mode`
// (kInsertBefore, kInsertByPlacement, kInsertAfter). Every inserted stitch stands where the cursor stitch stands.
// False without an owner, a mode, or a stitch at the cursor index, and for an unknown mode.
bool ApplyLineStitchFunctionCodes(tagLineObjData& data, tagDocEditState& state, const FunctionCodeRecordList& records,
                                  const BYTE* mode);

// For an object without stitches: hands a stop, colour change or device code to the next stitched object as its
// start code, or an empty needle or empty jump to the previous one as its end code. True when one took it.
bool SetLineStitchFunctionCode(tagLineObjData& data, tagDocEditState& state, INT code, INT value);

// Replace the parameter set's start (or end) code word after taking back what the old code did to the first (or
// last) stitches. Nothing is stored while the stitch list is empty; SetLastStitchAttribute then answers false.
void SetFirstStitchAttribute(tagLineObjData& data, INT word);
bool SetLastStitchAttribute(tagLineObjData& data, INT word);

// The owner classes' SetEndStitchAttributes: false without stitches; otherwise the word value * 65536 + code
// becomes the start code (applied at once) or the end code (applied by the next computation).
bool SetLineEndStitchAttributes(tagLineObjData& data, BYTE atStart, INT code, INT value);

}  // namespace kuv
