#include "kuv/model/lines/quilting_head_pattern.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/globals.h"
#include "kuv/model/lines/line_stitch_drawing.h"
#include "kuv/model/lines/line_stitch_extents.h"
#include "kuv/model/lines/tests/line_test_object.h"
#include "kuv/model/parm/default_table.h"
#include "platform/gfx/recording_dc.h"

namespace kuv::test {
namespace {

constexpr COLORREF kThread0 = RGB(10, 0, 0);

void SetRow(tagQuiltMachineParm::Row& row, const char* letters) {
  row.length = BYTE(std::strlen(letters));
  std::memcpy(row.letters, letters, row.length);
}

// A Quilting design in a 200 x 100 view at zoom 1 with the simulated display on and a three-row head: needle
// places 10 units apart, right needles 5 further, rows 30 and 20 below the one before, two cycles 100 apart.
struct HeadView {
  HeadView() {
    ctx.m_pCurDC = &dc;
    ctx.m_dZoom = 1;
    ctx.m_rcClient = RECT{0, 0, 200, 100};
    ctx.m_ThreadColorCache[0] = kThread0;
    ctx.AppMode = 1;
    ctx.m_bRealisticView = 1;
    ctx.m_pCanvas = &canvas;
    canvas.m_dRepeatDistance = 100;
    ctx.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
    tagQuiltMachineParm& head = ctx.m_pDocDefaults->m_QuiltMachine;
    head.m_byMachineKind = 0;
    head.m_dNeedleSpacing = 1.0;
    head.m_dLeftRightSpacing = 0.5;
    head.m_byCycleCount = 2;
    head.m_byRowCount = 3;
    SetRow(head.m_Rows[0], "LR");
    SetRow(head.m_Rows[1], "OT");
    SetRow(head.m_Rows[2], "L");
    head.m_dRowSpacing[1] = 3.0;
    head.m_dRowSpacing[2] = 2.0;
    line.data.m_Parm.m_nObjAttr3 = 0;
  }
  void Draw(double x, double y) {
    SetStitches(line.data, {Stitch(x, y), Stitch(x + 10, y)});
    ComputeLineStitchExtent(line.data);
    const INT first = 0, last = 1, running = 0;
    DrawLineStitchesFull(line.data, ctx, &first, &last, &running, 0);
  }

  plat::RecordingDC dc;
  CDesignContent canvas;
  tagDocEditState ctx;
  LineObject line;
};

struct Line {
  LONG x, y;
  COLORREF pen;
  bool operator==(const Line&) const = default;
};

std::vector<Line> DrawnLines(const plat::RecordingDC& dc) {
  std::vector<Line> lines;
  for (const plat::DrawRecord* r : dc.Find("LineTo")) lines.push_back({r->device.back().x, r->device.back().y, r->penColor});
  return lines;
}

TEST(QuiltingHeadPattern, EverySegmentIsDrawnPerNeedleRowAndCycle) {
  HeadView view;
  view.Draw(0, 0);
  const COLORREF row2 = g_crNeedleRow2Color, row3 = g_crNeedleRow3Color;
  const std::vector<Line> expected = {
      {10, 0, kThread0},  {10, 100, kThread0},  // row 1: L at place 0
      {25, 0, kThread0},  {25, 100, kThread0},  // R at place 1: 10 + 5
      {20, 30, row2},     {20, 130, row2},      // row 2, 30 lower: T at place 1, left needle
      {25, 30, row2},     {25, 130, row2},      // and right needle
      {10, 50, row3},     {10, 150, row3},      // row 3, 20 lower again
  };
  EXPECT_EQ(DrawnLines(view.dc), expected);
}

TEST(QuiltingHeadPattern, CopiesAreDrawnForObjectsOutsideTheViewAndOnlyForMultiNeedleHeads) {
  HeadView outside;
  outside.Draw(1000, 1000);
  EXPECT_EQ(outside.dc.Count("LineTo"), 10);

  HeadView single;
  single.ctx.m_pDocDefaults->m_QuiltMachine.m_byMachineKind = 1;
  EXPECT_EQ(QuiltingHeadInUse(single.ctx), nullptr);
  single.Draw(0, 0);
  EXPECT_EQ(single.dc.Count("LineTo"), 0);  // sewn thread instead, which needs the realistic colours

  HeadView embroidery;
  embroidery.ctx.AppMode = 0;
  EXPECT_EQ(QuiltingHeadInUse(embroidery.ctx), nullptr);

  HeadView noRows;
  noRows.ctx.m_pDocDefaults->m_QuiltMachine.m_byRowCount = 0;
  noRows.Draw(0, 0);
  EXPECT_EQ(noRows.dc.Count("LineTo"), 0);
}

}  // namespace
}  // namespace kuv::test
