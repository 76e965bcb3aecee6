#include "kuv/stitch/regionfill/short_stitches.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kuv::regionfill {
namespace {

// Points along x: (x, type byte).
using Points = std::vector<std::pair<double, BYTE>>;

Points RemainingAfter(const Points& points, double length) {
  StitchPointList stitches;
  for (const auto& [x, type] : points) {
    tagSTITCH_PT p;
    p.x = x;
    p.y = 3;
    p.role = type;
    stitches.AddTail(p);
  }
  RemoveShortStitches(stitches, length);
  Points left;
  for (const tagSTITCH_PT& p : stitches) left.emplace_back(p.x, p.role);
  return left;
}

TEST(RemoveShortStitches, TheLessImportantPointOfAShortStitchGoes) {
  struct Case {
    const char* what;
    Points points;
    Points left;
  };
  const Case cases[] = {
      {"plain, too close", {{0, 0}, {1.5, 0}}, {{0, 0}}},
      {"plain, 1.995 is not below 1.99", {{0, 0}, {1.995, 0}}, {{0, 0}, {1.995, 0}}},
      {"a plain point gives way to type 4", {{0, 0}, {1.5, 4}}, {{1.5, 4}}},
      {"type 5 gives way to type 4", {{0, 5}, {1.5, 4}}, {{1.5, 4}}},
      {"type 4 keeps a later type 5 out", {{0, 4}, {1.5, 5}}, {{0, 4}}},
      {"type 6 outranks type 4", {{0, 4}, {1, 6}, {4, 0}}, {{1, 6}, {4, 0}}},
      {"the last point kept goes on", {{0, 0}, {1, 0}, {1.8, 0}, {2.5, 0}}, {{0, 0}, {2.5, 0}}},
      {"one point", {{0, 6}}, {{0, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RemainingAfter(c.points, 2.0), c.left);
  }
}

TEST(RemoveShortStitches, AKeptRowEndRemovesTheClosePointsAfterIt) {
  struct Case {
    const char* what;
    Points points;
    Points left;
  };
  const Case cases[] = {
      {"a close point at the end takes the row end with it", {{0, 6}, {1, 0}}, {{1, 0}}},
      {"a close point of another type goes", {{0, 6}, {1, 0}, {10, 0}}, {{0, 6}, {10, 0}}},
      {"two more row ends: the second and third go",
       {{0, 6}, {1, 6}, {10, 6}, {20, 0}},
       {{0, 6}, {20, 0}}},
      {"a row end and a plain point: both go, the scan goes on after them",
       {{0, 6}, {1, 6}, {10, 0}, {20, 0}, {21, 0}},
       {{0, 6}, {20, 0}}},
      {"a close row end before the last point", {{0, 6}, {1, 6}, {10, 0}}, {{0, 6}, {10, 0}}},
      {"... and a last point close too", {{0, 6}, {1, 6}, {1.5, 0}}, {{1.5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RemainingAfter(c.points, 2.0), c.left);
  }
}

}  // namespace
}  // namespace kuv::regionfill
