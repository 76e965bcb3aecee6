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

// The code each object class's constructor stores in CDrawObject::Kind; the tool objects and the link line keep 0.
enum class ObjectKind : INT {
  None = 0,
  Ellipse = 1,
  Rectangle = 2,
  Polyline = 3,
  RawStitch = 4,
  CompoundFill = 5,
  Text = 6,
  OppositeEdge = 7,
  Adjust = 8,
  Picture = 9,
  Inlay = 10,
  Manual = 11,
  CentreLine = 12,
  Star = 14,
  Branch = 15,
  DoubleEdge = 16,
  Combined = 17,
};

// The archive and selection code in CDrawObject::ObjType; tool objects carry negative codes.
enum class ObjectType : INT {
  RubberBand = -1,
  Lasso = -2,
  SelectionFrame = -3,
  DirectLine = -4,  // and the ruler
  None = 0,
  Polyline = 1,
  Ellipse = 2,
  Rectangle = 3,
  Picture = 4,
  Combined = 5,
  Text = 6,
  Manual = 7,
  Adjust = 8,
  Branch = 9,
  OppositeEdge = 10,
  DoubleEdge = 11,
  CentreLine = 12,
  CompoundFill = 13,
  Star = 14,
  RawStitch = 16,
  Inlay = 17,
};

}  // namespace kuv
