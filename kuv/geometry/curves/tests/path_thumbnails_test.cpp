#include "kuv/geometry/curves/path_thumbnails.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

using Calls = std::vector<std::string>;
using test::Outline;
using test::Pt;

Calls CallsOf(const plat::RecordingDC& dc) {
  Calls calls;
  for (const plat::DrawRecord& r : dc.Records()) {
    std::string call = r.op;
    for (const POINT& p : r.device) call += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    calls.push_back(call);
  }
  return calls;
}


TEST(ThumbnailMapping, EachAxisStretchedOnItsOwnAnAxisWithoutExtentUnscaled) {
  ThumbnailMapping m;
  m.minX = 10;
  m.maxX = 10;  // no width
  m.minY = 0;
  m.maxY = 50;
  m.width = 100;
  m.height = 20;
  m.origin = POINT{5, 7};
  EXPECT_EQ(CPoint(m.Map(12.5, 25)), CPoint(5 + 3, 7 + 10));  // x: round(2.5) = 3
  EXPECT_EQ(CPoint(m.Map(7.5, 50)), CPoint(5 - 3, 7 + 20));   // half away from zero
}

TEST(PathThumbnail, PiecesStretchedIntoTheRectangleLessFivePixels) {
  plat::RecordingDC dc;
  ThumbnailTarget target{&dc, 0, RECT{0, 0, 110, 60}};  // inner: (5, 5), 100 x 50
  DrawPathThumbnail(target, Outline({Pt(0, 0), Pt(10, 10), Pt(20, 0)}));
  EXPECT_EQ(CallsOf(dc), (Calls{"MoveTo 5,5", "LineTo 55,55", "MoveTo 55,55", "LineTo 105,5"}));

  dc.ClearRecords();
  target.closed = 1;
  DrawPathThumbnail(target, Outline({Pt(0, 0), Pt(10, 10), Pt(20, 0)}));
  EXPECT_EQ(CallsOf(dc).back(), "LineTo 5,5");  // closed: the last piece runs back to the head

  dc.ClearRecords();
  DrawPathThumbnail(target, Outline({Pt(3, 3)}));  // one point: nothing
  DrawPathThumbnail(target, DesignPointList());
  EXPECT_TRUE(dc.Records().empty());
}

TEST(PathThumbnail, AnEllipseEndsTheWalkAndBeziersAreDrawnAsCurves) {
  plat::RecordingDC dc;
  const ThumbnailTarget target{&dc, 0, RECT{0, 0, 110, 110}};
  DrawPathThumbnail(target, Outline({Pt(0, 50, kPointEllipse), Pt(50, 0, kPointEllipseBox), Pt(100, 50),
                                    Pt(100, 100), Pt(0, 100)}));
  // The ellipse's four Bezier pieces and nothing of the two points after it.
  EXPECT_EQ(dc.Count("PolyBezierTo"), 4);
  EXPECT_EQ(dc.Count("LineTo"), 0);

  dc.ClearRecords();
  DrawPathThumbnail(target, Outline({Pt(0, 0, kPointBezier), Pt(0, 100, kPointBezierControl),
                                    Pt(100, 100, kPointBezierControl), Pt(100, 0)}));
  // The box is the curve's (its top at y = 75), so the control points map beyond the rectangle.
  EXPECT_EQ(CallsOf(dc), (Calls{"MoveTo 5,5", "PolyBezierTo 5,138 105,138 105,5"}));
}

TEST(OutlineInBox, FourPointSegmentsArePassedOverArcsDoNotTakeTheHead) {
  plat::RecordingDC dc;
  const DesignPointList spiral = Outline({Pt(0, 0, kPointIgnored), Pt(10, 0, kPointCurveLeadIn),
                                         Pt(10, 10, kPointCurveLeadIn), Pt(0, 10, 15)});
  DrawOutlineInBox(10, 0, dc, spiral, 0, 10, 100, 100, 0, 0, 0);
  EXPECT_TRUE(dc.Records().empty());

  // The same segment in a path thumbnail is flattened into lines.
  DrawPathThumbnail(ThumbnailTarget{&dc, 0, RECT{0, 0, 110, 110}},
                    Outline({Pt(0, 0), Pt(10, 0, kPointCurveLeadIn), Pt(10, 10, kPointCurveLeadIn), Pt(0, 10)}));
  EXPECT_GT(dc.Count("LineTo"), 3);

  dc.ClearRecords();
  const DesignPointList arcAtTail = Outline({Pt(0, 0), Pt(10, 0, kPointArcStart), Pt(20, 10, kPointArcMiddle)});
  DrawOutlineInBox(20, 0, dc, arcAtTail, 0, 10, 20, 10, 0, 0, 1);
  EXPECT_EQ(CallsOf(dc), (Calls{"MoveTo 0,0", "LineTo 10,0"}));
}

}  // namespace
}  // namespace kuv
