#include <gtest/gtest.h>

#include <string>

#include "kuv/cad/hpgl_driver.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

// A driver writing into memory, started on the first page of a one-page range with pen 1.
class CadHpglDriver : public ::testing::Test {
 protected:
  CadHpglDriver() : m_driver(&m_file, nullptr) {
    m_driver.m_nFirstPage = 0;
    m_driver.m_nLastPage = 0;
  }

  // Everything written since the last call.
  std::string Written() {
    const ULONGLONG length = m_file.GetLength();
    std::string bytes(std::size_t(length - m_read), '\0');
    m_file.Seek(LONGLONG(m_read), CFile::begin);
    m_file.Read(bytes.data(), UINT(bytes.size()));
    m_read = length;
    return bytes;
  }

  CMemFile m_file;
  CHPGL_LITU m_driver;
  ULONGLONG m_read = 0;
};

TEST_F(CadHpglDriver, FirstPageInitialisesAndLastPageParksThePen) {
  m_driver.BeginFirstPage(5200, 3200, 1);
  EXPECT_EQ(Written(), "IN;DF;PA;PU;SP1;LT;");
  EXPECT_EQ(m_driver.m_nPen, 1);
  EXPECT_EQ(m_driver.m_nLineType, 0);
  EXPECT_EQ(m_driver.m_nPageCounter, 0);
  EXPECT_EQ(m_driver.m_nPageWidth, 5200);
  m_driver.MoveTo(0, 3200);
  m_driver.DrawTo(100, 3200);
  m_driver.EndPage();
  EXPECT_EQ(Written(), "PU0,3200;PD100,3200;PU0,0;SP0;");
  EXPECT_DOUBLE_EQ(m_driver.UnitsPerMm(), 40.0);
}

TEST_F(CadHpglDriver, PagesOutsideTheRangeWriteNothing) {
  m_driver.m_nFirstPage = 1;
  m_driver.m_nLastPage = 1;
  m_driver.BeginFirstPage(5200, 3200, 1);  // page 0
  m_driver.EndPage();
  m_driver.BeginNextPage(5200, 3200, 1);  // page 1: a next page is never initialised
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(m_driver.m_nPen, -1);
  m_driver.EndPage();
  EXPECT_EQ(Written(), "PU0,0;SP0;");
}

TEST_F(CadHpglDriver, ConsecutiveDrawsContinueOnePenDownSequence) {
  m_driver.DrawTo(10, 20);
  m_driver.DrawTo(30, -40);
  m_driver.DrawTo(50, 60);
  EXPECT_EQ(Written(), "PD10,20,30,-40,50,60");
  m_driver.MoveTo(1, 2);
  m_driver.DrawTo(3, 4);
  EXPECT_EQ(Written(), ";PU1,2;PD3,4");
}

TEST_F(CadHpglDriver, PenCommandsOnlyWhenPenOrLineTypeChange) {
  m_driver.BeginFirstPage(5200, 3200, 1);
  Written();
  m_driver.DrawTo(5, 5);
  m_driver.SelectPen(1, 0, 0.35, 3.0);  // the current pen: only the open sequence is closed
  EXPECT_EQ(Written(), "PD5,5;");
  EXPECT_EQ(m_driver.m_bPenDown, 0);
  EXPECT_DOUBLE_EQ(m_driver.m_dPenWidth, 0.35);

  struct Case {
    int pen, lineType;
    const char* written;
  };
  const Case cases[] = {
      {1, 1, "SP1;LT2,3,1;"}, {1, 2, "SP1;LT2,2,1;"}, {1, 2, ""}, {2, 2, "SP2;LT2,2,1;"},
      {2, 7, "SP2;LT;"},      {3, 0, "SP3;LT;"},
  };
  for (const Case& c : cases) {
    m_driver.SelectPen(c.pen, c.lineType, 0.35, 3.0);
    EXPECT_EQ(Written(), c.written) << "pen " << c.pen << " line type " << c.lineType;
  }
  m_driver.SelectCutTool(1, 1, 0, 0);
  EXPECT_EQ(Written(), "SP4;LT;");
  EXPECT_EQ(m_driver.m_bCutTool, 1);
  m_driver.SelectCutTool(1, 1, 0, 0);
  m_driver.SelectSecondTool(1, 1, 0, 0);
  EXPECT_EQ(Written(), "SP3;LT;");
  m_driver.SelectPen(3, 0, 0, 0);
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(m_driver.m_bCutTool, 0);
}

TEST_F(CadHpglDriver, SeparatingPagesWritesAtMostTheClosingSemicolonWithoutEject) {
  m_driver.SeparatePages();
  EXPECT_EQ(Written(), "");
  m_driver.DrawTo(1, 1);
  m_driver.SeparatePages();
  EXPECT_EQ(Written(), "PD1,1;");
  m_driver.m_bPageEject = 1;
  m_driver.SeparatePages();
  EXPECT_EQ(Written(), "PG;");
}

TEST(CadPlotDriver, PenTableGrowsWithUnsetEntries) {
  CMemFile file;
  CPL driver(&file, nullptr);
  UINT value = 0;
  driver.SetPenValue(-1, 9);
  EXPECT_FALSE(driver.GetPenValue(0, value));
  driver.SetPenValue(3, 255);
  EXPECT_TRUE(driver.GetPenValue(3, value));
  EXPECT_EQ(value, 255u);
  EXPECT_FALSE(driver.GetPenValue(1, value));
  driver.SetPageSizePacked(int(0xFFF00000u | 0xFFFEu));
  EXPECT_EQ(driver.m_nPageWidth, -2);
  EXPECT_EQ(driver.m_nPageHeight, -16);
  EXPECT_EQ(file.GetLength(), 0u);
}

}  // namespace
}  // namespace kuv
