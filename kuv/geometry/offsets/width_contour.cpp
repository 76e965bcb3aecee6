#include "kuv/geometry/offsets/width_contour.h"

#include <memory>

#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/points/point_list_utilities.h"
#include "kuv/geometry/points/point_records.h"

namespace kuv {

namespace {

void AppendReversed(const DesignPointList& from, DesignPointList& to) {
  for (POSITION pos = from.GetTailPosition(); pos != nullptr;) to.AddTail(from.GetPrev(pos));
}

// Closes the contour with the first point of `first` (nothing when it is empty).
void CloseWith(const DesignPointList& first, DesignPointList& to) {
  if (!first.IsEmpty()) to.AddTail(first.GetHead());
}

}  // namespace

void OutlineToWidthContour(DesignPointList& path, BYTE sides, double firstWidth, double secondWidth) {
  DesignPointList flat;
  OutlineToPolylineCoarse(path, flat, 0);
  RemoveRepeatedDoublePoints(flat);
  std::unique_ptr<DesignPointList> first;
  std::unique_ptr<DesignPointList> second;
  OffsetPolylineSides(sides, flat, first, second, firstWidth, secondWidth);

  path.RemoveAll();
  if (first && second) {
    path.AddTail(first.get());
    AppendReversed(*second, path);
    CloseWith(*first, path);
  } else if (first) {
    path.AddTail(first.get());
    path.AddTail(&flat);
    CloseWith(*first, path);
  } else if (second) {
    path.AddTail(&flat);
    path.AddTail(second.get());
    CloseWith(flat, path);
  }
}

}  // namespace kuv
