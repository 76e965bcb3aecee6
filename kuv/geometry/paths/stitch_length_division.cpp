#include "kuv/geometry/paths/stitch_length_division.h"

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/paths/even_division.h"
#include "kuv/stitch/columnengine/path_stepping.h"

namespace kuv {

namespace {

tagsu_dPOINT PlainPoint(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

const std::vector<float>* StartList(const StitchLengthLists* lengths) {
  return lengths != nullptr && lengths->startOn && !lengths->start.empty() ? &lengths->start : nullptr;
}

const std::vector<float>* EndList(const StitchLengthLists* lengths) {
  return lengths != nullptr && lengths->endOn && !lengths->end.empty() ? &lengths->end : nullptr;
}

double SumInDesignUnits(const std::vector<float>* list) {
  double sum = 0;
  if (list != nullptr)
    for (const float length : *list) sum += length * 10.0;
  return sum;
}

// Divides a line of two points or more with optional start and end lengths (one walk serves all three forms).
void DivideWithLengths(DesignPointList& out, const std::vector<float>* starts, const std::vector<float>* ends,
                       const DesignPointList& polyline, double step) {
  if (polyline.GetCount() < 2) return;
  const tagsu_dPOINT& first = polyline.GetHead();
  out.AddTail(PlainPoint(first.x, first.y));
  const double total = PolylineLength(polyline);
  if (total == 0 || !(step > 0)) return;

  POSITION second = polyline.GetHeadPosition();
  polyline.GetNext(second);
  tagxypoint start{first.x, first.y};
  double startTotal = 0;
  if (starts != nullptr) {
    const tagsu_dPOINT& towards = polyline.GetAt(second);
    tagsu_dPOINT placed = first;
    for (const float length : *starts) {
      startTotal += length * 10.0;
      columnengine::PointAtDistanceTowards(first, towards, startTotal, placed);
      out.AddTail(PlainPoint(placed.x, placed.y));
    }
    start = {placed.x, placed.y};
  }
  const double endTotal = SumInDesignUnits(ends);
  const EvenDivisionEnd walked =
      WalkEvenDivision(polyline, second, start, total - startTotal - endTotal, step, endTotal > 0,
                       [&](double x, double y) { out.AddTail(PlainPoint(x, y)); });
  if (!(endTotal > 0)) return;
  double w = 0;
  for (const float length : *ends) {
    w += length * 10.0;
    tagxypoint p = walked.lastPlaced;
    PointAlongSegment(walked.lastPlaced, walked.segmentEnd, w, p);
    out.AddTail(PlainPoint(p.x, p.y));
  }
}

}  // namespace

void DividePolylineByLength(const DesignPointList& polyline, DesignPointList& out, double step) {
  if (polyline.IsEmpty()) return;
  const tagsu_dPOINT& first = polyline.GetHead();
  out.AddTail(PlainPoint(first.x, first.y));
  const double total = PolylineLength(polyline);
  if (total == 0) return;
  POSITION second = polyline.GetHeadPosition();
  polyline.GetNext(second);
  WalkEvenDivision(polyline, second, {first.x, first.y}, total, step, false,
                   [&](double x, double y) { out.AddTail(PlainPoint(x, y)); });
}

void DivideWithStartLengths(DesignPointList& out, const StitchLengthLists* lengths, const DesignPointList& polyline,
                            double step) {
  DivideWithLengths(out, StartList(lengths), nullptr, polyline, step);
}

void DivideWithEndLengths(DesignPointList& out, const StitchLengthLists* lengths, const DesignPointList& polyline,
                          double step) {
  DivideWithLengths(out, nullptr, EndList(lengths), polyline, step);
}

void DivideWithStartAndEndLengths(DesignPointList& out, const StitchLengthLists* lengths,
                                  const DesignPointList& polyline, double step) {
  DivideWithLengths(out, StartList(lengths), EndList(lengths), polyline, step);
}

}  // namespace kuv
