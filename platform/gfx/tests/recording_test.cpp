// The recording DC: calls with their device points and the state in force; the same drawing on pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/gfx.h"

namespace {

using plat::RasterDC;
using plat::RecordingDC;

// A small outline drawn the way the view draws design outlines: a move, a straight piece, a Bezier.
template <class Dc>
void DrawOutline(Dc& dc, CPen& pen) {
  dc.SelectObject(&pen);
  dc.MoveTo(2, 2);
  dc.LineTo(20, 2);
  const POINT bez[3] = {{28, 2}, {28, 14}, {20, 14}};
  dc.PolyBezierTo(bez, 3);
}

TEST(RecordingDc, LogsTheOutlineWithItsPointsAndPen) {
  RecordingDC dc;
  dc.SetViewportOrg(100, 50);
  CPen pen(PS_DOT, 1, RGB(10, 20, 30));
  DrawOutline(dc, pen);
  ASSERT_EQ(dc.Records().size(), 3u);
  EXPECT_EQ(dc.Records()[0].op, "MoveTo");
  EXPECT_EQ(dc.Records()[1].op, "LineTo");
  const plat::DrawRecord* bez = dc.Last("PolyBezierTo");
  ASSERT_NE(bez, nullptr);
  ASSERT_EQ(bez->logical.size(), 3u);
  EXPECT_EQ(CPoint(bez->logical[1]), CPoint(28, 14));
  EXPECT_EQ(CPoint(bez->device[1]), CPoint(128, 64));
  EXPECT_EQ(bez->penStyle, UINT(PS_DOT));
  EXPECT_EQ(bez->penColor, RGB(10, 20, 30));
  EXPECT_EQ(bez->rop2, R2_COPYPEN);
  const std::vector<POINT> lineTo = dc.DevicePoints("LineTo");
  ASSERT_EQ(lineTo.size(), 1u);
  EXPECT_EQ(CPoint(lineTo[0]), CPoint(120, 52));
  EXPECT_EQ(dc.Count("MoveTo"), 1);
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(20, 14));
}

TEST(RecordingDc, TheSameOutlineOnPixelsPaintsTheExpectedPixels) {
  RasterDC dc(40, 20);
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  DrawOutline(dc, pen);
  for (int x = 2; x < 20; ++x) EXPECT_EQ(dc.GetPixel(x, 2), RGB(0, 0, 0)) << x;
  // The curve bulges to x = 26 at its middle (3/4 of the way to the control points) and ends before (20, 14).
  EXPECT_EQ(dc.GetPixel(26, 8), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetPixel(20, 14), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetPixel(21, 14), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetPixel(10, 8), RGB(255, 255, 255));
}

TEST(RecordingDc, RecordsStateOfShapesTextAndBlits) {
  RecordingDC dc;
  CBrush hatch(HS_CROSS, RGB(1, 1, 1));
  dc.SelectObject(&hatch);
  dc.SetROP2(R2_NOTXORPEN);
  dc.SetBkMode(TRANSPARENT);
  dc.Rectangle(1, 2, 30, 40);
  CFont font;
  font.CreatePointFont(120, u"Arial");
  dc.SelectObject(&font);
  dc.TextOut(5, 6, CString(u"abc"));
  RecordingDC other;
  dc.BitBlt(0, 0, 10, 10, &other, 2, 3, SRCCOPY);
  dc.StretchBlt(0, 0, 20, 20, &other, 0, 0, 10, 10, SRCINVERT);

  const plat::DrawRecord* rect = dc.Last("Rectangle");
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->brushStyle, UINT(BS_HATCHED));
  EXPECT_EQ(rect->brushHatch, HS_CROSS);
  EXPECT_EQ(rect->rop2, R2_NOTXORPEN);
  EXPECT_EQ(rect->bkMode, TRANSPARENT);
  EXPECT_EQ(CPoint(rect->device[1]), CPoint(30, 40));
  const plat::DrawRecord* text = dc.Last("TextOut");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, u"abc");
  EXPECT_EQ(text->fontFace, u"Arial");
  EXPECT_EQ(text->fontHeight, -16);
  EXPECT_EQ(dc.Count("BitBlt"), 1);
  ASSERT_EQ(dc.Count("StretchBlt"), 1);
  EXPECT_EQ(dc.Last("StretchBlt")->values.at(0), std::int64_t(SRCINVERT));
  // Settings themselves are not logged.
  EXPECT_EQ(dc.Count("SetROP2"), 0);
  dc.ClearRecords();
  EXPECT_TRUE(dc.Records().empty());
}

TEST(RecordingDc, PathCallsAreMarkedAsInsideThePath) {
  RecordingDC dc;
  dc.BeginPath();
  dc.MoveTo(0, 0);
  dc.LineTo(5, 5);
  dc.EndPath();
  dc.StrokePath();
  ASSERT_EQ(dc.Records().size(), 5u);
  EXPECT_TRUE(dc.Records()[2].inPath);
  EXPECT_EQ(dc.Records()[4].op, "StrokePath");
  EXPECT_FALSE(dc.Records()[4].inPath);
}

}  // namespace
