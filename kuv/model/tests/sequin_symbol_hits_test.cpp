// Picking sequin stitches by the pixels of their symbol pictures, and the boxes a sequin stitch covers.
#include "kuv/model/sequin_symbol_hits.h"

#include <gtest/gtest.h>

#include "kuv/model/content.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/tests/line_test_util.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

constexpr COLORREF kBack = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(200, 0, 0);
constexpr double kX = 100;
constexpr double kY = 50;

// The symbol pictures live in a content's first sequin set; each is 4 x 3 pixels with its anchor at pixel (1, 1).
struct SymbolPictures {
  SymbolPictures() {
    state.m_pCurDC = &screen;
    state.m_clrBackground = kBack;
    state.m_ptCursor.x = kX;
    state.m_ptCursor.y = kY;
  }
  tagScratchImage* Surfaces() { return canvas.m_aSequinImages[0]; }
  // Makes picture i, inked over its whole area when `inked`.
  void Make(INT i, bool inked) {
    tagScratchImage& s = Surfaces()[i];
    ClearScratchForView(s, state, 4, 3);
    s.AnchorX = 1;
    s.AnchorY = 1;
    if (inked) s.Dc.FillSolidRect(0, 0, 4, 3, kInk);
  }
  void MakeAll(bool inked) {
    for (INT i = 0; i < kSequinSymbolCount; ++i) Make(i, inked);
  }

  plat::RecordingDC screen;
  tagDocEditState state;
  CDesignContent canvas;
};

tagSTITCH_PT Sequin(WORD word, double x = kX, double y = kY) {
  tagSTITCH_PT s = StitchPointAt(x, y);
  SetStitchKindCode(&s, 11);
  s.formMask = word;
  return s;
}

TEST(SequinHits, TheSymbolWordChoosesWhichPicturesAreTested) {
  struct Case {
    const char* name;
    WORD word;
    std::vector<INT> inked;  // all others are blank
    BYTE symbolHit;
    BYTE stitchHit;
  };
  const Case cases[] = {
      {"word 8 tests picture 3 only: blank there", 8, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 0, 0},
      {"word 8 tests picture 3 only: inked there", 8, {3}, 1, 1},
      {"word 3 finds picture 0", 3, {0}, 1, 1},
      {"word 3 goes on to picture 1", 3, {1}, 1, 1},
      {"word 3 with both blank", 3, {2, 3}, 0, 0},
      {"word 4097 tests picture 11 only", 4097, {0, 12}, 0, 0},
      {"word 4097 inked at picture 11", 4097, {11}, 1, 1},
      {"word 4104 selects picture 14", 4104, {14}, 1, 1},
      {"a word of high bits tests picture 14", 0x4000, {14}, 1, 1},
      {"word 0 tests nothing", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SymbolPictures p;
    p.MakeAll(false);
    for (INT i : c.inked) p.Make(i, true);
    const tagSTITCH_PT stitch = Sequin(c.word);
    EXPECT_EQ(HitSequinSymbol(p.Surfaces(), p.state, stitch), c.symbolHit);
    EXPECT_EQ(HitSequinStitch(p.state, p.Surfaces(), stitch), c.stitchHit);
  }
}

TEST(SequinHits, OnlyPixelsInsideThePictureAndOffTheBackgroundCount) {
  struct Case {
    const char* name;
    double dx;
    double dy;
    BYTE hit;
  };
  const Case cases[] = {
      {"the anchor pixel", 0, 0, 1},
      {"the last column", 2.99, 0, 1},
      {"one pixel right of the last column", 3, 0, 0},
      {"left of the first column", -1.01, 0, 0},
      {"the first column", -1, -1, 1},
      {"below the last row", 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SymbolPictures p;
    p.Make(2, true);
    p.state.m_ptCursor.x = kX + c.dx;
    p.state.m_ptCursor.y = kY + c.dy;
    EXPECT_EQ(HitSequinSymbol(p.Surfaces(), p.state, Sequin(4)), c.hit);
    EXPECT_EQ(HitSequinStitch(p.state, p.Surfaces(), Sequin(4)), c.hit);
  }

  SymbolPictures p;
  p.Make(2, true);
  p.Surfaces()[2].Dc.SetPixel(1, 1, kBack);
  EXPECT_EQ(HitSequinSymbol(p.Surfaces(), p.state, Sequin(4)), 0) << "a background pixel";
  SymbolPictures absent;
  EXPECT_EQ(HitSequinSymbol(absent.Surfaces(), absent.state, Sequin(4)), 0) << "a picture without a DC";
}

TEST(SequinHits, AStitchThatDropsNoSequinIsNeverHitAndItsBoxIsItsPoint) {
  SymbolPictures p;
  p.MakeAll(true);
  tagSTITCH_PT plain = StitchPointAt(kX, kY);
  plain.formMask = 3;
  EXPECT_EQ(HitSequinStitch(p.state, p.Surfaces(), plain), 0);
  tagsu_dBOX box;
  GetSequinBox(box, p.canvas, plain);
  EXPECT_EQ(box.min.x, kX);
  EXPECT_EQ(box.max.x, kX);
  EXPECT_EQ(box.min.y, kY);
  EXPECT_EQ(box.max.y, kY);
}

TEST(SequinHits, TheSequinBoxHoldsEveryPictureTheWordSelects) {
  SymbolPictures p;
  p.MakeAll(false);
  ClearScratchForView(p.Surfaces()[1], p.state, 10, 2);
  p.Surfaces()[1].AnchorX = 5;
  p.Surfaces()[1].AnchorY = 0;
  tagsu_dBOX box;
  GetSequinBox(box, p.canvas, Sequin(3));
  EXPECT_EQ(box.min.x, kX - 5);
  EXPECT_EQ(box.max.x, kX + 5);
  EXPECT_EQ(box.min.y, kY - 1);
  EXPECT_EQ(box.max.y, kY + 2);

  GetSequinBox(box, p.canvas, Sequin(4097));  // picture 11 only, though bit 0 is set
  EXPECT_EQ(box.min.x, kX - 1);
  EXPECT_EQ(box.max.x, kX + 3);
}

TEST(SequinHits, TheRepaintBoxSpansTheNeighboursInSewingOrderAndTheSymbol) {
  test::LineDesign d;
  plat::RecordingDC screen;
  d.state.m_pCurDC = &screen;
  ClearScratchForView(d.canvas.m_aSequinImages[0][2], d.state, 4, 3);
  d.canvas.m_aSequinImages[0][2].AnchorX = 1;
  d.canvas.m_aSequinImages[0][2].AnchorY = 1;
  d.Add(1, {{10, 40}, {20, 60}});
  test::LineObject* object = d.Add(2, {{300, 100}, {305, 102}, {330, 90}});
  POSITION middle = object->stitches.FindIndex(1);
  object->stitches.GetAt(middle) = Sequin(4, 305, 102);

  tagsu_dBOX out;
  const tagsu_dBOX box = GetStitchRepaintBox(d.canvas, out, middle, *object);
  EXPECT_EQ(box.min.x, 300);
  EXPECT_EQ(box.min.y, 90);
  EXPECT_EQ(box.max.x, 330);
  EXPECT_EQ(box.max.y, 104);  // the symbol reaches two rows below the stitch
  EXPECT_EQ(out.max.y, box.max.y);

  // The first stitch of the design has no stitch before it: (0, 0) stands in.
  d.Add(3, {});
  test::LineObject* first = static_cast<test::LineObject*>(d.canvas.m_pHead->pObject);
  GetStitchRepaintBox(d.canvas, out, first->stitches.GetHeadPosition(), *first);
  EXPECT_EQ(out.min.x, 0);
  EXPECT_EQ(out.min.y, 0);
  EXPECT_EQ(out.max.x, 20);
  EXPECT_EQ(out.max.y, 60);
}

}  // namespace
}  // namespace kuv
