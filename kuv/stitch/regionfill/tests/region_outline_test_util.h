// Region outlines for the region fill tests: design points cut into groups of a given kind.
#pragma once

#include <initializer_list>
#include <utility>

#include "kuv/model/parm/generation_blocks.h"

namespace kuv::regionfill::test {

struct RegionOutline {
  DesignPointList points;
  tagGroupParamBlock groups;

  // Appends the points as one group of the kind; `lastKind` is the point kind of the group's last point.
  void AddGroup(BYTE kind, std::initializer_list<std::pair<double, double>> xy, BYTE lastKind = 0) {
    POSITION first = nullptr;
    POSITION last = nullptr;
    for (const auto& [x, y] : xy) {
      tagsu_dPOINT p;
      p.x = x;
      p.y = y;
      last = points.AddTail(p);
      if (!first) first = last;
    }
    points.GetAt(last).kind = lastKind;
    tagGROUP_INFO group;
    group.first = first;
    group.last = last;
    group.flags = WORD(kind << 8);
    groups.m_GroupInfo.AddTail(group);
  }
  // A counter-clockwise square of the given corner and side.
  void AddSquare(BYTE kind, double x, double y, double side) {
    AddGroup(kind, {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
  }
};

}  // namespace kuv::regionfill::test
