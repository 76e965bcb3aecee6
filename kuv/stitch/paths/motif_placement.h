// What the two motif engines share: the motif's turn, the frames that place one copy, and the reading of one
// segment of a motif outline or stroke.
#pragma once

#include <span>

#include "kuv/geometry/paths/pattern_placement.h"
#include "kuv/geometry/points/design_point.h"
#include "kuv/model/parm/column_records.h"
#include "kuv/model/parm/firework.h"

namespace kuv {

// The motif angle brought into [0, 360) the way the motif settings store it: -100 is 260, -200 is 200, -270 is
// 270 and 450 is 90.
double NormaliseMotifAngle(double angle);
// The turn Z of a motif whose normalised angle is `angle`: 360 - angle, 0 for an angle of 0.
double MotifTurn(double angle);
// Sets the frame's sine and cosine to those of -`degrees`.
void SetFrameTurn(PatternFrame& frame, double degrees);
// The turn of a piece running in direction `direction` (degrees) under motif turn `turn`, brought into [0, 360).
double PieceTurn(double direction, double turn);

// The two frames of one copy: straight motif segments and needle points turn with the piece, curves keep the
// motif's own angle.
struct MotifFrames {
  const tagFirework& motif;
  const tagRunParm& run;
  PatternFrame piece;
  PatternFrame fixed;

  void MoveTo(double x, double y) {
    piece.offsetX = fixed.offsetX = x;
    piece.offsetY = fixed.offsetY = y;
  }
};

// Fills `segment` with the mapped polyline of the motif segment that starts at `index` and answers the index the
// next segment starts at; -1 when the outline ends with this segment or lacks a point it needs (then `segment`
// gets nothing). Kind 0 is a straight line, 1 and 2 a Bezier run up to the next point of kind 0 or 1 (and 4 while
// the running length is fixed), 4 an arc through three points, 8 an ellipse that ends the outline, and, with
// `fourPointCurves`, 13 a curve from the point before through the next two; other kinds give nothing. With the
// variable running length the segment comes out as running stitches.
int ReadMotifSegment(std::span<const tagsu_dPOINT> points, int index, const MotifFrames& frames, bool fourPointCurves,
                     DesignPointList& segment);

}  // namespace kuv
