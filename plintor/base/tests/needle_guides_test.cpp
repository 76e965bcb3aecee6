#include "plintor/base/needle_guides.h"

#include <gtest/gtest.h>

#include <vector>

#include "plintor/devices/output/outputpara.h"

namespace plintor {
namespace {

struct Cell {
  int designX, designY, deviceX, deviceY, flag;
  bool operator==(const Cell&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Cell& c) {
  return os << "(" << c.designX << "," << c.designY << " dev " << c.deviceX << "," << c.deviceY << " flag " << c.flag
            << ")";
}

class NeedleGuides : public ::testing::Test {
 protected:
  NeedleGuides() {
    InitDrawPara(m_para, nullptr, nullptr);
    m_para.m_bDrawDuplication = 1;
    m_para.m_pOutputPara = &m_out;
    m_ctx.m_pDrawPara = &m_para;
    m_ctx.m_xform = tagVIEW_XFORM{POINT{5, 7}, POINT{11, 13}, 1.0, 10.0};  // zoom 1/10; scroll and offset unused
  }
  const tagNEEDLE_GUIDE_TABLE& Table() const { return m_ctx.m_NeedleGuides; }
  std::vector<Cell> Row(int row) const {
    std::vector<Cell> cells;
    const tagNEEDLE_GUIDE_TABLE& t = Table();
    for (int c = 0; c < t.m_nColumns; ++c) {
      cells.push_back(Cell{t.m_nDesignX[row][c], t.m_nDesignY[row][c], t.m_nDeviceX[row][c], t.m_nDeviceY[row][c],
                           t.m_byFlag[row][c]});
    }
    return cells;
  }

  tagOUTPUTTAPE_PARA m_out;
  tagDRAW_PARA m_para;
  tagDRAW_CONTEXT m_ctx;
};

TEST_F(NeedleGuides, EmbroideryHeadsLieInOneRowAroundTheDesign) {
  m_out.embroidery.nRatio = 3;
  m_out.embroidery.NeedleSpace = 40.0;  // heads 12000 units apart
  const std::vector<Cell> expected = {{-24000, 0, -2400, 0, GUIDE_REPEAT},
                                      {-12000, 0, -1200, 0, GUIDE_REPEAT},
                                      {0, 0, 0, 0, GUIDE_REFERENCE},
                                      {12000, 0, 1200, 0, GUIDE_REPEAT},
                                      {24000, 0, 2400, 0, GUIDE_REPEAT}};
  for (int shown : {5, 4}) {
    SCOPED_TRACE(shown);
    m_out.embroidery.nDisplayRepNum = shown;
    BuildNeedleGuides(m_ctx);
    EXPECT_EQ(Table().m_bValid, 1);
    EXPECT_EQ(Table().m_nRows, 1);
    EXPECT_EQ(Row(0), expected);
  }
}

TEST_F(NeedleGuides, NothingToRepeatLeavesTheTableReset) {
  m_out.embroidery.nDisplayRepNum = 1;
  m_ctx.m_NeedleGuides.m_bValid = 1;
  m_ctx.m_NeedleGuides.m_ptCurrent = POINT{3, 4};
  BuildNeedleGuides(m_ctx);
  EXPECT_EQ(Table().m_bValid, 0);
  EXPECT_EQ(Table().m_nMode, 1);
  EXPECT_EQ(Table().m_nColumns, 0);
  EXPECT_EQ(Table().m_ptCurrent, CPoint(0, 0));

  m_out.embroidery.nDisplayRepNum = 5;
  m_para.m_bDrawDuplication = 0;
  BuildNeedleGuides(m_ctx);
  EXPECT_EQ(Table().m_bValid, 0);

  m_para.m_bDrawDuplication = 1;
  m_para.m_pOutputPara = nullptr;
  BuildNeedleGuides(m_ctx);
  EXPECT_EQ(Table().m_bValid, 0);
  m_ctx.m_pDrawPara = nullptr;  // a context without drawing parameters
  BuildNeedleGuides(m_ctx);
  EXPECT_EQ(Table().m_bValid, 0);
}

TEST_F(NeedleGuides, RegularSchiffliRepeatsByThePeriod) {
  m_out.nc.nType = MACHINE_SCHIFFLI;
  m_out.schiffli.nDisplayRepNum = 3;
  m_out.schiffli.nPeriodNum = 2;
  m_out.schiffli.NeedleSpace = 27.1;
  BuildNeedleGuides(m_ctx);
  const std::vector<Cell> expected = {
      {-5420, 0, -542, 0, GUIDE_REPEAT}, {0, 0, 0, 0, GUIDE_REFERENCE}, {5420, 0, 542, 0, GUIDE_REPEAT}};
  EXPECT_EQ(Row(0), expected);
}

TEST_F(NeedleGuides, QuiltingRowOfNeedlesKeepsOneRowAndMovesTheReferenceToZero) {
  m_out.nc.nType = MACHINE_QUILTING;
  tagDOZA_QUILTING& q = m_out.quilting;
  q.MaxNeedlePairNum = 3;
  q.NeedleLLSpace = 25.4;  // 2540 units
  q.NeedleLRSpace = 5.08;  // 508 units
  q.NeedlePeriod[0].NeedlePeriodNum = 2;
  q.NeedlePeriod[0].NeedlePeriodID[0] = 'R';
  q.NeedlePeriod[0].NeedlePeriodID[1] = 'T';
  BuildNeedleGuides(m_ctx);  // the frame points share their y: the layout row is shown once
  EXPECT_EQ(Table().m_nRows, 1);
  // Needles 0 ('R') and 1 ('T') form the first period: the first copy is the reference, the later ones needles.
  const std::vector<Cell> expected = {{0, 0, 0, 0, GUIDE_REFERENCE},
                                      {2032, 0, 203, 0, GUIDE_NEEDLE},
                                      {2540, 0, 254, 0, GUIDE_NEEDLE},
                                      {5080, 0, 508, 0, GUIDE_REPEAT}};
  EXPECT_EQ(Row(0), expected);
}

TEST_F(NeedleGuides, QuiltingRowsRepeatByTheFrameAndSortByY) {
  m_out.nc.nType = MACHINE_QUILTING;
  tagDOZA_QUILTING& q = m_out.quilting;
  q.MaxNeedlePairNum = 2;
  q.nRowNum = 2;
  q.nDisplayRowPeriodNum = 3;  // six rows, of which four are filled
  q.RowSpace[0] = 76.2;        // 7620 units
  q.NeedlePeriod[1] = q.NeedlePeriod[0];
  q.ptFrameRef[0] = POINT{0, 100};
  q.ptFrameRef[1] = POINT{0, 30100};
  BuildNeedleGuides(m_ctx);
  EXPECT_EQ(Table().m_nRows, 4);
  EXPECT_EQ(Table().m_nColumns, 2);
  const int expectedY[4] = {0, 7620, 30000, 37620};
  const BYTE expectedFlags[4][2] = {{GUIDE_REFERENCE, GUIDE_REPEAT},
                                    {GUIDE_NEEDLE, GUIDE_REPEAT},
                                    {GUIDE_REPEAT, GUIDE_REPEAT},
                                    {GUIDE_REPEAT, GUIDE_REPEAT}};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    const std::vector<Cell> row = Row(r);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].designY, expectedY[r]);
    EXPECT_EQ(row[1].designX, 2540);
    EXPECT_EQ(row[0].flag, expectedFlags[r][0]);
    EXPECT_EQ(row[1].flag, expectedFlags[r][1]);
  }
}

TEST(NeedleGuideTable, NormalisingZeroesTheReferenceAndSortsRowsAndColumns) {
  tagNEEDLE_GUIDE_TABLE t;
  ResetNeedleGuideTable(t);
  t.m_bValid = 1;
  t.m_nRows = 2;
  t.m_nColumns = 2;
  // Row 0 lies below row 1; the reference sits in row 1, column 1.
  const int x[2][2] = {{300, 100}, {250, 150}};
  const int y[2][2] = {{90, 90}, {40, 40}};
  const BYTE flags[2][2] = {{GUIDE_REPEAT, GUIDE_REPEAT}, {GUIDE_REPEAT, GUIDE_REFERENCE}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) {
      t.m_nDesignX[r][c] = x[r][c];
      t.m_nDesignY[r][c] = y[r][c];
      t.m_nDeviceX[r][c] = x[r][c] / 10;
      t.m_nDeviceY[r][c] = y[r][c] / 10;
      t.m_byFlag[r][c] = flags[r][c];
    }
  }
  NormaliseNeedleGuideTable(t);
  EXPECT_EQ(t.m_byFlag[0][0], GUIDE_REFERENCE);
  EXPECT_EQ(t.m_nDesignX[0][0], 0);
  EXPECT_EQ(t.m_nDesignY[0][0], 0);
  EXPECT_EQ(t.m_nDeviceX[0][0], 0);
  EXPECT_EQ(t.m_nDeviceY[0][0], 0);
  EXPECT_EQ(t.m_nDesignX[0][1], 100);
  EXPECT_EQ(t.m_nDesignX[1][0], -50);
  EXPECT_EQ(t.m_nDesignX[1][1], 150);
  EXPECT_EQ(t.m_nDesignY[1][0], 50);
  EXPECT_EQ(t.m_nDeviceX[1][1], 15);
}

}  // namespace
}  // namespace plintor
