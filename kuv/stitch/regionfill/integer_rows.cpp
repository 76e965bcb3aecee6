#include "kuv/stitch/regionfill/integer_rows.h"

#include <algorithm>
#include <cmath>

#include "kuv/cad/int_point_list.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/round.h"
#include "kuv/formats/curve_bridges.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

constexpr double kContourTolerance = 0.5;
// A crossing lies within about 2 units of both the row and the edge (the integer crossing test allows one unit
// around each box and 1.5 off a line for a point-like edge), so their spans across the rows overlap within this.
constexpr double kAcrossSlack = 5.0;

}  // namespace

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

double NormalizeRowFillAngle(double degrees) {
  double a = degrees;
  if (std::fabs(a) >= 360) a = std::fmod(a, 360.0);  // exactly A - 360 trunc(trunc(A) / 360)
  if (a < -90) return 180 + std::fabs(a + 180);
  if (a < 0) return a + 360;
  return a;
}

OutlineNodes::OutlineNodes(const DesignPointList& outline) {
  m_nodes.reserve(size_t(outline.GetCount()));
  for (POSITION pos = outline.GetHeadPosition(); pos; outline.GetNext(pos)) m_nodes.insert(pos);
}

bool OutlineNodes::Holds(const tagGROUP_INFO& group) const {
  return m_nodes.count(group.first) != 0 && m_nodes.count(group.last) != 0;
}

DesignPointList ExpandGroupPolyline(const DesignPointList& outline, const tagGROUP_INFO& group) {
  DesignPointList copy;
  CopyPointListRange(copy, outline, group.first, group.last);
  DesignPointList polyline;
  OutlineToPolyline(copy, polyline, kContourTolerance, 1);
  return polyline;
}

void RowFillBox::Add(double x, double y) {
  if (!started) {
    minX = maxX = x;
    minY = maxY = y;
    started = true;
    return;
  }
  minX = std::min(minX, x);
  maxX = std::max(maxX, x);
  minY = std::min(minY, y);
  maxY = std::max(maxY, y);
}

void RowFillBox::Add(const DesignPointList& points) {
  for (const tagsu_dPOINT& p : points) Add(p.x, p.y);
}

CPoint ScaledPoint(double x, double y) { return CPoint(RoundToInt(10 * x), RoundToInt(10 * y)); }

std::vector<DesignPointList> ExpandFillContours(const DesignPointList& outline, const tagGroupParamBlock& groups) {
  std::vector<DesignPointList> polylines;
  const OutlineNodes nodes(outline);
  for (const tagGROUP_INFO& group : groups.m_GroupInfo)
    if (GroupKindOf(group) != kGroupDirectionLine && nodes.Holds(group))
      polylines.push_back(ExpandGroupPolyline(outline, group));
  return polylines;
}

IntegerRowContours GatherIntegerRowContours(const DesignPointList& outline, const tagGroupParamBlock& groups) {
  IntegerRowContours result;
  for (const DesignPointList& polyline : ExpandFillContours(outline, groups)) {
    result.box.Add(polyline);
    std::vector<CPoint>& contour = result.contours.emplace_back();
    contour.reserve(size_t(polyline.GetCount()) + 1);
    for (const tagsu_dPOINT& p : polyline) contour.push_back(ScaledPoint(p.x, p.y));
    if (!contour.empty()) contour.push_back(contour.front());
  }
  return result;
}

TurnedFrame TurnFillFrame(const RowFillBox& box, double turn, bool widenY) {
  const double w = box.maxX - box.minX, h = box.maxY - box.minY;
  const double cx = box.minX + w / 2, cy = box.minY + h / 2;
  const double x0 = box.minX - w / 2, x1 = box.maxX + w / 2;
  const double y0 = widenY ? box.minY - h / 2 : box.minY, y1 = widenY ? box.maxY + h / 2 : box.maxY;
  const double c = std::cos(turn), s = std::sin(turn);
  const auto turned = [&](double x, double y) {
    const double dx = x - cx, dy = y - cy;
    return tagxypoint{std::round(cx + dx * c - dy * s), std::round(cy + dy * c + dx * s)};
  };
  return {turned(x0, y0), turned(x1, y0), turned(x0, y1), turned(x1, y1)};
}

std::vector<IntegerRow> LayFrameRows(const tagxypoint& fromA, const tagxypoint& toA, const tagxypoint& fromB,
                                     const tagxypoint& toB, double pitch) {
  std::vector<IntegerRow> rows;
  const double side = GetDistance(fromA.x, fromA.y, toA.x, toA.y);
  const double ratio = side / pitch;
  CheckAddedCount(ratio);
  const int n = RoundToInt(ratio);
  if (n < 1) return rows;
  const double step = side / n;
  rows.reserve(size_t(n));
  for (int k = 0; k < n; ++k) {
    tagxypoint a = toA, b = toB;
    PlacePointAtDistance(fromA, a, float(k * step));
    PlacePointAtDistance(fromB, b, float(k * step));
    rows.push_back({ScaledPoint(a.x, a.y), ScaledPoint(b.x, b.y)});
  }
  return rows;
}

RowCrossingFinder::RowCrossingFinder(const std::vector<std::vector<CPoint>>& contours,
                                     const std::vector<IntegerRow>& rows)
    : m_rows(rows) {
  for (const std::vector<CPoint>& contour : contours)
    for (size_t i = 1; i < contour.size(); ++i) m_edges.push_back({contour[i - 1], contour[i]});

  // Spans across the rows, along the normal of the first row with a length.
  double nx = 1, ny = 0;
  for (const IntegerRow& row : m_rows) {
    const double dx = double(row.end.x) - row.start.x, dy = double(row.end.y) - row.start.y;
    const double length = std::hypot(dx, dy);
    if (length > 0) {
      nx = -dy / length;
      ny = dx / length;
      break;
    }
  }
  const auto across = [nx, ny](const CPoint& p) { return nx * p.x + ny * p.y; };

  // Rows may sit slightly out of order across; these running bounds keep the search exact all the same.
  const size_t rowCount = m_rows.size();
  std::vector<double> highestSoFar(rowCount), lowestFromHere(rowCount);
  for (size_t k = 0; k < rowCount; ++k) {
    const double high = std::max(across(m_rows[k].start), across(m_rows[k].end));
    highestSoFar[k] = k == 0 ? high : std::max(highestSoFar[k - 1], high);
  }
  for (size_t k = rowCount; k-- > 0;) {
    const double low = std::min(across(m_rows[k].start), across(m_rows[k].end));
    lowestFromHere[k] = k + 1 == rowCount ? low : std::min(lowestFromHere[k + 1], low);
  }

  // The rows an edge can reach: from the first whose running top reaches the edge's low end to the last whose
  // running bottom does not pass its high end.
  std::vector<std::pair<size_t, size_t>> reach(m_edges.size(), {0, 0});  // rows [first, end)
  std::vector<size_t> perRow(rowCount + 1, 0);
  double filed = 0;
  for (size_t e = 0; e < m_edges.size(); ++e) {
    const double a = across(m_edges[e].from), b = across(m_edges[e].to);
    const double low = std::min(a, b) - kAcrossSlack, high = std::max(a, b) + kAcrossSlack;
    const size_t first = size_t(std::lower_bound(highestSoFar.begin(), highestSoFar.end(), low) - highestSoFar.begin());
    const size_t end = size_t(std::upper_bound(lowestFromHere.begin(), lowestFromHere.end(), high) -
                              lowestFromHere.begin());
    if (first >= end) continue;
    reach[e] = {first, end};
    for (size_t k = first; k < end; ++k) ++perRow[k + 1];
    filed += double(end - first);
    CheckAddedCount(filed);
  }
  for (size_t k = 0; k < rowCount; ++k) perRow[k + 1] += perRow[k];
  m_firstOfRow = perRow;
  m_edgesOfRows.resize(m_firstOfRow[rowCount]);
  for (size_t e = 0; e < m_edges.size(); ++e)
    for (size_t k = reach[e].first; k < reach[e].second; ++k) m_edgesOfRows[perRow[k]++] = int(e);
}

void RowCrossingFinder::Find(size_t index, std::vector<CPoint>& crossings) const {
  crossings.clear();
  const IntegerRow& row = m_rows[index];
  IntPointList rowLine;
  rowLine.AddTail(row.start);
  rowLine.AddTail(row.end);
  IntPointList edgeLine;
  const POSITION from = edgeLine.AddTail(CPoint());
  const POSITION to = edgeLine.AddTail(CPoint());
  const cadmath::SegmentBox rowBox = cadmath::BoxOf(row.start, row.end);
  for (size_t i = m_firstOfRow[index]; i < m_firstOfRow[index + 1]; ++i) {
    const Edge& edge = m_edges[size_t(m_edgesOfRows[i])];
    // The same box test the crossing routine starts with, without building its lists.
    if (!cadmath::BoxesMeet(rowBox, cadmath::BoxOf(edge.from, edge.to))) continue;
    edgeLine.SetAt(from, edge.from);
    edgeLine.SetAt(to, edge.to);
    CPoint crossing;
    int found = 0;
    FirstPolylineIntersection(rowLine, crossing, edgeLine, found);
    if (found > 0) crossings.push_back(crossing);
  }
}

tagSTITCH_PT SequinDropAt(double x, double y, WORD size) {
  tagSTITCH_PT point = NeedlePointAt(x, y);
  SetStitchKindCode(&point, kSequinDropKind);
  point.formMask = size;
  return point;
}

void RemoveRepeatedCrossings(std::vector<CPoint>& crossings) {
  size_t kept = crossings.empty() ? 0 : 1;
  bool previousRemoved = false;
  for (size_t i = 1; i < crossings.size(); ++i) {
    if (!previousRemoved && crossings[i] == crossings[i - 1]) {
      previousRemoved = true;
      continue;
    }
    previousRemoved = false;
    crossings[kept++] = crossings[i];
  }
  crossings.resize(kept);
}

void SortCrossingsForAngle(std::vector<CPoint>& crossings, double angle) {
  const auto byKey = [&](auto before) { std::stable_sort(crossings.begin(), crossings.end(), before); };
  if (angle == 90)
    byKey([](const CPoint& a, const CPoint& b) { return a.y > b.y; });
  else if (angle >= 270)
    byKey([](const CPoint& a, const CPoint& b) { return a.y < b.y; });
  else if (angle == 180)
    byKey([](const CPoint& a, const CPoint& b) { return a.x < b.x; });
  else
    byKey([](const CPoint& a, const CPoint& b) { return a.x > b.x; });
}

}  // namespace kuv::regionfill
