// Off-screen images of the design: the walk from stitches to threads, the header preview fitted into its size,
// the stitch picture for tracing, and the printed picture.
#include "kuv/model/design_images.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/design_header.h"
#include "kuv/model/design_images_walk.h"
#include "kuv/model/image_placement.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/tests/line_test_util.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/raster_dc.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

using test::LineDesign;

struct Segment {
  double fromX, toX;
  INT colour;
  bool operator==(const Segment&) const = default;
};

struct RecordingSink : IStitchImageSink {
  void Line(const tagSTITCH_PT& from, const tagSTITCH_PT& to, INT, INT colour) override {
    lines.push_back({from.x, to.x, colour});
  }
  void Symbols(const tagSTITCH_PT& stitch, bool) override { symbols.push_back(stitch.x); }
  std::vector<Segment> lines;
  std::vector<double> symbols;
};

// Records at x = 0, 1, 2 ... with the given sub-codes.
StitchPointList Records(std::initializer_list<BYTE> subCodes) {
  StitchPointList list(10);
  double x = 0;
  for (BYTE sub : subCodes) {
    tagSTITCH_PT s = StitchPointAt(x++, 0);
    s.subCode = sub;
    list.AddTail(s);
  }
  return list;
}

std::vector<Segment> Walk(const StitchPointList& list, INT m) {
  RecordingSink sink;
  WalkStitchImage(list, 0, m, StitchImageRule::kPreview, sink);
  return sink.lines;
}

TEST(StitchImageWalk, JumpsBetweenSewnPointsHideTheThreadOnlyUpToTheThreshold) {
  // One record of another sub-code between two sewn points: with m = 1 the thread to it is hidden.
  EXPECT_EQ(Walk(Records({0, 4, 0}), 1), (std::vector<Segment>{{1, 2, 0}}));
  // With the threshold 3 two such records leave the thread.
  EXPECT_EQ(Walk(Records({0, 4, 4, 2}), 3), (std::vector<Segment>{{0, 1, 0}, {1, 3, 0}}));
  // A jump stitch (sub-code 1) restarts the count and always gets its thread.
  EXPECT_EQ(Walk(Records({0, 4, 1}), 1), (std::vector<Segment>{{1, 2, 0}}));
}

TEST(StitchImageWalk, AfterAColourChangeOnlyAJumpStitchIsJoinedToIt) {
  StitchPointList toSewn = Records({0, 0, 0, 1});
  tagSTITCH_PT& change = toSewn.GetAt(toSewn.FindIndex(1));
  change.funcCode = 1;
  change.color = 4;
  RecordingSink sink;
  EXPECT_EQ(WalkStitchImage(toSewn, 0, 1, StitchImageRule::kPreview, sink), 1);
  // The thread to the change takes its colour; 1-2 is not drawn (2 starts the next line); 2-3 goes to a jump.
  EXPECT_EQ(sink.lines, (std::vector<Segment>{{0, 1, 3}, {2, 3, 3}}));

  StitchPointList toJump = Records({0, 0, 1});
  toJump.GetAt(toJump.FindIndex(1)).funcCode = 1;
  EXPECT_EQ(Walk(toJump, 1), (std::vector<Segment>{{0, 1, -1}, {1, 2, -1}}));
}

TEST(StitchImageWalk, RecordsBeforeTheFirstSewnPointOnlyShowSymbolsAndColours) {
  StitchPointList list = Records({1, 0, 0, 0});
  list.GetAt(list.FindIndex(0)).kind = 3;  // a sequin
  tagSTITCH_PT& change = list.GetAt(list.FindIndex(1));
  change.funcCode = 1;
  change.color = 3;
  RecordingSink sink;
  EXPECT_EQ(WalkStitchImage(list, 0, 1, StitchImageRule::kPreview, sink), 1);
  EXPECT_EQ(sink.symbols, (std::vector<double>{0}));
  EXPECT_EQ(sink.lines, (std::vector<Segment>{{2, 3, 2}}));
}

// Vertical strokes every 2 units across w x h design units from (0, 0): no pixel column of the picture is empty.
void AddZigzag(LineDesign& d, double w, double h) {
  test::Points points;
  for (double x = 0; x <= w; x += 2) {
    const bool down = points.size() % 4 == 0;
    points.emplace_back(x, down ? 0 : h);
    points.emplace_back(x, down ? h : 0);
  }
  d.Add(1, points, nullptr, 0, false);
}

// A rectangle of stitches w x h design units from (0, 0).
void AddFrame(LineDesign& d, double w, double h) {
  d.Add(1, {{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}}, nullptr, 0, false);
}

struct Bmp16 {
  explicit Bmp16(const tagDesignFileHeader& header)
      : bytes(header.pPreview.get(), header.pPreview.get() + header.nPreviewBytes) {
    file = plat::ReadFileHeader(bytes);
    info = plat::ReadInfoHeader(std::span<const BYTE>(bytes).subspan(kBitmapFileHeaderSize));
  }
  int Stride() const { return ((info.biWidth * 2) + 3) / 4 * 4; }
  // The 5-5-5 value at (x, y), y counted from the top.
  WORD At(int x, int y) const {
    const std::size_t row = std::size_t(info.biHeight - 1 - y) * std::size_t(Stride());
    const std::size_t at = 54 + row + std::size_t(2 * x);
    return WORD(bytes[at] | (bytes[at + 1] << 8));
  }
  bool RowIsWhite(int y) const {
    for (int x = 0; x < info.biWidth; ++x) {
      if (At(x, y) != 0x7FFF) return false;
    }
    return true;
  }

  std::vector<BYTE> bytes;
  BITMAPFILEHEADER file;
  BITMAPINFOHEADER info;
};

TEST(DesignPreview, AWideDesignIsFittedAcrossAndCentredVerticallyOnWhite) {
  LineDesign d;
  AddZigzag(d, 2000, 1000);
  tagDesignFileHeader header;
  RenderDesignPreview(d.state, d.canvas, header);
  Bmp16 bmp(header);
  EXPECT_EQ(bmp.file.bfType, kBitmapFileType);
  EXPECT_EQ(bmp.file.bfOffBits, 54u);
  EXPECT_EQ(bmp.info.biWidth, 210);
  EXPECT_EQ(bmp.info.biHeight, 165);
  EXPECT_EQ(bmp.info.biBitCount, 16);
  // 1182 x 591 pixels at 150 dpi become 210 x 105, from row 30.
  EXPECT_TRUE(bmp.RowIsWhite(29));
  EXPECT_FALSE(bmp.RowIsWhite(30));
  EXPECT_FALSE(bmp.RowIsWhite(134));
  EXPECT_TRUE(bmp.RowIsWhite(135));
  EXPECT_DOUBLE_EQ(header.dWidth, 200.0);
  EXPECT_DOUBLE_EQ(header.dHeight, 100.0);
  EXPECT_EQ(header.nStitches, 2002);
  EXPECT_EQ(header.nColorChanges, 0);
}

TEST(DesignPreview, RowsOfAnOddWidthArePaddedAndCounted) {
  LineDesign d;
  AddFrame(d, 500, 500);
  tagDesignFileHeader header;
  header.dWidth = 211;
  header.dHeight = 7;
  RenderDesignPreview(d.state, d.canvas, header);
  EXPECT_EQ(header.nPreviewBytes, 54 + 424 * 7);
  Bmp16 bmp(header);
  EXPECT_EQ(bmp.file.bfSize, DWORD(header.nPreviewBytes));
}

TEST(DesignPreview, AnEmptyDesignGivesAWhitePictureAndZeroFigures) {
  LineDesign d;
  tagDesignFileHeader header;
  RenderDesignPreview(d.state, d.canvas, header);
  Bmp16 bmp(header);
  for (int y = 0; y < 165; y += 20) EXPECT_TRUE(bmp.RowIsWhite(y));
  EXPECT_EQ(header.dWidth, 0.0);
  EXPECT_EQ(header.dHeight, 0.0);
  EXPECT_EQ(header.nStitches, 0);
}

TEST(StitchTraceImage, StitchNumbersBeyondSixteenBitsAreKept) {
  LineDesign d;
  StitchPointList stitches(10);
  constexpr int kCount = 70000;
  for (int i = 0; i < kCount; ++i) stitches.AddTail(StitchPointAt(i % 2 == 0 ? 0 : 100, 0));
  stitches.AddTail(StitchPointAt(200, 0));
  tagStitchTraceImage image;
  tagsu_dPOINT min{}, max{};
  max.x = 200;
  RenderStitchTraceImage(d.state, image, d.canvas, stitches, min, max);
  const int width = int(image.dWidth);
  ASSERT_EQ(width, 95);  // floor(200 x 120 / 254) + 1
  ASSERT_EQ(image.dHeight, 1.0);
  EXPECT_EQ(image.StitchNumbers[94], std::uint32_t(kCount + 1));
  EXPECT_EQ(image.StitchNumbers[47], std::uint32_t(kCount));
  EXPECT_EQ(image.nBytes, 288);  // one row of 3 x 95 bytes padded to 4
  EXPECT_EQ(image.Pixels[3 * 94], 255);  // line ends are white
}

TEST(DesignBmpFile, TheFileHoldsA24BitPictureFourUnitsLargerThanTheDesign) {
  LineDesign d;
  AddFrame(d, 508, 254);
  CMemFile file;
  WriteDesignBmp(d.canvas, file, d.state);
  const ULONGLONG length = file.GetLength();
  std::vector<BYTE> bytes(length);
  file.SeekToBegin();
  file.Read(bytes.data(), UINT(length));
  const BITMAPFILEHEADER head = plat::ReadFileHeader(bytes);
  const BITMAPINFOHEADER info = plat::ReadInfoHeader(std::span<const BYTE>(bytes).subspan(kBitmapFileHeaderSize));
  EXPECT_EQ(info.biWidth, 302);  // floor(512 x 150 / 254)
  EXPECT_EQ(info.biHeight, 152);
  EXPECT_EQ(info.biBitCount, 24);
  EXPECT_EQ(info.biXPelsPerMeter, kPelsPerMeter150);
  EXPECT_EQ(info.biSizeImage, DWORD(908 * 152));
  EXPECT_EQ(head.bfSize, DWORD(54 + 908 * 152));
  EXPECT_EQ(length, ULONGLONG(head.bfSize));
}

TEST(SaveImage, APictureNeedsTwoStitchesAndTwoPixelsEachWay) {
  LineDesign d;
  tagDesignFileHeader header;
  d.Add(1, {{0, 0}}, nullptr, 0, false);
  EXPECT_EQ(RenderDesignImage(header, d.state, d.canvas, RGB(0, 0, 255)), 0);
  d.Add(2, {{1, 0}}, nullptr, 0, false);
  EXPECT_EQ(RenderDesignImage(header, d.state, d.canvas, RGB(0, 0, 255)), 0);  // 1 x 1 pixels
  AddFrame(d, 254, 254);
  ASSERT_EQ(RenderDesignImage(header, d.state, d.canvas, RGB(0, 0, 255)), 1);
  const plat::Dib dib = plat::Dib::FromBmpBytes(
      std::span<const BYTE>(header.pPreview.get(), std::size_t(header.nPreviewBytes)));
  EXPECT_EQ(dib.Width(), 121);  // floor(254 x 120 / 254) + 1
  EXPECT_EQ(dib.BitCount(), 24);
  EXPECT_EQ(dib.XPelsPerMeter(), 0);
  const BYTE* middle = dib.BottomUpRow(60) + 3 * 60;
  EXPECT_EQ(middle[0], 255);  // blue background, stored B, G, R
  EXPECT_EQ(middle[2], 0);
  EXPECT_DOUBLE_EQ(header.dWidth, 25.4);
  EXPECT_EQ(header.nStitches, 7);
}

TEST(PrintedPicture, TheDesignIsPlacedByTheSettings) {
  LineDesign d;
  AddFrame(d, 508, 254);  // 301 x 151 pixels
  plat::RasterDC page(400, 400, RGB(255, 255, 255));
  tagImagePlacement settings;
  settings.nMode = 1;
  settings.nAlignX = settings.nAlignY = 0;
  settings.nResolutionX = settings.nResolutionY = 150;
  ASSERT_TRUE(PrintDesignStitches(d.state, &settings, d.canvas, page, 10, 10, 350, 350));
  EXPECT_EQ(page.GetPixel(10, 10), RGB(0, 0, 0));
  EXPECT_EQ(page.GetPixel(9, 10), RGB(255, 255, 255));
  EXPECT_EQ(page.GetPixel(50, 50), RGB(255, 255, 255));
  ASSERT_TRUE(PrintDesignColourRuns(d.canvas, page, d.state, 10, 10, 350, 350, &settings));
  EXPECT_EQ(page.GetPixel(10, 10), RGB(0, 0, 0));
  d.state.m_nRealisticStyle = 1;
  EXPECT_TRUE(PrintDesignObjectRuns(d.canvas, page, d.state, 10, 10, 350, 350, &settings));
  EXPECT_EQ(d.state.m_nRealisticStyle, 1);  // the pixel thread style is only borrowed
  EXPECT_FLOAT_EQ(settings.fEffectiveScale, 1.0f);
}

}  // namespace
}  // namespace kuv
