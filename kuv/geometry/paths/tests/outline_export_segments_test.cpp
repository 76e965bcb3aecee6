#include "kuv/geometry/paths/outline_export_segments.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Outline;
using test::Pt;
using IntXY = std::vector<std::pair<int, int>>;

IntXY XYs(const IntPointList* list) {
  IntXY xy;
  if (list != nullptr) {
    for (const CPoint& p : *list) xy.emplace_back(p.x, p.y);
  }
  return xy;
}

struct Pieces {
  OwnedIntPointListArray flattened;
  OwnedIntPointListArray controls;
  CArray<BYTE, BYTE> codes;
  CArray<INT, INT> tags;

  void Split(const DesignPointList& path, BYTE closed, BYTE wholePath = 0, INT tag = 7) {
    SplitOutlineForExport(flattened, codes, path, controls, tags, closed, wholePath, tag);
  }
  std::vector<BYTE> Codes() const {
    std::vector<BYTE> out;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) out.push_back(codes[i]);
    return out;
  }
};

TEST(SplitOutlineForExport, StraightPathIsOnePolyline) {
  const DesignPointList path = Outline({Pt(0, 0), Pt(10, 0), Pt(10, 10), Pt(0, 10)});
  Pieces open;
  open.Split(path, 0);
  ASSERT_EQ(open.Codes(), std::vector<BYTE>{kExportPolyline});
  EXPECT_EQ(XYs(open.controls[0]), (IntXY{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  EXPECT_EQ(open.flattened[0], nullptr);
  EXPECT_EQ(open.tags[0], 7);

  Pieces closed;
  closed.Split(path, 1);
  ASSERT_EQ(closed.Codes(), std::vector<BYTE>{kExportPolyline});
  EXPECT_EQ(XYs(closed.controls[0]), (IntXY{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
}

TEST(SplitOutlineForExport, StraightPointBeforeABezierGivesASegmentThenTheGroup) {
  const DesignPointList path = Outline({Pt(0, 0), Pt(10, 0, kPointBezier), Pt(10, 10, kPointBezierControl),
                                        Pt(20, 10, kPointBezierControl), Pt(20, 0)});
  Pieces pieces;
  pieces.Split(path, 0);
  ASSERT_EQ(pieces.Codes(), (std::vector<BYTE>{kExportPolyline, kExportBezier}));
  EXPECT_EQ(XYs(pieces.controls[0]), (IntXY{{0, 0}, {10, 0}}));
  EXPECT_EQ(XYs(pieces.controls[1]), (IntXY{{10, 0}, {10, 10}, {20, 10}, {20, 0}}));
  const IntXY flat = XYs(pieces.flattened[1]);
  ASSERT_GT(flat.size(), 2u);
  EXPECT_EQ(flat.front(), std::make_pair(10, 0));
  EXPECT_EQ(flat.back(), std::make_pair(20, 0));
}

TEST(SplitOutlineForExport, ClosedPathGetsItsHeadAfterATrailingStraightRun) {
  const DesignPointList path = Outline({Pt(0, 0, kPointBezier), Pt(0, 10, kPointBezierControl),
                                        Pt(10, 10, kPointBezierControl), Pt(10, 0), Pt(5, -5)});
  Pieces pieces;
  pieces.Split(path, 1);
  ASSERT_EQ(pieces.Codes(), (std::vector<BYTE>{kExportBezier, kExportPolyline}));
  EXPECT_EQ(XYs(pieces.controls[1]), (IntXY{{10, 0}, {5, -5}, {0, 0}}));
}

TEST(SplitOutlineForExport, ControlPointsAreTruncatedAndFlattenedPointsRounded) {
  const DesignPointList path =
      Outline({Pt(12.6, -12.6, kPointArcStart), Pt(20.9, -20.9, kPointArcMiddle), Pt(30, -12.6)});
  Pieces pieces;
  pieces.Split(path, 0);
  ASSERT_EQ(pieces.Codes(), std::vector<BYTE>{kExportArc});
  EXPECT_EQ(XYs(pieces.controls[0]), (IntXY{{12, -12}, {20, -20}, {30, -12}}));
  EXPECT_EQ(XYs(pieces.flattened[0]).front(), std::make_pair(13, -13));
}

TEST(SplitOutlineForExport, CurveRunsCirclesAndWholePaths) {
  Pieces spline;
  spline.Split(Outline({Pt(0, 0), Pt(5, 5, kPointSpline), Pt(10, 0, kPointSpline), Pt(15, 5), Pt(20, 0)}), 0);
  ASSERT_EQ(spline.Codes(), (std::vector<BYTE>{kExportSpline, kExportPolyline}));
  EXPECT_EQ(XYs(spline.controls[0]), (IntXY{{0, 0}, {5, 5}, {10, 0}, {15, 5}}));
  EXPECT_EQ(XYs(spline.controls[1]), (IntXY{{15, 5}, {20, 0}}));

  // An ellipse whose axes run along x and y is a circle entity.
  Pieces circle;
  circle.Split(Outline({Pt(0, 0, kPointEllipse), Pt(10, 0, kPointEllipseBox), Pt(0, 10)}), 0);
  ASSERT_EQ(circle.Codes(), std::vector<BYTE>{kExportCircle});
  EXPECT_EQ(XYs(circle.controls[0]), (IntXY{{0, 0}, {10, 0}, {0, 10}}));
  EXPECT_GT(circle.flattened[0]->GetCount(), 4);

  Pieces whole;
  whole.Split(Outline({Pt(0.7, 0), Pt(10, 0, kPointArcStart), Pt(12, 2, kPointArcMiddle), Pt(14, 0)}), 0, 1, 3);
  ASSERT_EQ(whole.Codes(), std::vector<BYTE>{kExportPolyline});
  EXPECT_EQ(XYs(whole.controls[0]), (IntXY{{0, 0}, {10, 0}, {12, 2}, {14, 0}}));
  EXPECT_EQ(whole.tags[0], 3);
}

}  // namespace
}  // namespace kuv
