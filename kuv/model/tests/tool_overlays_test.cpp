// The mouse tools' feedback: what each overlay draws with which pen, and when it draws nothing.
#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/tool_overlays.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

tagsu_dPOINT At(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

struct Overlay {
  Overlay() {
    state.m_pCurDC = &dc;
    state.m_dZoom = 2.0;
  }
  plat::RecordingDC dc;
  tagDocEditState state;
  tagToolOverlays tools;
};

TEST(ToolOverlays, KnifeWithOnePointDrawsOneMarkThenOneSegmentToTheCursor) {
  Overlay o;
  o.tools.KnifeLine.AddTail(At(10, 20));
  o.tools.ptMouse = POINT{50, 60};
  DrawKnifeOverlay(o.state, o.tools);
  const std::vector<const plat::DrawRecord*> lines = o.dc.Find("LineTo");
  ASSERT_GE(lines.size(), 2u);
  for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i]->penWidth, 1) << i;  // the mark
  const plat::DrawRecord& segment = *lines.back();
  EXPECT_EQ(segment.penWidth, 2);
  EXPECT_EQ(segment.penColor, RGB(0, 0, 0));
  EXPECT_EQ(segment.logical.front().x, 50);
  EXPECT_EQ(segment.logical.front().y, 60);
}

TEST(ToolOverlays, PointPairMarksByState) {
  struct Case {
    BYTE state;
    BYTE hasSecond;
    BYTE connect;
    int red, yellow, inverted;  // lines in each pen
  };
  const Case cases[] = {
      {1, 0, 1, 0, 0, 0},  // picking the second point, none yet: nothing
      {0, 1, 1, 0, 0, 0},  // idle
      {1, 1, 1, 0, 4, 1},  // only the yellow mark and the line
      {2, 0, 1, 4, 0, 0},  // the red mark alone
      {2, 1, 0, 4, 4, 0},  // the first tool draws no line
  };
  for (const Case& c : cases) {
    Overlay o;
    tagPointPairMarks pair;
    pair.bState = c.state;
    pair.bHasSecond = c.hasSecond;
    pair.bConnect = c.connect;
    pair.ptFirst = At(10, 10);
    pair.ptSecond = At(40, 40);
    DrawPointPairMarks(o.state, pair);
    int red = 0, yellow = 0, inverted = 0;
    for (const plat::DrawRecord* r : o.dc.Find("LineTo")) {
      if (r->rop2 == R2_NOT) {
        ++inverted;
      } else if (r->penColor == RGB(255, 0, 0)) {
        ++red;
      } else if (r->penColor == RGB(255, 255, 0)) {
        ++yellow;
      }
    }
    EXPECT_EQ(red, c.red) << int(c.state) << int(c.hasSecond);
    EXPECT_EQ(yellow, c.yellow) << int(c.state) << int(c.hasSecond);
    EXPECT_EQ(inverted, c.inverted) << int(c.state) << int(c.hasSecond);
    EXPECT_EQ(o.dc.GetROP2(), R2_COPYPEN);
  }
}

TEST(ToolOverlays, EditRecordDrawsItsSegmentAndDiamondsByState) {
  struct Case {
    BYTE state;
    BYTE drawing;
    BYTE selectorA, selectorB;
    COLORREF segment;  // 0: nothing drawn
    int diamonds;
  };
  const Case cases[] = {
      {1, 0, 1, 0, 0, 0},                       // state 1 needs the drawing flag
      {1, 1, 1, 0, RGB(0, 0, 255), 1},          // the reference point only
      {2, 0, 1, 0, RGB(255, 0, 0), 1 + 1 + 2},  // reference, extra, the two array points
      {2, 0, 0, 0, RGB(255, 0, 0), 1 + 2},      // equal selectors of 0 hide the extra point
      {2, 0, 0, 3, RGB(255, 0, 0), 1 + 1 + 2},
  };
  for (const Case& c : cases) {
    Overlay o;
    o.tools.bEditRecordState = c.state;
    tagEditRecordMarks& record = o.tools.EditRecord;
    record.bDrawing = c.drawing;
    record.bSelectorA = c.selectorA;
    record.bSelectorB = c.selectorB;
    record.ptFirst = At(10, 10);
    record.ptSecond = At(60, 10);
    record.Points = {At(30, 30), At(40, 40)};
    DrawEditRecordOverlay(o.state, o.tools);
    const std::vector<const plat::DrawRecord*> lines = o.dc.Find("LineTo");
    if (c.segment == 0) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(int(lines.size()), 1 + 4 * c.diamonds) << int(c.state) << int(c.selectorA);
    EXPECT_EQ(lines[0]->penColor, c.segment);
    EXPECT_EQ(lines[0]->penWidth, 2);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i]->penColor, RGB(0, 0, 255));
  }
}

class BoringDialog : public IBoringAdjustView {
 public:
  INT CurrentIndex() const override { return index; }
  INT GroupCount() const override { return INT(groups.size()); }
  bool IsGroupFlagged(INT group) const override { return group == 1; }
  const std::vector<tagsu_dPOINT>& GroupPoints(INT group) const override { return groups.at(size_t(group)); }
  INT index = 0;
  std::vector<std::vector<tagsu_dPOINT>> groups{{At(1, 1), At(5, 5)}, {At(9, 9)}};
};

TEST(ToolOverlays, BoringOverlayNeedsAnOpenDialogAndAnIndexInsideItsGroups) {
  BoringDialog dialog;
  struct Case {
    bool open;
    INT index;
    int lines;
    COLORREF colour;
  };
  const Case cases[] = {{false, 0, 0, 0},
                        {true, -1, 0, 0},
                        {true, 2, 0, 0},
                        {true, 0, 8, RGB(255, 255, 0)},
                        {true, 1, 4, RGB(255, 0, 0)}};
  for (const Case& c : cases) {
    Overlay o;
    dialog.index = c.index;
    g_pBoringAdjustDialog = c.open ? &dialog : nullptr;
    DrawBoringAdjustOverlay(o.state);
    g_pBoringAdjustDialog = nullptr;
    const std::vector<const plat::DrawRecord*> lines = o.dc.Find("LineTo");
    EXPECT_EQ(int(lines.size()), c.lines) << c.index;
    for (const plat::DrawRecord* r : lines) EXPECT_EQ(r->penColor, c.colour);
  }
}

TEST(ToolOverlays, ContourSimplificationDropsStraightRunsAndSmallCorners) {
  struct Case {
    std::vector<POINT> in;
    std::vector<POINT> out;
  };
  const std::vector<Case> cases = {
      // Legs of 3 and 2 pixels: the corner goes, the point after it stays untested.
      {{{0, 0}, {0, 3}, {2, 3}, {2, 20}, {30, 20}}, {{0, 0}, {2, 3}, {2, 20}, {30, 20}}},
      // A 5-pixel leg keeps the corner.
      {{{0, 0}, {0, 5}, {2, 5}, {2, 20}, {30, 20}}, {{0, 0}, {0, 5}, {2, 5}, {2, 20}, {30, 20}}},
      // The inner points of a straight run.
      {{{0, 0}, {5, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
      // First and last always stay.
      {{{0, 0}, {0, 1}}, {{0, 0}, {0, 1}}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::vector<POINT> got = SimplifyContour(cases[i].in);
    ASSERT_EQ(got.size(), cases[i].out.size()) << i;
    for (size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].x, cases[i].out[k].x) << i << ":" << k;
      EXPECT_EQ(got[k].y, cases[i].out[k].y) << i << ":" << k;
    }
  }
}

TEST(ToolOverlays, ContourPreviewPlacesImagePixelsAroundTheImageOrigin) {
  Overlay o;
  o.state.m_dZoom = 1.0;
  tagImageContours image;
  image.nWidth = 40;
  image.nHeight = 40;
  image.dDpi = 254;  // one design unit per pixel
  image.ptOrigin = At(100, 200);
  image.Contours = {{{20, 19}, {30, 19}, {30, 9}}};
  DrawImageContourPreview(o.state, image);
  // y runs up in the image: pixel row 19 of 40 is design row 0 about the centre.
  const std::vector<POINT> ends = o.dc.DevicePoints("LineTo");
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(o.dc.Last("MoveTo")->logical.front().x, 100);
  EXPECT_EQ(o.dc.Last("MoveTo")->logical.front().y, 200);
  EXPECT_EQ(ends[0].x, 110);
  EXPECT_EQ(ends[0].y, 200);
  EXPECT_EQ(ends[1].x, 110);
  EXPECT_EQ(ends[1].y, 210);
  EXPECT_EQ(o.dc.Last("LineTo")->penColor, RGB(255, 0, 0));
}

}  // namespace
}  // namespace kuv
