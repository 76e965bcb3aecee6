#include "kuv/model/drawing/stitch_point_marks.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/formats/towel_marks.h"
#include "kuv/model/drawing/tests/drawing_test_util.h"

namespace kuv {
namespace {

using Calls = std::vector<std::string>;

constexpr COLORREF kStitchPoint = RGB(9, 9, 9);
constexpr COLORREF kThread = RGB(200, 10, 0);

struct MarkView : test::RecordingView {
  MarkView() {
    state.m_pStitchDC = &dc;
    state.m_clrStitchPoint = kStitchPoint;
    state.m_clrSelected = RGB(1, 2, 3);
    state.m_clrObject = RGB(4, 5, 6);
    state.m_bShowFuncMarks = 1;
  }
  COLORREF LastFill() const { return COLORREF(dc.Last("FillSolidRect")->values.at(0)); }
};

tagSTITCH_PT At(double x, double y, BYTE kind = 0, BYTE jump = 0) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  s.kind = kind;
  s.subCode = jump;
  return s;
}

TEST(StitchMarkPosition, OffsetBackBufferAndVisibleOriginRules) {
  MarkView view;
  view.state.m_dZoom = 2;
  view.state.m_nPointOffsetX = 3;
  view.state.m_nPointOffsetY = -1;
  view.state.m_ptScrollOrigin.x = 10;
  view.state.m_ptScrollOrigin.y = 5;
  POINT p = StitchMarkPosition(view.state, 20.25, 7.5, 1);  // (23.25, 6.5) x 2
  EXPECT_EQ(p.x, 47);
  EXPECT_EQ(p.y, 13);
  p = StitchMarkPosition(view.state, 20.25, 7.5, 0);  // (13.25, 1.5) x 2
  EXPECT_EQ(p.x, 27);
  EXPECT_EQ(p.y, 3);
  view.state.m_pBackBuffer = &view.dc;
  view.state.m_nScrollPosX = 30;
  view.state.m_nScrollPosY = 4;
  p = StitchMarkPosition(view.state, 20.25, 7.5, 0);  // no offset: 41 - 30, 15 - 4
  EXPECT_EQ(p.x, 11);
  EXPECT_EQ(p.y, 11);
  p = StitchMarkPosition(view.state, -20.25, -7.5, 0);  // half away from zero
  EXPECT_EQ(p.x, -71);
  EXPECT_EQ(p.y, -19);
}

TEST(NeedlePointMark, StitchesBelowTheSimulationPositionAreSewn) {
  MarkView view;
  view.state.m_nSimPos = 10;
  struct Case {
    INT number;
    BYTE highlighted;
    COLORREF fill;
  };
  const Case cases[] = {{9, 0, kThread}, {10, 0, kStitchPoint}, {-1, 0, kStitchPoint}, {9, 1, RGB(55, 245, 255)},
                        {10, 1, kStitchPoint}};
  for (const Case& c : cases) {
    DrawNeedlePointMark(&kThread, 0, view.state, At(50, 50), c.highlighted, c.number, 0);
    EXPECT_EQ(view.LastFill(), c.fill) << c.number << " " << int(c.highlighted);
  }
  // A jump: a circle with a pen of the same choice, the inverted colour also for a highlighted unsewn stitch.
  DrawNeedlePointMark(&kThread, 0, view.state, At(50, 50, 0, 1), 1, 10, 0);
  EXPECT_EQ(view.dc.Last("Arc")->penColor, RGB(55, 245, 255));
  DrawNeedlePointMark(&kThread, 0, view.state, At(50, 50, 0, 1), 0, 9, 0);
  EXPECT_EQ(view.dc.Last("Arc")->penColor, kThread);
}

TEST(NeedlePointMark, DotRadiusIsTheNeedlePointSizePlusOneWithinZeroToFour) {
  for (const BYTE size : {BYTE(0), BYTE(4), BYTE(7)}) {
    MarkView view;
    view.state.m_byNeedlePointSize = size;
    DrawNeedlePointMark(&kThread, 0, view.state, At(50, 40), 0, -1, 0);
    const int r = size <= 4 ? size + 1 : 1;
    const std::vector<POINT> corners = view.dc.DevicePoints("FillSolidRect");
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[0].x, 50 - r) << int(size);
    EXPECT_EQ(corners[1].y, 40 + r) << int(size);
  }
}

TEST(NeedlePointMark, TowelAndChainMarksComeFirstAndNothingIsDrawnOutsideTheClient) {
  MarkView view;
  DrawNeedlePointMark(nullptr, 0, view.state, At(250, 50, 87), 0, -1, 3);
  DrawNeedlePointMark(nullptr, 0, view.state, At(50, -1, 88), 0, -1, 3);
  EXPECT_TRUE(view.dc.Records().empty());

  view.state.m_nSimPos = 5;
  DrawNeedlePointMark(nullptr, 0, view.state, At(50, 50, 87), 0, 1, 3);
  const Calls calls = view.Calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0], "MoveTo 50,45");  // the towel plus, 5 each side
  EXPECT_EQ(calls[1], "LineTo 50,56");
  EXPECT_EQ(view.dc.Records()[1].penColor, RGB(0, 0, 255));  // sewn: the towel plus colour
  EXPECT_EQ(calls[4], "MoveTo 49,49");                       // then the square of style 3

  TowelMarkSettings.shown = 0;
  MarkView hidden;
  DrawNeedlePointMark(nullptr, 0, hidden.state, At(50, 50, 88), 0, -1, 3);
  EXPECT_EQ(hidden.Calls().front(), "MoveTo 49,49");
  TowelMarkSettings.shown = 1;
}

TEST(NeedlePointMark, StylesAndTheirPens) {
  CPen pointPen(PS_SOLID, 1, RGB(1, 1, 1)), sewnPen(PS_SOLID, 1, RGB(2, 2, 2)),
      sewnHighPen(PS_SOLID, 1, RGB(3, 3, 3)), plusPen(PS_SOLID, 1, RGB(4, 4, 4));
  struct Case {
    INT style;
    INT number;
    BYTE highlighted;
    BYTE jump;
    Calls calls;
    COLORREF pen;
  };
  const Case cases[] = {
      {2, -1, 0, 0, {"MoveTo 50,50", "LineTo 51,50", "LineTo 51,51", "LineTo 50,51", "LineTo 50,50"}, RGB(1, 1, 1)},
      {11, 1, 0, 0, {"MoveTo 46,46", "LineTo 54,46", "LineTo 54,54", "LineTo 46,54", "LineTo 46,46"}, RGB(2, 2, 2)},
      {12, 1, 1, 0, {"MoveTo 43,43", "LineTo 57,43", "LineTo 57,57", "LineTo 43,57", "LineTo 43,43"}, RGB(3, 3, 3)},
      {8, 1, 0, 0, {"MoveTo 50,46", "LineTo 50,55", "MoveTo 46,50", "LineTo 55,50"}, RGB(4, 4, 4)},
      {7, -1, 0, 1, {"Arc 48,48 52,52 50,48 50,48"}, RGB(1, 1, 1)},
      {6, 1, 0, 1, {"Arc 47,47 53,53 50,47 50,47"}, RGB(4, 4, 4)},
  };
  for (const Case& c : cases) {
    MarkView view;
    view.state.m_nSimPos = 5;
    view.state.m_pStitchPointPen = &pointPen;
    view.state.m_pSewnPen = &sewnPen;
    view.state.m_pSewnHighlightPen = &sewnHighPen;
    view.state.m_pPlusPen = &plusPen;
    CPen* before = view.dc.GetCurrentPen();
    DrawNeedlePointMark(nullptr, 0, view.state, At(50, 50, 0, c.jump), c.highlighted, c.number, c.style);
    EXPECT_EQ(view.Calls(), c.calls) << c.style;
    EXPECT_EQ(view.dc.Records().back().penColor, c.pen) << c.style;
    EXPECT_EQ(view.dc.GetCurrentPen(), before) << c.style;
  }
  // The pixel styles.
  MarkView pixels;
  pixels.state.m_nSimPos = 5;
  DrawNeedlePointMark(nullptr, 0, pixels.state, At(50, 50), 1, 1, 1);
  DrawNeedlePointMark(nullptr, 0, pixels.state, At(50, 50), 0, 1, 1);
  DrawNeedlePointMark(nullptr, 0, pixels.state, At(50, 50), 0, 1, 4);
  DrawNeedlePointMark(nullptr, 0, pixels.state, At(50, 50), 0, 7, 4);
  std::vector<COLORREF> colours;
  for (const plat::DrawRecord* r : pixels.dc.Find("SetPixel")) colours.push_back(COLORREF(r->values.at(0)));
  EXPECT_EQ(colours, (std::vector<COLORREF>{RGB(0, 0, 255), RGB(1, 2, 3), RGB(4, 5, 6), kStitchPoint}));
}

TEST(ParameterPointMark, DotsModesAndRelativeZoom) {
  struct Case {
    INT dots;
    INT mode;
    double zoom;
    double relative;
    BYTE jump;
    std::string first;
  };
  const Case cases[] = {
      {1, 0, 1, 1, 0, "FillSolidRect 49,49 51,51"},  {1, 0, 1, 1, 1, "Arc 49,49 51,51 50,49 50,49"},
      {0, 1, 0.5, 1, 0, "SetPixel 25,25"},           {0, 1, 1, 1, 0, "MoveTo 49,49"},
      {0, 0, 1, 9, 0, "MoveTo 50,43"},               {0, 0, 1, 4.5, 0, "MoveTo 50,46"},
      {0, 0, 1, 2, 1, "Arc 48,48 52,52 50,48 50,48"}, {0, 0, 0.5, 1, 0, "SetPixel 25,25"},
      {0, 0, 1, 1, 0, "MoveTo 50,47"},               {0, 5, 1, 20, 0, "MoveTo 50,47"},
  };
  for (const Case& c : cases) {
    test::RecordingView view;
    view.state.m_bColorDots = c.dots;
    view.state.m_nNeedlePointMode = c.mode;
    view.state.m_dZoom = c.zoom;
    tagsu_dPOINT point;
    point.x = 50;
    point.y = 50;
    DrawParameterPointMark(0, point, view.state, At(0, 0, 0, c.jump), c.relative);
    ASSERT_FALSE(view.Calls().empty()) << c.mode << " " << c.relative;
    EXPECT_EQ(view.Calls().front(), c.first) << c.dots << " " << c.mode << " " << c.zoom << " " << c.relative;
  }
}

TEST(FunctionCodeMarks, GlyphOctagonAndCornerWithTheirPens) {
  CPen plus(PS_SOLID, 1, RGB(4, 4, 4)), high(PS_SOLID, 1, RGB(5, 5, 5));
  MarkView view;
  view.state.m_pPlusPen = &plus;
  view.state.m_pFuncHighlightPen = &high;
  tagsu_dPOINT point;
  point.x = 50;
  point.y = 50;

  // A box of (0, 0) to (10, 6): its centre (5, 3) falls on the point.
  const INT ended[] = {0, 0, 10, 6, 2, 2, -2, -2, 8, 8};
  DrawGlyphAtPoint(view.state, point, ended, 0);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 47,49"}));
  view.dc.ClearRecords();
  const INT strokes[] = {0, 0, 10, 6, 0, 0, 10, 0, -1, -1, 0, 6, 10, 6, -1, -1, -2, -2};
  DrawGlyphAtPoint(view.state, point, strokes, 1);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 45,47", "LineTo 55,47", "MoveTo 45,53", "LineTo 55,53"}));
  EXPECT_EQ(view.dc.Last("LineTo")->penColor, RGB(5, 5, 5));

  view.dc.ClearRecords();
  DrawCornerMark(view.state, 0, point);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 47,47", "LineTo 53,47", "LineTo 53,53", "MoveTo 47,47"}));
  EXPECT_EQ(view.dc.Last("LineTo")->penColor, RGB(4, 4, 4));

  view.dc.ClearRecords();
  DrawOctagonMark(point, view.state, 0);
  ASSERT_EQ(view.dc.Count("Polyline"), 1);
  EXPECT_EQ(view.dc.Last("Polyline")->device.size(), 9u);
  EXPECT_EQ(COLORREF(view.dc.Last("FillRgn")->values.at(0)), RGB(0, 225, 0));

  for (const int off : {0, 1}) {
    MarkView quiet;
    if (off == 0) quiet.state.m_bShowFuncMarks = 0;
    if (off == 1) quiet.state.m_bRealisticView = 1;
    DrawOctagonMark(point, quiet.state, 0);
    DrawCornerMark(quiet.state, 0, point);
    DrawGlyphAtPoint(quiet.state, point, strokes, 0);
    EXPECT_TRUE(quiet.dc.Records().empty()) << off;
  }
}

}  // namespace
}  // namespace kuv
