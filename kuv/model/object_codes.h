// The codes a parameter set is keyed by: the input style an object was digitized with and the stitch type that
// sews it. Both are stored as bytes in the set; these enums name them.
#pragma once

#include "platform/base/types.h"

namespace kuv {

// Index into the default table and order of the sections of Parm.data.
enum class InputStyle : BYTE {
  InLink = 0,
  OutLink = 1,
  Manual = 2,
  Adjust = 3,
  CentreLine = 4,
  OppositeEdge = 5,
  DoubleEdge = 6,
  CompoundFill = 7,
  Race = 8,
  Star = 9,
  Branch = 10,
  Inlay = 11,
  RawStitches = 12,
  Combined = 13,
  Text = 14,
};
inline constexpr int kInputStyleCount = 15;

// 0 and codes above 20 select no stitch-type record.
enum class StitchType : BYTE {
  None = 0,
  Running = 1,
  ManualSingle = 2,  // no record: the set's manual value
  Satin = 3,
  Tatami = 4,
  EStitch = 5,
  Type6 = 6,
  Grid = 7,
  Type8 = 8,
  Type9 = 9,
  Motif = 10,
  Texture = 11,
  StraightLine = 12,
  Outline = 13,
  Towel = 14,
  Cross = 15,
  OutlineScrew = 16,
  SimpleTowel = 17,
  Boring = 18,
  Zigzag = 19,
  CurveTatami = 20,
};

}  // namespace kuv
