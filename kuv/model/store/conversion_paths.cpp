#include "kuv/model/store/conversion_paths.h"

#include <array>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/model/drawobject.h"

namespace kuv {

namespace {

constexpr BYTE kKindDropped = 3;
constexpr BYTE kKindCircle = 8;
constexpr BYTE kKindPlainNeedle = 7;
constexpr BYTE kKindOtherNeedle = 6;
constexpr BYTE kStitchKindPlain = 1;

tagsu_dPOINT Corner(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

}  // namespace

void CopyPointPath(DesignPointList& target, const DesignPointList& source, bool expand) {
  for (POSITION pos = source.GetHeadPosition(); pos != nullptr;) {
    const tagsu_dPOINT& point = source.GetNext(pos);
    if (point.kind == kKindDropped) continue;
    if (expand && point.kind == kKindCircle && pos != nullptr) {
      POSITION third = pos;
      const tagsu_dPOINT& second = source.GetNext(third);
      if (third != nullptr) {
        const std::array<tagsu_dPOINT, 3> arc{point, second, source.GetAt(third)};
        ArcThroughThreePointsToList(target, arc);
        source.GetNext(third);
        pos = third;
        continue;
      }
    }
    target.AddTail(point);
  }
}

void StitchListToPointPath(const StitchPointList& stitches, DesignPointList& target) {
  for (const tagSTITCH_PT& stitch : stitches) {
    tagsu_dPOINT point = Corner(stitch.x, stitch.y);
    point.kind = stitch.kind == kStitchKindPlain ? kKindPlainNeedle : kKindOtherNeedle;
    target.AddTail(point);
  }
}

void ShapeBoxToPath(INT mode, DesignPointList& target, GroupIndexList* groups, const tagsu_dBOX& box) {
  DesignPointList run(10);
  if (mode == 0) {
    run.AddTail(Corner(box.min.x, box.min.y));
    run.AddTail(Corner(box.max.x, box.min.y));
    run.AddTail(Corner(box.max.x, box.max.y));
    run.AddTail(Corner(box.min.x, box.max.y));
  } else {
    const double y = mode == 1 ? box.min.y : box.max.y;
    run.AddTail(Corner(box.min.x, y));
    run.AddTail(Corner(box.max.x, y));
  }
  if (groups != nullptr) {
    AppendPointRunWithGroup(target, *groups, run, mode == 0 ? 1 : 0);
  } else {
    target.AddTail(&run);
  }
}

bool SecondaryDataToPointPath(DesignPointList& target, CDrawObject& object, INT side) {
  DesignPointList* input = object.GetInputList();
  GroupIndexList* runs = object.GetSecondList();
  if (input == nullptr || runs == nullptr || side < 0) return false;
  POSITION runPos = runs->FindIndex(side);
  if (runPos == nullptr) return false;
  const tagGROUP_INDEX& run = runs->GetAt(runPos);
  for (POSITION pos = run.first; pos != nullptr;) {
    const POSITION here = pos;
    target.AddTail(input->GetNext(pos));
    if (here == run.last) break;
  }
  return true;
}

void AppendPointRunWithGroup(DesignPointList& target, GroupIndexList& groups, const DesignPointList& run,
                             BYTE closed) {
  if (run.IsEmpty()) return;
  tagGROUP_INDEX group;
  for (const tagsu_dPOINT& point : run) {
    const POSITION added = target.AddTail(point);
    if (group.first == nullptr) group.first = added;
    group.last = added;
  }
  group.flags = closed;
  groups.AddTail(group);
}

}  // namespace kuv
