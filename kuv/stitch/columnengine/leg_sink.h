// Where a column filler that records its legs puts its stitches: appended, or for the part sewn last inserted
// after a fixed anchor so that the part reads forwards although it is walked backwards.
#pragma once

#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/columnengine/flexible_split.h"

namespace kuv::columnengine {

class LegSink {
 public:
  LegSink(StitchPointList& out, GroupIndexList& legs) : m_out(out), m_legs(legs) {}

  void StartBackwards() {
    m_backwards = true;
    m_phase = 1;
    m_anchor = m_out.IsEmpty() ? nullptr : m_out.GetTailPosition();
  }

  POSITION Put(const tagSTITCH_PT& stitch) {
    if (!m_backwards) return m_out.AddTail(stitch);
    return m_anchor == nullptr ? m_out.AddHead(stitch) : m_out.InsertAfter(m_anchor, stitch);
  }

  // A leg from the stitch made first to the one made last, recorded in the order they stand in out.
  void Leg(POSITION madeFirst, POSITION madeLast, bool odd) {
    tagGROUP_INFO leg;
    leg.first = m_backwards ? madeLast : madeFirst;
    leg.last = m_backwards ? madeFirst : madeLast;
    leg.flags = LegFlags(m_phase, odd ? 1 : 0);
    m_legs.AddTail(leg);
  }

 private:
  StitchPointList& m_out;
  GroupIndexList& m_legs;
  bool m_backwards = false;
  BYTE m_phase = 0;
  POSITION m_anchor = nullptr;
};

}  // namespace kuv::columnengine
