#include "kuv/model/drawing/scratch_image.h"

#include <gtest/gtest.h>

#include <memory>

#include "kuv/model/drawing/tests/drawing_test_util.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/sequin.h"

namespace kuv {
namespace {

using test::Pt;

tagGROUP_INDEX Group(INT first, INT last, BYTE closed, BYTE kind) {
  tagGROUP_INDEX g;
  g.first = OrdinalToSlot(first);
  g.last = OrdinalToSlot(last);
  g.flags = WORD(closed | (kind << 8));
  return g;
}

// A 20 x 20 square form from (10, 10), coloured `first` and `second`; with `anchor` a small square sub-path of kind 1
// around (14, 14).
void MakeForm(tagSequinForm& form, COLORREF first, COLORREF second, bool anchor) {
  form.m_Points.RemoveAll();
  form.m_Groups.RemoveAll();
  for (const tagsu_dPOINT& p : {Pt(10, 10), Pt(30, 10), Pt(30, 30), Pt(10, 30)}) form.m_Points.AddTail(p);
  form.m_Groups.AddTail(Group(0, 3, 1, 0));
  if (anchor) {
    for (const tagsu_dPOINT& p : {Pt(12, 12), Pt(16, 12), Pt(16, 16), Pt(12, 16)}) form.m_Points.AddTail(p);
    form.m_Groups.AddTail(Group(4, 7, 1, 1));
  }
  form.m_nColor = INT(first);
  form.m_nColor2 = INT(second);
}

class ScratchImages : public ::testing::Test {
 protected:
  ~ScratchImages() override { MakeForm(g_SequinForms[kForm], 0, 0, false); }
  static constexpr INT kForm = 14;
  test::RecordingView view;
  tagScratchImage image;
};

TEST_F(ScratchImages, ClearingTwiceLeavesOneBitmapOfTheSecondSizeFilledWithTheBackground) {
  view.state.m_clrBackground = RGB(7, 8, 9);
  ClearScratchForView(image, view.state, 10, 5);
  ClearScratchForView(image, view.state, 7, 3);
  EXPECT_EQ(image.Width, 7);
  EXPECT_EQ(image.Height, 3);
  BITMAP bm{};
  ASSERT_TRUE(image.Bitmap.GetBitmap(&bm));
  EXPECT_EQ(bm.bmWidth, 7);
  EXPECT_EQ(bm.bmHeight, 3);
  EXPECT_EQ(image.Dc.GetCurrentBitmap(), &image.Bitmap);
  EXPECT_EQ(image.Dc.GetPixel(6, 2), RGB(7, 8, 9));
  EXPECT_EQ(image.BackColor, RGB(7, 8, 9));

  view.state.m_pCurDC = nullptr;  // without a DC the picture stays
  ClearScratchForView(image, view.state, 4, 4);
  EXPECT_EQ(image.Width, 7);
}

TEST_F(ScratchImages, AFormEqualToTheBackgroundIsMovedOffItByOne) {
  struct Case {
    COLORREF background;
    COLORREF form;
    COLORREF drawn;
  };
  const Case cases[] = {{RGB(255, 255, 255), RGB(255, 255, 255), RGB(254, 255, 255)},
                        {RGB(0, 0, 0), RGB(0, 0, 0), RGB(1, 0, 0)},
                        {RGB(255, 255, 255), RGB(0, 0, 200), RGB(0, 0, 200)}};
  for (const Case& c : cases) {
    view.state.m_clrBackground = c.background;
    MakeForm(g_SequinForms[kForm], c.form, RGB(9, 9, 9), false);
    RenderSequinFormPicture(image, view.state, kForm);
    EXPECT_EQ(image.Width, 20);
    EXPECT_EQ(image.Dc.GetPixel(10, 10), c.drawn);
    EXPECT_EQ(image.BackColor, c.background);
  }
  view.state.m_bSequinBackColor = 1;  // the second colour
  RenderSequinFormPicture(image, view.state, kForm);
  EXPECT_EQ(image.Dc.GetPixel(10, 10), RGB(9, 9, 9));
}

TEST_F(ScratchImages, TheAnchorIsTheBoxCentreOrTheCentreOfTheAnchorSubPath) {
  MakeForm(g_SequinForms[kForm], RGB(1, 2, 3), 0, false);
  RenderSequinFormPicture(image, view.state, kForm);
  EXPECT_EQ(image.AnchorX, 10);
  EXPECT_EQ(image.AnchorY, 10);
  MakeForm(g_SequinForms[kForm], RGB(1, 2, 3), 0, true);
  RenderSequinFormPicture(image, view.state, kForm);
  EXPECT_EQ(image.AnchorX, 4);
  EXPECT_EQ(image.AnchorY, 4);

  RenderSequinFormPicture(image, view.state, 15);  // no such form: nothing changes
  EXPECT_EQ(image.AnchorX, 4);
}

TEST_F(ScratchImages, FormTablePicturesComeFromThisOrThePartnersDefaultTable) {
  auto own = std::make_unique<tagStitchParmDefaultTable>();
  auto partnerTable = std::make_unique<tagStitchParmDefaultTable>();
  MakeForm(own->m_SequinForms.m_MoreForms[7], RGB(50, 0, 0), RGB(60, 0, 0), false);
  MakeForm(partnerTable->m_SequinForms.m_MoreForms[7], RGB(70, 0, 0), 0, false);
  view.state.m_pDocDefaults = std::move(own);
  view.state.m_bSequinBackColor = 1;  // the form table always takes the first colour
  RenderFormTablePicture(image, view.state, 7);
  EXPECT_EQ(image.Dc.GetPixel(10, 10), RGB(50, 0, 0));

  tagDocEditState partner;
  partner.m_pDocDefaults = std::move(partnerTable);
  view.state.m_pAlternateState = &partner;
  view.state.m_bFormsFromPartner = 1;
  RenderFormTablePicture(image, view.state, 7);
  EXPECT_EQ(image.Dc.GetPixel(10, 10), RGB(70, 0, 0));
}

TEST_F(ScratchImages, AStoredPictureIsCopiedWithoutItsTransparentColour) {
  CBitmap stored;
  const DWORD pixels[6] = {0x000000FF, 0x00FFFFFF, 0x0000FF00, 0x00FFFFFF, 0x00FFFFFF, 0x00FF0000};
  ASSERT_TRUE(stored.CreateBitmap(3, 2, 1, 32, pixels));
  view.state.m_clrBackground = RGB(5, 5, 5);
  view.state.m_MarkerBitmaps[1] = tagMarkerBitmap{&stored, RGB(255, 255, 255)};
  CopyStateImageToScratch(image, view.state, 0);  // the first does not exist
  EXPECT_EQ(image.Width, 0);
  CopyStateImageToScratch(image, view.state, 1);
  ASSERT_EQ(image.Width, 3);
  EXPECT_EQ(image.Dc.GetPixel(0, 0), RGB(0, 0, 255));  // bitmap bits are 0x00RRGGBB
  EXPECT_EQ(image.Dc.GetPixel(1, 0), RGB(5, 5, 5));  // left out: the background stays
  EXPECT_EQ(image.Dc.GetPixel(2, 1), RGB(255, 0, 0));
}

TEST_F(ScratchImages, APreparedScratchTakesTheGivenColourAndRefusesAbsurdSizes) {
  PrepareImageScratch(&view.dc, image, 6, 4, RGB(1, 2, 3));
  EXPECT_EQ(image.Dc.GetPixel(5, 3), RGB(1, 2, 3));
  PrepareImageScratch(&view.dc, image, kMaxScratchSide + 1, 4, RGB(1, 2, 3));
  EXPECT_EQ(image.Width, 6);
}

}  // namespace
}  // namespace kuv
