#include "kuv/model/drawing/sequin_pictures.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/drawing/tests/drawing_test_util.h"
#include "platform/gfx/raster_dc.h"

namespace kuv {
namespace {

constexpr COLORREF kBackground = RGB(250, 250, 250);

// A view whose content has every picture: picture k of each set is k + 1 units wide and 3 high, anchored at its
// top-left corner, with a base picture and a normal and a highlighted overlay.
struct PictureView : test::RecordingView {
  PictureView() {
    state.m_pStitchDC = &dc;
    state.m_pCanvas = &content;
    state.m_clrBackground = kBackground;
    for (int k = 0; k < kMaskedPictureCount; ++k) Fill(content.m_SequinPictures[k], k);
    for (int k = 0; k < kNumberedPictureCount; ++k) Fill(content.m_FormTablePictures[k], k);
  }
  void Fill(tagSequinFormPicture& picture, int k) {
    picture.Width = k + 1;
    picture.Height = 3;
    PrepareImageScratch(&dc, picture.Base, 4, 4, RGB(10, 0, 0));
    PrepareImageScratch(&dc, picture.Overlay, 4, 4, RGB(20, 0, 0));
    PrepareImageScratch(&dc, picture.HighlightedOverlay, 4, 4, RGB(30, 0, 0));
  }
  // The widths of the copies into the stitch DC, in order.
  std::vector<int> CopyWidths() const {
    std::vector<int> widths;
    for (const plat::DrawRecord* r : dc.Find("TransparentBlt")) widths.push_back(r->device[1].x - r->device[0].x);
    return widths;
  }
  CDesignContent content;
};

tagSTITCH_PT Sequin(double x, double y, WORD mask, BYTE mark = 0) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  s.formMask = mask;
  s.mark = mark;
  return s;
}

TEST(SequinPictures, TheFormMaskChoosesThePictures) {
  struct Case {
    WORD mask;
    std::vector<int> widths;  // two copies (base, overlay) per picture
  };
  const Case cases[] = {{0x0005, {1, 1, 3, 3}}, {0x1004, {14, 14}}, {0x1001, {12, 12}}, {0x1005, {1, 1, 3, 3, 13, 13}},
                        {0x0000, {}}};
  for (const Case& c : cases) {
    PictureView view;
    DrawMaskedSequinImages(view.state, Sequin(50, 50, c.mask));
    EXPECT_EQ(view.CopyWidths(), c.widths) << std::hex << c.mask;
  }
  EXPECT_EQ(MaskedPictureBits(0x8001), 0x0001);
}

TEST(SequinPictures, PlacedByTheAnchorWithTheBackgroundTransparent) {
  PictureView view;
  view.state.m_dZoom = 2;
  view.state.m_ptScrollOrigin.x = 10;
  tagSequinFormPicture& picture = view.content.m_SequinPictures[1];
  picture.AnchorX = 1;
  picture.AnchorY = 1.5;
  DrawMaskedSequinImages(view.state, Sequin(30, 20, 0x0002));
  const plat::DrawRecord* copy = view.dc.Last("TransparentBlt");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->device[0].x, 38);  // (30 - 1 - 10) x 2
  EXPECT_EQ(copy->device[0].y, 37);  // (20 - 1.5) x 2
  EXPECT_EQ(copy->device[1].x - copy->device[0].x, 4);
  EXPECT_EQ(copy->device[1].y - copy->device[0].y, 6);
  EXPECT_EQ(COLORREF(copy->values.at(0)), kBackground);
}

TEST(SequinPictures, PicturesTouchingTheViewAreDrawnAndOthersLeftOut) {
  struct Case {
    double x;
    double y;
    int copies;
  };
  // Picture 3 is 4 wide and 3 high; the client is 200 wide.
  const Case cases[] = {{-4, 50, 2}, {-4.6, 50, 0}, {200, 50, 2}, {201, 50, 0}, {50, -3, 2}, {50, -4, 0}, {50, 900, 2}};
  for (const Case& c : cases) {
    PictureView view;
    DrawMaskedSequinImages(view.state, Sequin(c.x, c.y, 0x0008));
    EXPECT_EQ(view.dc.Count("TransparentBlt"), c.copies) << c.x << " " << c.y;
  }
}

TEST(SequinPictures, SelectedSequinsShowTheHighlightedOverlayWhileSequinsAreEdited) {
  struct Case {
    INT subMode;
    BYTE mark;
    bool withHighlighted;
    COLORREF shown;
  };
  // The overlays cover the base: the last layer copied shows.
  const Case cases[] = {{20, 1, true, RGB(30, 0, 0)}, {0, 1, true, RGB(20, 0, 0)}, {20, 0, true, RGB(20, 0, 0)},
                        {20, 1, false, RGB(10, 0, 0)}};
  for (const Case& c : cases) {
    PictureView view;
    plat::RasterDC screen(200, 100, kBackground);
    view.state.m_pStitchDC = &screen;
    view.state.m_nSelectSubMode = c.subMode;
    if (!c.withHighlighted) view.content.m_SequinPictures[0].HighlightedOverlay.Dc.DeleteDC();
    DrawMaskedSequinImages(view.state, Sequin(50, 50, 0x0001, c.mark));
    EXPECT_EQ(screen.GetPixel(50, 51), c.shown) << c.subMode << " " << int(c.mark) << " " << c.withHighlighted;
    EXPECT_EQ(screen.GetPixel(51, 51), kBackground);
  }
}

TEST(SequinPictures, TheNumberedSetShowsOnePictureByNumber) {
  struct Case {
    WORD mask;
    std::vector<int> widths;
  };
  for (const Case& c : {Case{1, {1, 1}}, Case{8, {8, 8}}, Case{9, {}}, Case{0, {}}}) {
    PictureView view;
    DrawNumberedSequinImage(view.state, Sequin(-500, 50, c.mask));  // no visibility test
    EXPECT_EQ(view.CopyWidths(), c.widths) << c.mask;
  }
}

TEST(SequinPictures, ExportedAtAResolutionTheScaleIsDotsPerDesignUnit) {
  PictureView view;
  view.content.m_SequinPictures[9].Width = 10;
  view.content.m_SequinPictures[9].AnchorX = 5;
  PrintMaskedSequinImages(view.state, 254, 1, 100, 40, INT(0x0200u << 16));
  ASSERT_EQ(view.CopyWidths(), (std::vector<int>{10, 10}));
  EXPECT_EQ(view.dc.Last("TransparentBlt")->device[0].x, 95);

  view.dc.ClearRecords();
  PrintMaskedSequinImages(view.state, 127, 0, 100, 40, INT(0x0200u << 16));  // half the scale, no base
  EXPECT_EQ(view.CopyWidths(), (std::vector<int>{5}));

  view.dc.ClearRecords();
  PrintNumberedSequinImage(view.state, 508, 1, 10, 10, INT(3u << 16));
  EXPECT_EQ(view.CopyWidths(), (std::vector<int>{6, 6}));
  view.dc.ClearRecords();
  PrintNumberedSequinImage(view.state, 508, 1, 10, 10, INT(9u << 16));
  EXPECT_TRUE(view.CopyWidths().empty());
}

}  // namespace
}  // namespace kuv
