// The three forms in which the running stitch hands its needle positions on: design points, calculation points
// (with the stitch direction) and needle points. Every conversion appends to the destination's tail and leaves
// the source as it is.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv::columnengine {

// Copies of every point (all fields), head to tail when `forward` is nonzero, else tail to head.
void CopyPointList(const DesignPointList& source, DesignPointList& destination, BYTE forward);
// Copies of every calculation point (all fields), tail to head.
void AppendCalListReversed(const CalPointList& source, CalPointList& destination);
// x, y, mark and kind; the third byte 0 and the value dropped.
void CalListToPointList(const CalPointList& source, DesignPointList& destination);
// x, y, mark and kind; the further bytes 0 and the value unset.
void PointListToCalList(const DesignPointList& source, CalPointList& destination);
// Needle points with x, y and the point's value as their direction; every other field 0.
void CalListToStitchList(const CalPointList& source, StitchPointList& destination);

// Design points appended to a running list of either form: copied whole, or as calculation points.
void AppendDesignPoints(const DesignPointList& source, DesignPointList& destination);
inline void AppendDesignPoints(const DesignPointList& source, CalPointList& destination) {
  PointListToCalList(source, destination);
}
// A running list of either form read as design points.
inline void AppendAsDesignPoints(const DesignPointList& source, DesignPointList& destination) {
  AppendDesignPoints(source, destination);
}
inline void AppendAsDesignPoints(const CalPointList& source, DesignPointList& destination) {
  CalListToPointList(source, destination);
}

}  // namespace kuv::columnengine
