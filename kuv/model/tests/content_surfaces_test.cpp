#include <gtest/gtest.h>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/model/tools/grid_line.h"
#include "platform/gfx/raster_dc.h"

namespace kuv {
namespace {

using test::Pt;

constexpr COLORREF kWhite = RGB(255, 255, 255);

tagGROUP_INDEX ClosedRun(INT first, INT last) {
  tagGROUP_INDEX g;
  g.first = OrdinalToSlot(first);
  g.last = OrdinalToSlot(last);
  g.flags = 1;
  return g;
}

// A square form of side `side` from (5, 5) in colour `colour`.
void MakeSquareForm(tagSequinForm& form, double side, COLORREF colour) {
  form.m_Points.RemoveAll();
  form.m_Groups.RemoveAll();
  for (const tagsu_dPOINT& p : {Pt(5, 5), Pt(5 + side, 5), Pt(5 + side, 5 + side), Pt(5, 5 + side)}) {
    form.m_Points.AddTail(p);
  }
  form.m_Groups.AddTail(ClosedRun(0, 3));
  form.m_nColor = INT(colour);
  form.m_nColor2 = INT(colour);
}

// A state with its members, a 40 x 30 view drawing into a raster DC, and sequin form 0 a 10-unit square.
class Surfaces : public ::testing::Test {
 protected:
  Surfaces() : output(40, 30) {
    state.m_rcDesign = RECT{0, 0, 35000, 35000};
    tagDocEditState::CreateMembers(&state);
    state.m_rcClient = RECT{0, 0, 40, 30};
    state.m_pCurDC = &output;
    state.m_clrBackground = kWhite;
    MakeSquareForm(g_SequinForms[0], 10, RGB(0, 0, 200));
  }
  ~Surfaces() override {
    g_SequinForms[0].m_Points.RemoveAll();
    g_SequinForms[0].m_Groups.RemoveAll();
    tagDocEditState::ReleaseMembers(&state);
  }
  CDesignContent& canvas() { return *state.m_pCanvas; }

  plat::RasterDC output;
  tagDocEditState state;
};

TEST_F(Surfaces, SizingMakesTheViewSurfacesAndTheObjectSurfaceBecomesTheCurrentDC) {
  canvas().SizeSurfaces(&state, true);
  for (const int index : {0, 1, 2, 3, 6, 7, 8, 9, 10}) {
    EXPECT_EQ(canvas().m_aSurfaces[index].Width, 40) << index;
    EXPECT_EQ(canvas().m_aSurfaces[index].Height, 30) << index;
    EXPECT_EQ(canvas().m_aSurfaces[index].BackColor, kWhite) << index;
  }
  for (const int index : {4, 5, 11, 12}) EXPECT_EQ(canvas().m_aSurfaces[index].Dc.GetSafeHdc(), nullptr) << index;
  EXPECT_EQ(state.m_pCurDC, &canvas().m_aSurfaces[6].Dc);
  EXPECT_EQ(canvas().m_bSequinImagesReady, 1);
  EXPECT_EQ(canvas().m_bBeadImagesReady, 1);

  // A second sizing (the current DC now one of the surfaces) sizes everything anew.
  state.m_rcClient = RECT{0, 0, 20, 10};
  canvas().SizeSurfaces(&state, true);
  EXPECT_EQ(canvas().m_aSurfaces[6].Width, 20);
  EXPECT_NE(canvas().m_aSurfaces[6].Dc.GetSafeHdc(), nullptr);
  EXPECT_EQ(state.m_pCurDC, &canvas().m_aSurfaces[6].Dc);
}

TEST_F(Surfaces, TheSymbolScaleIsTheZoomHeldBetweenOneAndThirtyTwo) {
  struct Case {
    double zoom;
    INT side;
  };
  for (const Case c : {Case{0.25, 10}, Case{4.0, 40}, Case{50.0, 320}}) {
    state.m_pCurDC = &output;
    state.m_dZoom = c.zoom;
    canvas().SizeSurfaces(&state, true);
    for (int set = 1; set < CDesignContent::kSymbolStyles; ++set) {
      EXPECT_EQ(canvas().m_aSequinImages[set][0].Width, c.side) << "zoom " << c.zoom << " set " << set;
      EXPECT_EQ(canvas().m_aSequinImages[set][0].Height, c.side) << "zoom " << c.zoom << " set " << set;
    }
    EXPECT_EQ(canvas().m_aSequinImages[0][0].Width, 10);  // the plain image keeps design units
  }
}

TEST_F(Surfaces, AFormInTheBackgroundColourIsDrawnOneValueOff) {
  MakeSquareForm(g_SequinForms[0], 10, kWhite);
  canvas().SizeSurfaces(&state, true);
  const tagMemSurface& filled = canvas().m_aSequinImages[1][0];
  EXPECT_EQ(filled.Dc.GetPixel(5, 5), COLORREF(0xFFFFFE));
  const tagMemSurface& framed = canvas().m_aSequinImages[3][0];
  EXPECT_EQ(framed.Dc.GetPixel(0, 5), COLORREF(0xFFFFFE));
  EXPECT_EQ(framed.Dc.GetPixel(5, 5), kWhite);  // only the frame
}

TEST_F(Surfaces, ReadingADesignMakesTheNextSizingRefreshTheDocumentDefaults) {
  state.m_pParmTable->m_nFormValue = 9;
  canvas().SizeSurfaces(&state, true);
  EXPECT_EQ(state.m_pDocDefaults->m_SequinForms.m_nFormValue, 0);  // recording was on: nothing copied

  canvas().m_bRecordUndo = 0;
  state.m_pCurDC = &output;
  canvas().SizeSurfaces(&state, true);
  EXPECT_EQ(state.m_pDocDefaults->m_SequinForms.m_nFormValue, 9);
  EXPECT_EQ(canvas().m_bRecordUndo, 1);
}

TEST_F(Surfaces, TheGridTakesItsColourFromTheBackground) {
  state.m_clrBackground = RGB(0, 0, 0);
  canvas().SizeSurfaces(&state, true);
  CGridLine expected;
  SetGridColorFromBackground(RGB(0, 0, 0), expected);
  EXPECT_EQ(state.m_pGridLine->m_clrLine, expected.m_clrLine);
}

TEST_F(Surfaces, TheDrawingStateGetsTheDisplaySettingsAndItsOwnImages) {
  tagDocEditState drawing;
  drawing.m_rcDesign = RECT{0, 0, 35000, 35000};
  tagDocEditState::CreateMembers(&drawing);
  drawing.m_pCurDC = &output;
  drawing.m_pCanvas->m_pDrawDoc = &state;  // the two states name each other
  canvas().m_pDrawDoc = &drawing;
  state.m_clrSymbolHatch = RGB(1, 2, 3);

  canvas().SizeSurfaces(&state, true);
  EXPECT_EQ(drawing.m_clrBackground, kWhite);
  EXPECT_EQ(drawing.m_clrSymbolHatch, RGB(1, 2, 3));
  EXPECT_EQ(drawing.m_pCanvas->m_bSequinImagesReady, 1);
  EXPECT_EQ(drawing.m_pCanvas->m_aSequinImages[1][0].Width, 10);
  tagDocEditState::ReleaseMembers(&drawing);
}

TEST_F(Surfaces, AStateThatIsItsOwnDrawingStateRendersItsImagesOnce) {
  canvas().m_pDrawDoc = &state;
  canvas().SizeSurfaces(&state, true);
  EXPECT_EQ(canvas().m_bSequinImagesReady, 1);
  EXPECT_EQ(canvas().m_aSequinImages[1][0].Width, 10);
}

TEST(ContentRelease, AContentNeverSizedReleasesWithoutDCsAndASizedOneLeavesNone) {
  CDesignContent unsized;
  unsized.Shutdown();
  for (const tagMemSurface& surface : unsized.m_aSurfaces) EXPECT_EQ(surface.Dc.GetSafeHdc(), nullptr);

  plat::RasterDC output(8, 8);
  tagDocEditState state;
  CDesignContent sized;
  state.m_pCanvas = &sized;
  state.m_pCurDC = &output;
  state.m_rcClient = RECT{0, 0, 8, 8};
  sized.SizeSurfaces(&state, true);
  ASSERT_NE(sized.m_aSurfaces[3].Dc.GetSafeHdc(), nullptr);
  sized.Shutdown();
  for (const tagMemSurface& surface : sized.m_aSurfaces) EXPECT_EQ(surface.Dc.GetSafeHdc(), nullptr);
  for (const auto& set : sized.m_aSequinImages) {
    for (const tagMemSurface& image : set) EXPECT_EQ(image.Dc.GetSafeHdc(), nullptr);
  }
}

}  // namespace
}  // namespace kuv
