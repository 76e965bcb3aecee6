// The start and end function codes of a parameter set applied to a line object's stitches. A code word holds the
// code (1 to 28) in its low 16 bits and a signed value (a colour or speed number) in its high 16 bits.
//
// Each routine copies the chosen stitch, sets bytes of the copy by the code and either writes it back over the
// stitch or inserts it: start codes before (or right after) the first stitch, end codes after the last. While a
// machine file is imported the function-code, stitch-kind and jump bytes stay as they were; insertions still
// happen. Nothing happens to an empty list.
#pragma once

namespace kuv {

struct tagLineObjData;
struct tagStitchParmSet;

// The set's start code word on the first stitch.
void ApplyStartFunctionCode(tagLineObjData& data);
// The set's end code word on the last stitch.
void ApplyEndFunctionCode(tagLineObjData& data);
// A link line: the end code word of its host's set. The stitch changed in place is the one before the first jump
// (the first stitch when that is a jump itself or no stitch is); copies are still appended after the last.
void ApplyHostEndFunctionCode(tagLineObjData& data, const tagStitchParmSet& hostParm);

}  // namespace kuv
