#include "kuv/geometry/fills/line_fill_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {
namespace {

using test::BaseLine;
using test::Closed;

// The links of each line, in link order, as (x of the first crossing, x of the second).
std::map<int, std::vector<std::pair<double, double>>> LinksByLine(const ScanCrossings& scan) {
  std::map<int, std::vector<std::pair<double, double>>> lines;
  for (const ScanLink* link : scan.links) {
    EXPECT_EQ(link->first->line, link->second->line);
    EXPECT_LT(link->first->position, link->second->position);
    lines[link->first->line].emplace_back(link->first->point.x, link->second->point.x);
  }
  return lines;
}

std::vector<const ScanNode*> CrossingsOnLine(const ScanCrossings& scan, int line) {
  std::vector<const ScanNode*> found;
  for (const ScanNode& node : scan.crossings) {
    if (node.line == line) found.push_back(&node);
  }
  return found;
}

TEST(LineFillScan, AConvexContourGivesOneLinkPerCrossingLine) {
  const DesignPointList square = Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const auto contour = test::PointersOf(square);
  const ScanCrossings scan = FindSingleContourLinks(10, BaseLine(55), contour);

  // Lines at y = 55 + 10 k for k = -5 .. 4 cross the square.
  const auto lines = LinksByLine(scan);
  ASSERT_EQ(scan.links.size(), 10u);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines.begin()->first, -5);
  EXPECT_EQ(lines.rbegin()->first, 4);
  for (const auto& [line, links] : lines) {
    ASSERT_EQ(links.size(), 1u);
    EXPECT_DOUBLE_EQ(links[0].first, 0);
    EXPECT_DOUBLE_EQ(links[0].second, 100);
    EXPECT_DOUBLE_EQ(CrossingsOnLine(scan, line).front()->point.y, 55 + 10 * line);
  }
  for (const ScanNode& node : scan.crossings) EXPECT_EQ(node.kind, kScanLinked);

  // Scanned line 0, then downwards, then upwards; serials follow that order.
  EXPECT_EQ(scan.crossings.front().line, 0);
  EXPECT_EQ(scan.crossings.front().serial, 1);
  EXPECT_EQ(scan.crossings[2].line, -1);
}

TEST(LineFillScan, AFineRoundContourCrossesEveryLineOnce) {
  DesignPointList circle;
  for (int i = 0; i < 720; ++i) circle.AddTail(test::Pt(500 * std::cos(i * kPi / 360), 500 * std::sin(i * kPi / 360)));
  circle.AddTail(circle.GetHead());
  const auto contour = test::PointersOf(circle);
  const ScanCrossings scan = FindSingleContourLinks(10, BaseLine(5), contour);
  const auto lines = LinksByLine(scan);
  ASSERT_EQ(lines.size(), 100u);  // y = -495 .. 495
  EXPECT_EQ(lines.begin()->first, -50);
  EXPECT_EQ(lines.rbegin()->first, 49);
  for (const auto& [line, links] : lines) {
    ASSERT_EQ(links.size(), 1u);
    const double y = 5 + 10 * line;
    EXPECT_NEAR(links[0].second, std::sqrt(500 * 500 - y * y), 0.5) << "line " << line;
  }
}

TEST(LineFillScan, ALineThroughAVertexWhereTheContourPassesCountsItOnce) {
  // The vertex (-20, 50) lies on line 0 between edges 3 and 4; edge 3 comes from the line's left side (y > 50).
  const DesignPointList pentagon = Closed({{0, 5}, {100, 5}, {100, 95}, {0, 95}, {-20, 50}});
  const auto contour = test::PointersOf(pentagon);
  const ScanCrossings scan = FindSingleContourLinks(10, BaseLine(50), contour);

  const auto onLine0 = CrossingsOnLine(scan, 0);
  ASSERT_EQ(onLine0.size(), 2u);
  EXPECT_EQ(onLine0[0]->edge, 3);
  EXPECT_DOUBLE_EQ(onLine0[0]->point.x, -20);
  EXPECT_EQ(onLine0[0]->position, 1);
  EXPECT_EQ(onLine0[1]->edge, 1);
  EXPECT_EQ(onLine0[1]->position, 2);
  EXPECT_EQ(LinksByLine(scan).at(0).size(), 1u);
  EXPECT_EQ(scan.links.size(), 9u);
}

TEST(LineFillScan, AnOddCountDropsTheCrossingThatBeginsTheSmallestGap) {
  // An open contour that crosses line 0 at x = 5, 11 and 31: the gap of 6 after x = 5 is the smallest.
  const DesignPointList stroke = test::Polyline({{0, 0}, {10, 100}, {12, 0}, {50, 100}});
  const auto contour = test::PointersOf(stroke);
  const ScanCrossings scan = FindSingleContourLinks(10, BaseLine(50), contour);
  const auto onLine0 = CrossingsOnLine(scan, 0);
  ASSERT_EQ(onLine0.size(), 2u);
  EXPECT_NEAR(onLine0[0]->point.x, 11, 0.01);
  EXPECT_EQ(onLine0[0]->position, 1);
  EXPECT_NEAR(onLine0[1]->point.x, 31, 0.01);
  EXPECT_EQ(onLine0[1]->position, 2);
}

TEST(LineFillScan, ASingleCrossingStaysUnlinked) {
  const DesignPointList stroke = test::Polyline({{50, 0}, {50, 100}});
  const auto contour = test::PointersOf(stroke);
  const ScanCrossings scan = FindSingleContourLinks(10, BaseLine(55), contour);
  EXPECT_EQ(scan.crossings.size(), 10u);
  EXPECT_TRUE(scan.links.empty());
  // The walk starts at the lowest line and ends there: only the start crossing was taken.
  const auto taken = std::count_if(scan.crossings.begin(), scan.crossings.end(),
                                   [](const ScanNode& n) { return n.kind == kScanLinked; });
  EXPECT_EQ(taken, 1);
}

class ContourSetScan : public ::testing::Test {
 protected:
  const DesignPointList outer = Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const DesignPointList hole = Closed({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
  const std::vector<const DesignPointList*> contours{&outer, &hole};
};

TEST_F(ContourSetScan, LinesThroughAHoleGiveTwoLinksPairedByX) {
  const ScanCrossings scan = FindContourSetLinks(10, BaseLine(55), contours);
  const auto lines = LinksByLine(scan);
  for (int line : {-1, 0}) {  // y = 45 and y = 55
    ASSERT_EQ(lines.at(line).size(), 2u) << "line " << line;
    EXPECT_DOUBLE_EQ(lines.at(line)[0].first, 0);
    EXPECT_DOUBLE_EQ(lines.at(line)[0].second, 40);
    EXPECT_DOUBLE_EQ(lines.at(line)[1].first, 60);
    EXPECT_DOUBLE_EQ(lines.at(line)[1].second, 100);
  }
  // Crossings keep their kind: these links are made line by line.
  for (const ScanNode& node : scan.crossings) EXPECT_EQ(node.kind, kScanCrossing);
}

TEST_F(ContourSetScan, ALineThatMissesTheHoleKeepsTheOuterLinkAndTheDirectionGoesOn) {
  const ScanCrossings scan = FindContourSetLinks(10, BaseLine(55), contours);
  const auto lines = LinksByLine(scan);
  EXPECT_EQ(lines.size(), 10u);  // y = 5 .. 95
  for (int line : {-5, -2, 1, 4}) {
    ASSERT_EQ(lines.at(line).size(), 1u) << "line " << line;
    EXPECT_DOUBLE_EQ(lines.at(line)[0].first, 0);
    EXPECT_DOUBLE_EQ(lines.at(line)[0].second, 100);
  }
  EXPECT_EQ(scan.links.size(), 12u);
  // Contour numbers and serials: the outer contour's crossings first, in boundary order.
  EXPECT_EQ(CrossingsOnLine(scan, 0)[0]->contour, 1);
  EXPECT_EQ(CrossingsOnLine(scan, 0)[2]->contour, 2);
}

TEST_F(ContourSetScan, ContoursOfFewerThanThreePointsTakeNoPart) {
  const DesignPointList stub = test::Polyline({{45, 0}, {45, 100}});
  const std::vector<const DesignPointList*> withStub{&outer, &stub};
  const ScanCrossings scan = FindContourSetLinks(10, BaseLine(55), withStub);
  EXPECT_EQ(scan.links.size(), 10u);
}

// Where the horizontal line at y meets a convex contour: its smallest and largest x.
std::pair<double, double> ConvexExtentAt(const DesignPointList& contour, double y) {
  double low = 1e300, high = -1e300;
  const std::vector<tagsu_dPOINT> points = test::Items(contour);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const tagsu_dPOINT& a = points[i - 1];
    const tagsu_dPOINT& b = points[i];
    if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
    const double t = a.y == b.y ? 0 : (y - a.y) / (b.y - a.y);
    const double x0 = a.x + t * (b.x - a.x), x1 = a.y == b.y ? b.x : x0;
    low = std::min({low, x0, x1});
    high = std::max({high, x0, x1});
  }
  return {low, high};
}

// Lines through the corners of a contour count each crossing once: every line inside the shape gets the one row
// from side to side, and a line that only touches a corner or runs along an edge links nothing outside it.
TEST(LineFillScan, LinesThroughCornersGiveRowsThatStayInsideTheShape) {
  struct Case {
    const char* name;
    DesignPointList contour;
  };
  const Case cases[] = {
      {"square turned 45 degrees", Closed({{50, 0}, {100, 50}, {50, 100}, {0, 50}})},
      {"the same, the other way round", Closed({{50, 0}, {0, 50}, {50, 100}, {100, 50}})},
      {"diamond with a horizontal top edge", Closed({{40, 0}, {60, 0}, {100, 50}, {50, 100}, {0, 50}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto contour = test::PointersOf(c.contour);
    const std::vector<const DesignPointList*> contours{&c.contour};
    // Lines at y = 0, 10, ..., 100: through the top and bottom corners and the side corners at y = 50.
    for (const ScanCrossings& scan : {FindSingleContourLinks(10, BaseLine(50), contour),
                                      FindContourSetLinks(10, BaseLine(50), contours)}) {
      const auto lines = LinksByLine(scan);
      for (int line = -4; line <= 4; ++line) {
        SCOPED_TRACE(line);
        const auto [left, right] = ConvexExtentAt(c.contour, 50 + 10 * line);
        ASSERT_EQ(lines.count(line), 1u);
        ASSERT_EQ(lines.at(line).size(), 1u);
        EXPECT_NEAR(lines.at(line)[0].first, left, 0.01);
        EXPECT_NEAR(lines.at(line)[0].second, right, 0.01);
      }
      for (int line : {-5, 5}) {
        if (!lines.count(line)) continue;
        const auto [left, right] = ConvexExtentAt(c.contour, 50 + 10 * line);
        for (const auto& [x0, x1] : lines.at(line)) {
          EXPECT_GE(x0, left - 0.01) << line;
          EXPECT_LE(x1, right + 0.01) << line;
        }
      }
    }

    // The planned rows and the runs that connect them: every record on or inside the (convex) shape, so no
    // stitch between two of them leaves it.
    LineFillContext context;
    context.current = &context.passes[0];
    StitchFillList records;
    ScanSingleContour(10, nullptr, context, BaseLine(50), contour, records);
    ASSERT_GE(records.GetCount(), 18);
    for (const tagStitch_Fill& r : records) {
      const auto [left, right] = ConvexExtentAt(c.contour, r.y);
      EXPECT_GE(r.x, left - 0.02) << r.x << ", " << r.y;
      EXPECT_LE(r.x, right + 0.02) << r.x << ", " << r.y;
    }
  }
}

TEST(LineFillScan, ASpacingOfZeroOrLessGivesNoLinks) {
  const DesignPointList square = Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const auto contour = test::PointersOf(square);
  const std::vector<const DesignPointList*> contours{&square};
  for (double spacing : {0.0, -5.0}) {
    EXPECT_TRUE(FindSingleContourLinks(spacing, BaseLine(55), contour).crossings.empty());
    EXPECT_TRUE(FindContourSetLinks(spacing, BaseLine(55), contours).crossings.empty());

    LineFillContext context;
    context.current = &context.passes[0];
    StitchFillList records;
    ScanSingleContour(spacing, nullptr, context, BaseLine(55), contour, records);
    ScanContourSet(nullptr, context, spacing, BaseLine(55), contours, records);
    EXPECT_TRUE(records.IsEmpty());
  }
}

}  // namespace
}  // namespace kuv
