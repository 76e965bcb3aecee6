#include "kuv/stitch/columnengine/running_conversions.h"

#include "kuv/geometry/paths/path_ranges.h"

namespace kuv::columnengine {

void CopyPointList(const DesignPointList& source, DesignPointList& destination, BYTE forward) {
  if (forward) {
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr;) destination.AddTail(source.GetNext(pos));
  } else {
    for (POSITION pos = source.GetTailPosition(); pos != nullptr;) destination.AddTail(source.GetPrev(pos));
  }
}

void AppendCalListReversed(const CalPointList& source, CalPointList& destination) {
  for (POSITION pos = source.GetTailPosition(); pos != nullptr;) destination.AddTail(source.GetPrev(pos));
}

void CalListToPointList(const CalPointList& source, DesignPointList& destination) {
  for (const tagsu_dPOINT_Cal& c : source) {
    tagsu_dPOINT p;
    p.x = c.x;
    p.y = c.y;
    p.mark = c.mark;
    p.kind = c.kind;
    destination.AddTail(p);
  }
}

void PointListToCalList(const DesignPointList& source, CalPointList& destination) {
  for (const tagsu_dPOINT& p : source) {
    tagsu_dPOINT_Cal c;
    c.x = p.x;
    c.y = p.y;
    c.mark = p.mark;
    c.kind = p.kind;
    destination.AddTail(c);
  }
}

void CalListToStitchList(const CalPointList& source, StitchPointList& destination) {
  for (const tagsu_dPOINT_Cal& c : source) {
    tagSTITCH_PT stitch;
    stitch.x = c.x;
    stitch.y = c.y;
    stitch.angle = c.value;
    destination.AddTail(stitch);
  }
}

void AppendDesignPoints(const DesignPointList& source, DesignPointList& destination) {
  AppendPointList(source, destination);
}

}  // namespace kuv::columnengine
