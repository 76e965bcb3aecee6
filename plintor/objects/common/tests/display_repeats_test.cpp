#include "plintor/objects/common/display_repeats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "plintor/base/drawcontext.h"
#include "plintor/devices/output/outputpara.h"

namespace plintor {
namespace {

// One drawing of the object: where it stood and the copy style in force.
struct Draw {
  int x;
  int y;
  int copyStyle;
  bool operator==(const Draw&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Draw& d) {
  return os << "(" << d.x << "," << d.y << " style " << d.copyStyle << ")";
}

class DisplayRepeatsTest : public ::testing::Test {
 protected:
  DisplayRepeatsTest() : m_ctx(std::make_unique<tagDRAW_CONTEXT>()) {
    std::memset(&m_para, 0, sizeof m_para);
    m_ctx->m_pDrawPara = &m_para;
    m_ctx->m_NeedleGuides.m_bValid = 0;
    m_para.m_pOutputPara = &m_out;
  }

  // Runs the repeats on an object at (0, 0); every draw is recorded and, as an object's own drawing does, runs
  // the repeats again (which must now draw in place).
  int Run(const RECT& bounds = RECT{0, 0, 100, 100}) {
    const RepeatMove move = [this](int dx, int dy) {
      m_x += dx;
      m_y += dy;
    };
    const RepeatDraw draw = [&] {
      if (DrawDisplayRepeats(*m_ctx, bounds, move, draw)) {
        m_draws.push_back({m_x, m_y, m_para.m_bCopyStyle});
        if (m_throwAt == int(m_draws.size())) throw std::runtime_error("draw failed");
      }
    };
    const int inPlace = DrawDisplayRepeats(*m_ctx, bounds, move, draw);
    if (inPlace) m_draws.push_back({m_x, m_y, m_para.m_bCopyStyle});
    return inPlace;
  }

  void Quilting(int rows, std::initializer_list<const char*> letters) {
    m_out.nc.nType = MACHINE_QUILTING;
    m_para.m_bDrawDuplication = 1;
    tagDOZA_QUILTING& q = m_out.quilting;
    q.nRowNum = rows;
    q.MaxNeedlePairNum = 2;
    q.NeedleLLSpace = 10.0;  // 1000 units
    q.NeedleLRSpace = 1.0;   // 100 units
    q.nDisplayRowPeriodNum = 1;
    int row = 0;
    for (const char* l : letters) {
      q.NeedlePeriod[row].NeedlePeriodNum = int(std::strlen(l));
      std::memcpy(q.NeedlePeriod[row].NeedlePeriodID, l, std::strlen(l));
      ++row;
    }
  }

  // A valid needle guide table of one row, cell c at (1000 c, 10 c), with the repeat display on.
  void Tiled(std::initializer_list<BYTE> states) {
    tagNEEDLE_GUIDE_TABLE& t = m_ctx->m_NeedleGuides;
    t.m_bValid = 1;
    t.m_nMode = 1;
    t.m_nRows = 1;
    t.m_nColumns = int(states.size());
    int c = 0;
    for (BYTE state : states) {
      t.m_byFlag[0][c] = state;
      t.m_nDesignX[0][c] = 1000 * c;
      t.m_nDesignY[0][c] = 10 * c;
      ++c;
    }
    m_para.m_bDrawDuplication = 1;
  }

  void ExpectBackInPlace() {
    EXPECT_EQ(m_x, 0);
    EXPECT_EQ(m_y, 0);
    EXPECT_EQ(m_ctx->m_NeedleGuides.m_bValid, 1);
    EXPECT_EQ(m_para.m_bDrawDuplication, 1);
    EXPECT_EQ(m_para.m_bCopyStyle, 0);
  }

  tagDRAW_PARA m_para;
  tagOUTPUTTAPE_PARA m_out;
  std::unique_ptr<tagDRAW_CONTEXT> m_ctx;
  int m_x = 0;
  int m_y = 0;
  int m_throwAt = 0;
  std::vector<Draw> m_draws;
};

TEST_F(DisplayRepeatsTest, EmbroideryCopiesOnEachSideThenInPlace) {
  m_out.nc.nType = MACHINE_EMBROIDERY;
  m_out.embroidery.nDisplayRepNum = 5;
  m_out.embroidery.nRatio = 2;
  m_out.embroidery.NeedleSpace = 1.5;
  m_para.m_bDrawDuplication = 1;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(m_draws, (std::vector<Draw>{{-300, 0, 1}, {300, 0, 1}, {-600, 0, 1}, {600, 0, 1}, {0, 0, 0}}));
  EXPECT_EQ(m_para.m_bDrawDuplication, 1);

  m_draws.clear();
  m_out.embroidery.nDisplayRepNum = 1;
  Run();
  EXPECT_EQ(m_draws, (std::vector<Draw>{{0, 0, 0}}));
}

TEST_F(DisplayRepeatsTest, TiledCellsDrawByTheirState) {
  // One row of cells, each state at an offset of its own.
  Tiled({GUIDE_NONE, GUIDE_REFERENCE, GUIDE_REPEAT, GUIDE_NEEDLE});
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(m_draws, (std::vector<Draw>{{0, 0, 0}, {2000, 20, 1}, {3000, 30, 1}}));
  ExpectBackInPlace();
}

TEST_F(DisplayRepeatsTest, ThrowingDrawLeavesTheObjectInPlaceWithItsFlags) {
  Tiled({GUIDE_REPEAT, GUIDE_REPEAT, GUIDE_REPEAT});
  m_throwAt = 2;
  EXPECT_THROW(Run(), std::runtime_error);
  ExpectBackInPlace();
}

TEST_F(DisplayRepeatsTest, QuiltingNeedlesByTheirLetters) {
  // Row 0 "TL": needle 0 both copies, needle 1 the left one; the object stands at the first left needle.
  Quilting(1, {"TL"});
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(m_draws, (std::vector<Draw>{{0, 0, 0}, {100, 0, 0}, {1000, 0, 0}}));
  EXPECT_EQ(m_x, 0);

  // A right needle first: the copies, then the object in its own place.
  m_draws.clear();
  Quilting(1, {"R"});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(m_draws, (std::vector<Draw>{{100, 0, 0}, {1100, 0, 1}, {0, 0, 0}}));
}

TEST_F(DisplayRepeatsTest, QuiltingCountsStayInsideTheRecord) {
  // 50 rows and a period of 200 letters: at most 10 rows (period height 0) and 96 letters are read.
  Quilting(1, {"L"});
  tagDOZA_QUILTING& q = m_out.quilting;
  q.nRowNum = 50;
  q.MaxNeedlePairNum = 1;
  for (tagNEEDLE_PERIOD& p : q.NeedlePeriod) {
    p.NeedlePeriodNum = 200;
    std::memset(p.NeedlePeriodID, 'L', sizeof p.NeedlePeriodID);
  }
  for (double& s : q.RowSpace) s = 1.0;
  Run();
  EXPECT_EQ(m_draws.size(), 10u);
  EXPECT_EQ(m_draws.back().y, 900);

  m_draws.clear();
  q.nRowNum = 1;
  q.MaxNeedlePairNum = 1000;
  Run();
  EXPECT_EQ(m_draws.size(), 96u);
  EXPECT_EQ(m_draws[95], (Draw{95000, 0, 0}));

  // No rows or no needles: no copies, the object in its own place.
  for (int count : {0, -3}) {
    m_draws.clear();
    q.nRowNum = count;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(m_draws, (std::vector<Draw>{{0, 0, 0}}));
  }
}

TEST_F(DisplayRepeatsTest, QuiltingPeriodHeightRepeatsThePattern) {
  Quilting(2, {"L", "L"});
  tagDOZA_QUILTING& q = m_out.quilting;
  q.MaxNeedlePairNum = 1;
  q.nDisplayRowPeriodNum = 2;
  q.RowSpace[0] = 3.0;
  q.ptFrameRef[0] = POINT{0, 100};
  q.ptFrameRef[1] = POINT{0, 1100};
  Run();
  EXPECT_EQ(m_draws, (std::vector<Draw>{{0, 0, 0}, {0, 300, 0}, {0, 1000, 1}, {0, 1300, 1}}));

  // Without a period height only the pattern's own rows.
  m_draws.clear();
  q.ptFrameRef[1] = POINT{0, 100};
  Run();
  EXPECT_EQ(m_draws, (std::vector<Draw>{{0, 0, 0}, {0, 300, 0}}));
}

}  // namespace
}  // namespace plintor
