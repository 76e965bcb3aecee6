#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad_test_util.h"
#include "kuv/cad/plot.h"
#include "kuv/cad/plot_geometry.h"
#include "platform/testkit/temp_folder.h"

namespace kuv {
namespace {

using test::Polyline;

constexpr const char* kStart = "IN;DF;PA;PU;SP1;LT;";
constexpr const char* kEnd = "PU0,0;SP0;";

std::string ReadAll(const CString& path) {
  std::ifstream in(path.ToUtf8(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A plot that can be tiled onto shorter pages, so that a drawing spans two rows.
class TiledPlot : public CPlot {
 public:
  using CPlot::CPlot;
  using CPlot::TileLayout;
};

class CadPlot : public ::testing::Test {
 protected:
  CString Path() const { return m_folder / u"out.plt"; }
  // The export's use: a 100 x 50 mm drawing given as 120 x 70, plotting page 0 only.
  std::unique_ptr<CPlot> ExportPlot() {
    auto plot = std::make_unique<CPlot>(Path(), 120, 70);
    EXPECT_TRUE(plot->FileCreated());
    plot->SetPageRange(0, 0);
    plot->BeginPage();
    return plot;
  }
  std::string Finish(std::unique_ptr<CPlot> plot) {
    plot->EndPage();
    plot.reset();
    return ReadAll(Path());
  }

  plat::test::TempFolder m_folder{"kuv-plot"};
};

TEST(CadPlotClip, ClipsToTheRectangleEdgesIncluded) {
  struct Case {
    CPoint from, to;
    bool visible;
    CPoint clippedFrom, clippedTo;
  };
  const Case cases[] = {
      {{10, 10}, {90, 50}, true, {10, 10}, {90, 50}},
      {{-50, 50}, {50, 50}, true, {0, 50}, {50, 50}},
      {{50, 50}, {150, 150}, true, {50, 50}, {100, 100}},
      {{-10, -10}, {110, 110}, true, {0, 0}, {100, 100}},
      {{0, 0}, {100, 0}, true, {0, 0}, {100, 0}},  // along an edge
      {{-10, 20}, {-5, 80}, false, {}, {}},
      {{-50, 60}, {40, 150}, false, {}, {}},       // passes the corner outside
      {{-10, 50}, {50, 170}, true, {0, 70}, {15, 100}},  // cuts the corner
      {{50, -30}, {50, 130}, true, {50, 0}, {50, 100}},
      {{0, 30}, {30, 0}, true, {0, 30}, {30, 0}},
  };
  for (const Case& c : cases) {
    CPoint from = c.from, to = c.to;
    ASSERT_EQ(ClipSegment(from, to, 0, 0, 100, 100), c.visible) << c.from.x << "," << c.from.y;
    if (c.visible) {
      EXPECT_EQ(from, c.clippedFrom);
      EXPECT_EQ(to, c.clippedTo);
    }
  }
}

TEST_F(CadPlot, SetUpTilesTheDrawingWithOneMarkOfExtraWidth) {
  CPlot plot(Path(), 120, 70);
  ASSERT_TRUE(plot.FileCreated());
  const CPlotLayout& l = plot.Layout();
  EXPECT_EQ(l.pageWidth, 5200);  // 130 mm
  EXPECT_EQ(l.pageHeight, 3200);  // 80 mm
  EXPECT_EQ(l.totalWidth, 4800 + 1200);
  EXPECT_EQ(l.totalHeight, 2800);
  EXPECT_EQ(l.pagesAcross, 2);
  EXPECT_EQ(l.pagesDown, 1);
  EXPECT_EQ(l.totalPages, 2);
  EXPECT_EQ(l.verticalSlack, 400);
  EXPECT_EQ(l.markWidth, 1200);
  EXPECT_EQ(l.markSpacing, 8000);
  EXPECT_DOUBLE_EQ(plot.Driver().UnitsPerMm(), 40.0);
  EXPECT_EQ(plot.Driver().m_nPageHeight, 3200);
  EXPECT_EQ(plot.Driver().m_nLastPage, 1);
  EXPECT_EQ(plot.ToDevice(10, 20), CPoint(10, 420));
  EXPECT_EQ(plot.FromDevice(10, 420), CPoint(10, 20));
}

TEST_F(CadPlot, OneLineOnTheOnlyPageGivesExactlyTheHpglBytes) {
  auto plot = ExportPlot();
  plot->SetDrawPen(1, 0, 0.35, 3.0);
  // Design y -400 is device y 0: the driver's top line, 3200.
  plot->DrawPolyline(Polyline({{0, -400}, {100, -400}}));
  EXPECT_EQ(Finish(std::move(plot)), "IN;DF;PA;PU;SP1;LT;PU0,3200;PD100,3200;PU0,0;SP0;");
}

TEST_F(CadPlot, LineOutsideThePageWritesNothingButTheNextLineStartsPenUp) {
  auto plot = ExportPlot();
  plot->MoveTo(100, 100);
  plot->LineTo(200, 100);
  plot->LineTo(200, 5000);  // leaves the page at its foot
  plot->LineTo(300, 5000);  // wholly outside
  plot->LineTo(300, 200);   // comes back in: a pen-up move to the entry point
  EXPECT_EQ(Finish(std::move(plot)), std::string(kStart) + "PU100,2700;PD200,2700,200,0;PU300,0;PD300,2600;" + kEnd);

  plot = ExportPlot();
  plot->DrawPolyline(Polyline({{-500, 100}, {-100, 100}}));
  EXPECT_EQ(Finish(std::move(plot)), std::string(kStart) + kEnd);
}

TEST_F(CadPlot, PolylineStartsWithOnePenUpMoveAndContinuesInside) {
  auto plot = ExportPlot();
  plot->DrawPolyline(Polyline({{100, 100}, {200, 100}, {200, 200}, {300, 200}}));
  // A segment starting on the page's edge is not strictly inside: it starts with a move again.
  plot->DrawPolyline(Polyline({{500, 100}, {500, -400}, {600, -400}}));
  EXPECT_EQ(Finish(std::move(plot)), std::string(kStart) +
                                         "PU100,2700;PD200,2700,200,2600,300,2600;"
                                         "PU500,2700;PD500,3200;PU500,3200;PD600,3200;" +
                                         kEnd);
}

TEST_F(CadPlot, EqualPenSettingsSendNoPenCommand) {
  auto plot = ExportPlot();
  plot->SetDrawPen(2, 1, 0.35, 3.0);
  plot->DrawPolyline(Polyline({{100, 100}, {200, 100}}));
  plot->SetDrawPen(2, 1, 0.35, 3.0);
  plot->DrawPolyline(Polyline({{100, 200}, {200, 200}}));
  plot->SetDrawPen(2, 1, 0.5, 3.0);  // a new width is sent, but the driver writes only pen and line type
  plot->DrawPolyline(Polyline({{100, 300}, {200, 300}}));
  plot->SetDrawPen(3, 1, 0.5, 3.0);
  plot->DrawPolyline(Polyline({{100, 400}, {200, 400}}));
  const std::string written = Finish(std::move(plot));
  EXPECT_EQ(CountOf(written, "SP2;LT2,3,1;"), 1);
  EXPECT_EQ(CountOf(written, "SP3;LT2,3,1;"), 1);
  EXPECT_EQ(CountOf(written, "SP"), 4);  // with the start's SP1 and the end's SP0
}

TEST_F(CadPlot, OneRowOfPagesHasNoRegistrationMarks) {
  auto plot = ExportPlot();
  EXPECT_EQ(Finish(std::move(plot)), std::string(kStart) + kEnd);
}

// A 500 mm drawing tiled onto pages 40 mm high makes two rows; marks 30 mm wide every 230 mm sit on the seam,
// half on each row, none at x = 0.
TEST_F(CadPlot, TwoRowsShareRegistrationMarksOnTheirSeam) {
  const std::string mark1 =
      "PU10400,1600;PD10400,1200,9200,1200,9200,1600;PU9800,1600;PD10400,1200;PU9800,1600;PD9200,1200;"
      "PU9200,1600;PD10400,1600;";
  const std::string mark2 =
      "PU19600,1600;PD19600,1200,18400,1200,18400,1600;PU19000,1600;PD19600,1200;PU19000,1600;PD18400,1200;"
      "PU18400,1600;PD19600,1600;";
  {
    TiledPlot plot(Path(), 500, 70);
    plot.TileLayout(20400, 1600);
    ASSERT_EQ(plot.Layout().pagesDown, 2);
    ASSERT_EQ(plot.Layout().pagesAcross, 2);
    plot.SetPageRange(0, 0);  // top row: marks on its lower edge
    plot.BeginPage();
    plot.EndPage();
  }
  EXPECT_EQ(ReadAll(Path()), std::string(kStart) + "SP1;LT2,2,1;" + mark1 + mark2 + kEnd);
  std::remove(Path().ToUtf8().c_str());
  {
    TiledPlot plot(Path(), 500, 70);
    plot.TileLayout(20400, 1600);
    plot.SetPageRange(2, 2);  // bottom row: the same marks on its upper edge
    plot.BeginPage();
    plot.EndPage();
  }
  // Here the lower half of each mark is visible: its box's foot, the diagonals up to the seam, the middle line on it.
  const std::string lowerMark1 =
      "PU9200,400;PD10400,400,10400,0;PU9200,0;PD9200,400;PU9200,400;PD9800,0;PU10400,400;PD9800,0;PU9200,0;"
      "PD10400,0;";
  const std::string lowerMark2 =
      "PU18400,400;PD19600,400,19600,0;PU18400,0;PD18400,400;PU18400,400;PD19000,0;PU19600,400;PD19000,0;"
      "PU18400,0;PD19600,0;";
  EXPECT_EQ(ReadAll(Path()), std::string(kStart) + "SP1;LT2,2,1;" + lowerMark1 + lowerMark2 + kEnd);
}

TEST_F(CadPlot, MarksLeaveThePenAsItWas) {
  TiledPlot plot(Path(), 500, 70);
  plot.TileLayout(20400, 1600);
  plot.SetPageRange(0, 0);
  plot.BeginPage();
  plot.DrawPolyline(Polyline({{100, 2000}, {200, 2000}}));
  plot.EndPage();
  const std::string written = ReadAll(Path());
  // Pen 1 with the solid line comes back before the drawing.
  EXPECT_NE(written.find("PD19600,1600;SP1;LT;PU100,800;PD200,800;"), std::string::npos) << written;
}

TEST_F(CadPlot, MissingPlotFileIsReportedAndNothingIsWritten) {
  struct Case {
    CString path;
    double width, height;
  };
  const Case cases[] = {
      {u"", 120, 70},
      {u"   ", 120, 70},
      {Path(), 0.4, 70},
      {Path(), 120, 0},
      {m_folder / u"missing/out.plt", 120, 70},
  };
  for (const Case& c : cases) {
    CPlot plot(c.path, c.width, c.height);
    EXPECT_FALSE(plot.FileCreated()) << c.path.ToUtf8() << " " << c.width << " x " << c.height;
    EXPECT_NO_THROW({
      plot.SetPageRange(0, 0);
      plot.BeginPage();
      plot.SetDrawPen(1, 0, 0.35, 3.0);
      plot.DrawPolyline(Polyline({{0, 0}, {100, 100}}));
      plot.EndPage();
    });
  }
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path().ToUtf8()));
}

TEST_F(CadPlot, PageRangeOutsideTheLayoutIsRejected) {
  CPlot plot(Path(), 120, 70);
  EXPECT_THROW(plot.SetPageRange(0, 2), CInvalidArgException);
  EXPECT_THROW(plot.SetPageRange(1, 0), CInvalidArgException);
  EXPECT_THROW(plot.SetPageRange(-1, 0), CInvalidArgException);
}

}  // namespace
}  // namespace kuv
