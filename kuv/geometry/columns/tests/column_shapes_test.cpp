// Whole satin columns as a user sees them, from each of the column generators: straight columns of several
// lengths, a zigzag with bends from gentle to sharp, and a closed ring. Every stitch crosses from one side to the
// other, neighbouring stitches lie no more than twice the spacing apart, the column is sewn from end to end, and
// it takes about one stitch per spacing of its length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "kuv/geometry/columns/centre_path_satin.h"
#include "kuv/geometry/columns/direction_line_matching.h"
#include "kuv/geometry/columns/satin_walker.h"
#include "kuv/geometry/paths/path_proximity.h"
#include "kuv/geometry/paths/path_segment_crossings.h"
#include "kuv/geometry/points/design_distances.h"
#include "rail_test_points.h"

namespace kuv {
namespace {

using railgeom::DesignPointVector;
using railgeom::DistanceBetweenPoints;
using railgeom::test::Pt;

constexpr double kSpacing = centrepath::kStitchSpacing;
constexpr double kHalfWidth = 15;  // a column 3 mm wide

struct Column {
  std::string name;
  DesignPointVector centre, side1, side2;  // side 1 on the right of the direction of travel with y up
  bool closed = false;
  bool bends = false;
};

double Length(const DesignPointVector& line) {
  double length = 0;
  railgeom::GetPointVectorLength(line, length);
  return length;
}

// The sides of a column along the centre polyline, with mitred joins (a closed centre joins its ends too).
Column AlongCentre(std::string name, const DesignPointVector& centre, bool closed = false) {
  Column c{std::move(name), centre, {}, {}, closed};
  const std::size_t n = centre.size();
  // Right-hand unit normal (y up) of segment k.
  const auto normal = [&](std::size_t k) {
    const double length = DistanceBetweenPoints(centre[k], centre[k + 1]);
    return std::pair{(centre[k + 1].y - centre[k].y) / length, -(centre[k + 1].x - centre[k].x) / length};
  };
  for (std::size_t i = 0; i < n; ++i) {
    const auto [inX, inY] = normal(i > 0 ? i - 1 : closed ? n - 2 : 0);
    const auto [outX, outY] = normal(i + 1 < n ? i : closed ? 0 : n - 2);
    const double mx = inX + outX, my = inY + outY, scale = kHalfWidth / (mx * inX + my * inY);
    c.side1.push_back(Pt(centre[i].x + mx * scale, centre[i].y + my * scale));
    c.side2.push_back(Pt(centre[i].x - mx * scale, centre[i].y - my * scale));
  }
  return c;
}

DesignPointVector Straight(double length) { return {Pt(0, 0), Pt(length, 0)}; }

// Four legs of 200 turning by the given angle at every bend, alternately left and right.
DesignPointVector Zigzag(double turnDegrees) {
  const double turn = turnDegrees * std::numbers::pi / 180;
  DesignPointVector centre{Pt(0, 0)};
  double heading = turn / 2;
  for (int leg = 0; leg < 4; ++leg) {
    const tagsu_dPOINT& last = centre.back();
    centre.push_back(Pt(last.x + 200 * std::cos(heading), last.y + 200 * std::sin(heading)));
    heading += leg % 2 == 0 ? -turn : turn;
  }
  return centre;
}

DesignPointVector Ring(double radius, int sides) {
  DesignPointVector centre;
  for (int k = 0; k <= sides; ++k) {
    const double a = 2 * std::numbers::pi * k / sides;
    centre.push_back(Pt(radius * std::cos(a), radius * std::sin(a)));
  }
  return centre;
}

std::vector<Column> Columns() {
  std::vector<Column> columns;
  for (const double length : {40.0, 100.0, 1000.0})
    columns.push_back(AlongCentre("straight " + std::to_string(int(length)), Straight(length)));
  for (const double turn : {30.0, 90.0, 145.0}) {
    columns.push_back(AlongCentre("zigzag turning " + std::to_string(int(turn)), Zigzag(turn)));
    columns.back().bends = true;
  }
  columns.push_back(AlongCentre("ring", Ring(150, 72), true));
  return columns;
}

DesignPointList ListOf(const DesignPointVector& points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

// How near the segments a-b and c-d come to each other.
double SegmentDistance(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& c, const tagsu_dPOINT& d) {
  tagsu_dPOINT meeting;
  if (IntersectSegments(a, b, c, d, meeting)) return 0;
  return std::min({PointToSegmentDistance(a, c, d, meeting), PointToSegmentDistance(b, c, d, meeting),
                   PointToSegmentDistance(c, a, b, meeting), PointToSegmentDistance(d, a, b, meeting)});
}

// A stitch goes from one side of the column to the other: it crosses the centre line, or the mitre line of a
// bend, where a pointed corner folds the column; the inner end of a short stitch may stop on the centre line.
bool CrossesTheColumn(const Column& c, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  const double tolerance = 1;
  for (std::size_t i = 1; i < c.centre.size(); ++i) {
    if (SegmentDistance(a, b, c.centre[i - 1], c.centre[i]) <= tolerance) return true;
  }
  for (std::size_t i = 1; i + 1 < c.centre.size(); ++i) {
    if (SegmentDistance(a, b, c.side1[i], c.side2[i]) <= tolerance) return true;
  }
  return false;
}

std::vector<tagsu_dPOINT> Interleaved(const DesignPointVector& ends1, const DesignPointVector& ends2) {
  std::vector<tagsu_dPOINT> points;
  for (std::size_t i = 0; i < std::min(ends1.size(), ends2.size()); ++i) {
    points.push_back(ends1[i]);
    points.push_back(ends2[i]);
  }
  return points;
}

// Checks the stitch ends in sewing order (side 1, side 2, side 1 ...) as a user looks at the column.
void ExpectSewnWhole(const Column& c, const std::vector<tagsu_dPOINT>& points, bool closesOnItself) {
  SCOPED_TRACE(c.name);
  ASSERT_GE(points.size(), 4u);
  // Pairs of ends; a column that closes on itself ends on its first point once more.
  EXPECT_EQ(points.size() % 2, closesOnItself ? 1u : 0u);
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_TRUE(CrossesTheColumn(c, points[i - 1], points[i])) << "stitch " << i;
    // Neighbouring stitches lie at most two spacings apart, measured across them (where stitches fan out
    // round a bend, their ends move on farther along the outer side).
    if (i >= 2) EXPECT_LE(PointToLineDistance(points[i], points[i - 2], points[i - 1]), 2 * kSpacing) << "point " << i;
  }
  if (closesOnItself) {
    EXPECT_TRUE(railgeom::test::SameXY(points.front(), points.back()));
    EXPECT_LE(DistanceBetweenPoints(points.front(), c.side1.front()), 2 * kSpacing);
  } else {
    EXPECT_LE(DistanceBetweenPoints(points.front(), c.side1.front()), 0.01);
    EXPECT_LE(DistanceBetweenPoints(points.back(), c.side2.back()), 0.01);
  }
  // About one stitch per spacing: exactly so on straight columns; on the ring within a few per cent of the
  // outer side, where the generators measure their spacing. Bends add the short stitches of their inner side
  // and the fans of their tips.
  const double spacings = double(points.size() / 2 - 1);
  if (c.closed) {
    EXPECT_NEAR(spacings, Length(c.side1) / kSpacing, 0.03 * Length(c.side1) / kSpacing);
  } else if (!c.bends) {
    EXPECT_NEAR(spacings, Length(c.centre) / kSpacing, 1.0);
  }
}

TEST(ColumnShapes, CentrePathSatinSewsEveryShapeWhole) {
  tagCentrePathSettings settings;
  settings.bEnabled = 1;
  settings.dCornerAngle = 100;  // the 90 and 145 degree turns get pointed tips, the 30 degree turns are rounded
  for (const Column& c : Columns()) {
    DesignPointList out;
    GenerateCentrePathSatin(settings, ListOf(c.centre), 2 * kHalfWidth / 10, out);
    ExpectSewnWhole(c, test::Items(out), c.closed);
  }
}

TEST(ColumnShapes, TwoRailSatinSewsEveryShapeWhole) {
  for (const Column& c : Columns()) {
    // A direction line across every bend, as a user draws them to turn a two-rail column.
    DesignPointVector lines1, lines2;
    for (std::size_t i = 1; c.bends && i + 1 < c.side1.size(); ++i) {
      lines1.push_back(c.side1[i]);
      lines2.push_back(c.side2[i]);
    }
    DesignPointList out1, out2;
    MatchRailsByDirectionLines(0, lines1, lines2, ListOf(c.side1), ListOf(c.side2), out1, out2, kSpacing);
    DesignPointVector ends1, ends2;
    railgeom::AppendListToPointVector(out1, ends1);
    railgeom::AppendListToPointVector(out2, ends2);
    ExpectSewnWhole(c, Interleaved(ends1, ends2), false);
  }
}

TEST(ColumnShapes, DenseDivisionSewsEveryShapeWhole) {
  for (const Column& c : Columns()) {
    // The column's first pair, as the two-rail callers give it, then what the dense division lays.
    DesignPointVector rail1 = c.side1, rail2 = c.side2;
    DesignPointVector out1{c.side1.front()}, out2{c.side2.front()};
    railgeom::PairRailsForSatin(1, 5, rail1, rail2, kSpacing, out1, out2);
    ExpectSewnWhole(c, Interleaved(out1, out2), false);
  }
}

}  // namespace
}  // namespace kuv
