// The codes a parameter set is keyed by (the input style an object was digitized with and the stitch type that
// sews it, both stored as bytes in the set), the two codes stitch generation routes by (geometry kind and tool
// subtype) and the two codes of every object (kind and type).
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

// Byte 0 of the geometry block handed to stitch generation: what the input points describe.
enum class GeometryKind : BYTE {
  OuterConnection = 0,  // connecting stitches between objects or members
  InnerConnection = 1,  // connecting stitches inside an object
  Manual = 2,           // every input point a needle point
  Path = 3,             // an open path
  CentreLine = 4,       // one path widened to a column
  OppositeEdge = 5,     // two-rail column entered by opposite edges
  DoubleEdge = 6,       // two-rail column entered as double edge
  Region = 7,
  Region8 = 8,
  Figure = 9,  // three or five points
  PointGroups = 10,
  Region11 = 11,
};

// The subtype code a drawing tool (and an object drawn with it) writes into the editing state before stitches
// are generated; the generators choose their variant by it. Codes not listed choose nothing special.
enum class ToolSubtype : BYTE {
  None = 0,
  ManualSequin = 1,
  SequinFill = 3,
  MotifRun = 4,
  RopeStitch = 5,
  FillSequins = 6,
  BoringRectangle = 7,
  BoringRhombus = 8,
  BoringEllipse = 9,
  BoringPolygon = 10,
  BoringIrregularPolygon = 11,
  PointsAsStitches = 13,
  TatamiTool = 30,
  OppositeEdgeColumn = 34,
  DoubleEdgeColumn = 35,
  CentreLineColumn = 36,
  TatamiTool2 = 38,
  EmbroiderTwice = 45,
  EmbroiderThreeTimes = 46,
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
