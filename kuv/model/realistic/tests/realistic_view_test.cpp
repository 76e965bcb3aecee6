#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/realistic/gradient_stitches.h"
#include "kuv/model/realistic/realistic_stitch.h"
#include "kuv/model/realistic/thread_shades.h"
#include "kuv/model/realistic/true_view.h"
#include "kuv/model/realistic/true_view_colors.h"
#include "platform/gfx/raster_dc.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

void AddColour(tagDocEditState& state, BYTE number, COLORREF colour) {
  if (!state.m_pColorSelPals) state.m_pColorSelPals = std::make_unique<ColorSelPalList>();
  tagCOLOR_SELPAL entry;
  entry.m_nIndex = number + 1;
  entry.m_byRed = GetRValue(colour);
  entry.m_byGreen = GetGValue(colour);
  entry.m_byBlue = GetBValue(colour);
  entry.m_byPosition = number;
  state.m_pColorSelPals->AddTail(entry);
}

// An editing state drawing stitches into a recording DC over a 200 x 100 view, with its tile cache and colour list.
struct RealisticView {
  RealisticView() {
    state.m_pStitchDC = &dc;
    state.m_pCurDC = &dc;
    state.m_rcClient = RECT{0, 0, 200, 100};
    state.m_pTrueView = &tiles;
    state.m_pTrueViewColors = &colours;
    state.m_dZoom = 0.6;
    UpdateTileZoomClass(&dc, tiles, state);
  }
  RealisticView(const RealisticView&) = delete;
  RealisticView& operator=(const RealisticView&) = delete;

  std::vector<std::string> Ops() const {
    std::vector<std::string> ops;
    for (const plat::DrawRecord& r : dc.Records()) ops.push_back(r.op);
    return ops;
  }

  plat::RecordingDC dc;
  tagDocEditState state;
  CTrueView2 tiles;
  tagTrueViewColorList colours;
};

// --- colours ---

TEST(TrueViewColours, BlackIsGrey175WithABlackEdgeAndOtherEdgesAreDarkened) {
  const TRUEVIEW_COLOR dark = MakeTrueViewColor(3, RGB(100, 200, 50));
  EXPECT_EQ(dark.dark, RGB(62, 125, 31));
  EXPECT_EQ(dark.colour, RGB(100, 200, 50));
  const TRUEVIEW_COLOR black = MakeTrueViewColor(0, RGB(0, 0, 0));
  EXPECT_EQ(black.colour, 0xFFAFAFAFu);
  EXPECT_EQ(black.dark, 0u);
}

TEST(TrueViewColours, TheListFollowsTheColourNumbersAndLookupsWrap) {
  tagDocEditState state;
  tagTrueViewColorList list;
  BuildTrueViewColors(list, state);
  EXPECT_EQ(list.m_bBuilt, 0);
  AddColour(state, 2, RGB(0, 0, 9));  // numbers out of order: the list is by number
  AddColour(state, 0, RGB(0, 0, 7));
  AddColour(state, 1, RGB(0, 0, 8));
  BuildTrueViewColors(list, state);
  ASSERT_EQ(list.m_Colors.GetCount(), 3);
  EXPECT_EQ(list.m_bBuilt, 1);
  TRUEVIEW_COLOR found;
  EXPECT_TRUE(LookupTrueViewColor(-1, list, found));
  EXPECT_EQ(found.colour, RGB(0, 0, 7));
  EXPECT_TRUE(LookupTrueViewColor(5, list, found));  // size + 2
  EXPECT_EQ(found.index, 2);
  EXPECT_FALSE(LookupTrueViewColor(-100, list, found));
  EXPECT_EQ(found.index, 2);  // the last record visited

  // A new colour list reaches the state's realistic list; without one nothing is built.
  SetRendererColours(state);
  tagTrueViewColorList owned;
  state.m_pTrueViewColors = &owned;
  AddColour(state, 3, RGB(0, 0, 10));
  SetRendererColours(state);
  state.m_pTrueViewColors = nullptr;
  EXPECT_EQ(owned.m_Colors.GetCount(), 4);
  EXPECT_EQ(owned.m_bBuilt, 1);
}

// --- gradient threads ---

TEST(GradientThreads, TheStrokeCarriesTheThreadWidthsAndTheCachedColours) {
  RealisticView view;
  AddColour(view.state, 0, RGB(0, 0, 0));
  AddColour(view.state, 1, RGB(100, 200, 50));
  view.state.m_dThreadWidth = ThreadWidthForZoom(-0.6);
  view.state.m_fThreadPenWidth = float(view.state.m_dThreadWidth);
  EXPECT_EQ(ThreadWidthForZoom(0.05), 1.0);

  auto stroke = PrepareGradientStitch(POINT{40, 10}, view.colours, view.state, POINT{10, 10}, 0);
  ASSERT_TRUE(stroke.has_value());
  EXPECT_EQ(view.colours.m_bBuilt, 1);  // built on first use
  EXPECT_FLOAT_EQ(stroke->penWidth, 4.8f);
  EXPECT_FLOAT_EQ(stroke->shapeWidth, 4.8f);
  EXPECT_EQ(stroke->centre, 0xFFAFAFAFu);
  EXPECT_EQ(stroke->edge, 0xFF000000u);
  EXPECT_EQ(stroke->from.X, 10);
  EXPECT_EQ(stroke->to.X, 40);

  stroke = PrepareGradientStitch(POINT{40, 10}, view.colours, view.state, POINT{10, 10}, -100);
  EXPECT_EQ(stroke->centre, 0xFFC0C0C0u);
  EXPECT_EQ(stroke->edge, 0xFFFFFFFFu);
  stroke = PrepareGradientStitch(POINT{40, 10}, view.colours, view.state, POINT{10, 10}, 1);
  EXPECT_EQ(stroke->edge, plat::ArgbFromColorref(RGB(62, 125, 31)));
  EXPECT_EQ(view.state.m_GradientCache.entries.size(), 3u);
  EXPECT_EQ(view.state.m_GradientCache.current->record.index, 1);

  EXPECT_FALSE(PrepareGradientStitch(POINT{10, 10}, view.colours, view.state, POINT{10, 10}, 1).has_value());
  tagTrueViewColorList empty;
  tagDocEditState bare;
  bare.m_pStitchDC = &view.dc;
  EXPECT_FALSE(PrepareGradientStitch(POINT{40, 10}, empty, bare, POINT{10, 10}, 1).has_value());
}

TEST(GradientThreads, AStitchIsBrightAlongItsMiddleAndTheCacheEndsWithTheRepaint) {
  plat::RasterDC screen(60, 30, RGB(255, 255, 255));
  tagDocEditState state;
  AddColour(state, 0, RGB(200, 0, 0));
  tagTrueViewColorList list;
  state.m_pStitchDC = &screen;
  state.m_dThreadWidth = 8;
  state.m_fThreadPenWidth = 8;
  DrawGradientStitch(POINT{50, 15}, list, state, POINT{10, 15}, 0);
  EXPECT_EQ(screen.GetPixel(30, 15), RGB(200, 0, 0));
  EXPECT_EQ(screen.GetPixel(30, 2), RGB(255, 255, 255));
  EXPECT_NE(state.m_GradientCache.graphics, nullptr);
  state.m_GradientCache.Clear();
  EXPECT_TRUE(state.m_GradientCache.entries.empty());
  EXPECT_EQ(state.m_GradientCache.graphics, nullptr);

  // The picture export draws 50 pixels to the right with its own width.
  plat::RasterDC picture(120, 30, RGB(255, 255, 255));
  state.m_pStitchDC = &picture;
  state.m_dZoom = 1;
  BuildTrueViewColors(list, state);
  DrawGradientStitchPicture(list, state, POINT{10, 15}, POINT{50, 15}, 0);
  EXPECT_EQ(picture.GetPixel(30, 15), RGB(255, 255, 255));
  EXPECT_EQ(picture.GetPixel(80, 15), RGB(200, 0, 0));
}

// --- thread tiles ---

TEST(ThreadTiles, AnglesAndZoomClasses) {
  EXPECT_EQ(StitchAngleDegrees(5, 0, 5, 40), 90.0f);
  EXPECT_EQ(StitchAngleDegrees(0, 0, 10, 0), 0.0f);
  EXPECT_NEAR(StitchAngleDegrees(0, 10, 10, 0), 45.0f, 1e-5);  // up to the right on the screen
  EXPECT_NEAR(StitchAngleDegrees(0, 0, 10, 10), 135.0f, 1e-5);
  EXPECT_EQ(AngleIndexOf(30.04f), 300);
  EXPECT_EQ(AngleIndexOf(30.06f), 301);
  EXPECT_EQ(TileZoomClassOf(0.24), 1);
  EXPECT_EQ(TileZoomClassOf(0.49), 2);
  EXPECT_EQ(TileZoomClassOf(0.5), 3);
  EXPECT_EQ(TileZoomClassOf(0.8), 5);

  CTrueView2 cache;
  EXPECT_NEAR(cache.m_Cos[300], 0.8660254, 1e-6);
  EXPECT_NEAR(cache.m_Sin[1800], 0.0, 1e-9);
  EXPECT_NEAR(cache.m_Cos[1800], -1.0, 1e-12);
}

TEST(ThreadTiles, TileAndEndSizesFollowTheZoomClassAndAngle) {
  CTrueView2 cache;
  tagThreadImage tile, end;
  RenderThreadTile(cache, 0, RGB(200, 30, 30), tile, end, 3);
  EXPECT_EQ((std::vector<INT>{tile.width, tile.height, end.width, end.height}), (std::vector<INT>{70, 4, 3, 4}));
  RenderThreadTile(cache, 900, RGB(200, 30, 30), tile, end, 3);
  EXPECT_EQ((std::vector<INT>{tile.width, tile.height, end.width, end.height}), (std::vector<INT>{4, 70, 4, 3}));
  RenderThreadTile(cache, 300, RGB(200, 30, 30), tile, end, 5);  // flat: c t by v + s t
  EXPECT_EQ((std::vector<INT>{tile.width, tile.height}), (std::vector<INT>{173, 105}));
  EXPECT_EQ(tile.angleIndex, 300);
  RenderThreadTile(cache, 600, RGB(200, 30, 30), tile, end, 1);  // steep: v + c t by s t
  EXPECT_EQ((std::vector<INT>{tile.width, tile.height}), (std::vector<INT>{5, 7}));
}

TEST(ThreadTiles, AVerticalTileIsStripedByRowLessColumnWithPeriodSix) {
  CTrueView2 cache;
  tagThreadImage tile, end;
  const COLORREF thread = RGB(200, 40, 40);
  RenderThreadTile(cache, 900, thread, tile, end, 3);
  const plat::Surface& pixels = *tile.bitmap.GetSurface();
  const tagThreadShades shades = MakeThreadShades(thread);
  // Every pixel is thread (4 wide); along a row the pattern steps back one stripe per column.
  for (int row = 10; row < 16; ++row) {
    for (int column = 0; column < 4; ++column) {
      const std::uint32_t p = pixels.Row(row)[column];
      ASSERT_NE(p, 0u);
      EXPECT_EQ(p, pixels.Row(row + 6)[column]);
    }
  }
  std::vector<std::uint32_t> column0;
  for (int row = 0; row < 12; ++row) column0.push_back(pixels.Row(row)[0]);
  // The period: thread, A, A, thread, B, B in some phase.
  int threads = 0, as = 0, bs = 0;
  for (int row = 0; row < 6; ++row) {
    const COLORREF c = plat::PixelToColor(column0[row]);
    threads += c == thread;
    as += c == shades.a;
    bs += c == shades.b;
  }
  EXPECT_EQ((std::vector<int>{threads, as, bs}), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(pixels.Row(0)[1], pixels.Row(1)[2]);  // diagonal stripes

  // The end image is the start corner recoloured: shade A became C, the rest D.
  const plat::Surface& endPixels = *end.bitmap.GetSurface();
  for (int y = 0; y < end.height; ++y) {
    for (int x = 0; x < end.width; ++x) {
      const COLORREF c = plat::PixelToColor(endPixels.Row(y)[x]);
      EXPECT_TRUE(c == shades.c || c == shades.d) << x << "," << y;
    }
  }
}

TEST(ThreadTiles, ShadesFollowTheLightnessBands) {
  const tagThreadShades black = MakeThreadShades(RGB(0, 0, 0));
  EXPECT_EQ((std::vector<COLORREF>{black.a, black.b, black.c, black.d}),
            (std::vector<COLORREF>{RGB(127, 127, 127), RGB(15, 15, 15), RGB(127, 127, 127), RGB(170, 170, 170)}));
  const tagThreadShades white = MakeThreadShades(RGB(255, 255, 255));
  EXPECT_EQ(white.d, RGB(84, 84, 84));
  // Grey 128 (L 0.502): no saturation, so each shade is a grey at the changed lightness.
  const tagThreadShades grey = MakeThreadShades(RGB(128, 128, 128));
  EXPECT_EQ(grey.a, RGB(87, 87, 87));  // L - 0.16
  EXPECT_EQ(grey.b, RGB(163, 163, 163));  // L + 0.14
  EXPECT_EQ(HslToRgb({0, 0, 1.5}), RGB(255, 255, 255));  // clamped
}

TEST(ThreadTiles, AStitchShorterThanATileIsItsPartialTileAndTwoEndImages) {
  RealisticView view;  // zoom class 3: tiles of 70
  DrawThreadTiles(view.tiles, view.dc, RGB(200, 10, 10), POINT{10, 50}, POINT{40, 50});
  const std::vector<const plat::DrawRecord*> copies = view.dc.Find("TransparentBlt");
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[0]->device[1].x - copies[0]->device[0].x, 30);  // 30 pixels of the 70 across
  EXPECT_EQ(copies[0]->device[1].y - copies[0]->device[0].y, 4);
  EXPECT_EQ(copies[0]->device[0].y, 48);  // centred on the stitch by half the thickness
  EXPECT_EQ(copies[1]->device[0].x, 10);  // end images at both ends, 3 x 4
  EXPECT_EQ(copies[2]->device[0].x, 40);
  EXPECT_EQ(copies[2]->device[1].x - copies[2]->device[0].x, 3);
  for (const plat::DrawRecord* r : copies) EXPECT_EQ(r->values.at(0), 0);  // black left out

  view.dc.ClearRecords();  // 150 pixels: two whole tiles and 10 more
  DrawThreadTiles(view.tiles, view.dc, RGB(200, 10, 10), POINT{160, 50}, POINT{10, 50});
  const std::vector<POINT> at = view.dc.DevicePoints("TransparentBlt");
  ASSERT_EQ(at.size(), 10u);
  EXPECT_EQ((std::vector<LONG>{at[0].x, at[2].x, at[4].x}), (std::vector<LONG>{10, 80, 150}));
  EXPECT_EQ(at[5].x - at[4].x, 10);
}

TEST(ThreadTiles, StampedTilesCoverTheStitchLineWithTheThreadOnly) {
  struct Case {
    POINT p1;
    POINT p2;
  };
  // Flat and steep, rising and falling, and vertical stitches, each longer than one tile and drawn from either end.
  const Case cases[] = {{{10, 50}, {180, 50}}, {{10, 90}, {180, 20}}, {{20, 10}, {60, 95}},
                        {{150, 5}, {100, 95}}, {{90, 95}, {90, 2}},   {{180, 30}, {15, 60}}};
  for (const Case& c : cases) {
    plat::RasterDC screen(200, 100, RGB(255, 255, 255));
    CTrueView2 cache;
    tagDocEditState state;
    state.m_dZoom = 0.6;
    UpdateTileZoomClass(&screen, cache, state);
    DrawThreadTiles(cache, screen, RGB(200, 10, 10), c.p1, c.p2);
    int missed = 0, stray = 0;
    for (int i = 1; i < 20; ++i) {
      const double f = i / 20.0;
      const int x = int(c.p1.x + f * (c.p2.x - c.p1.x) + 0.5), y = int(c.p1.y + f * (c.p2.y - c.p1.y) + 0.5);
      // Whole-pixel tile offsets may leave the strip a pixel off the exact line.
      bool onThread = false;
      for (const POINT n : {POINT{x, y}, POINT{x, y - 1}, POINT{x, y + 1}, POINT{x - 1, y}, POINT{x + 1, y}}) {
        onThread = onThread || screen.GetPixel(n) != RGB(255, 255, 255);
      }
      if (!onThread) ++missed;
      // Eight pixels across the stitch is off the thread.
      const double dx = c.p2.x - c.p1.x, dy = c.p2.y - c.p1.y, length = std::hypot(dx, dy);
      const int ox = int(x - 8 * dy / length), oy = int(y + 8 * dx / length);
      if (screen.GetPixel(ox, oy) != RGB(255, 255, 255) && screen.GetPixel(ox, oy) != CLR_INVALID) ++stray;
    }
    EXPECT_EQ(missed, 0) << c.p1.x << "," << c.p1.y << " " << c.p2.x << "," << c.p2.y;
    EXPECT_EQ(stray, 0) << c.p1.x << "," << c.p1.y << " " << c.p2.x << "," << c.p2.y;
  }
}

TEST(ThreadTiles, SlotsRenderEachAngleOnceAndThe32ndColourTakesTheLeastRecentlyUsedSlot) {
  RealisticView view;
  for (int i = 0; i < 31; ++i) DrawThreadTiles(view.tiles, view.dc, RGB(i, 100, 0), POINT{0, 0}, POINT{30, 30});
  EXPECT_EQ(view.tiles.m_nSlotCount, 31);
  EXPECT_EQ(view.tiles.m_nSlotState, 2);
  EXPECT_EQ(view.tiles.m_Slots[0].tiles[1350].angleIndex, 1350);  // the stitch's angle beside angle 0
  EXPECT_EQ(view.tiles.m_Slots[0].tiles[900].angleIndex, -1);
  DrawThreadTiles(view.tiles, view.dc, RGB(0, 100, 0), POINT{0, 0}, POINT{0, 30});  // slot 0 used again
  EXPECT_EQ(view.tiles.m_Slots[0].tiles[900].angleIndex, 900);

  DrawThreadTiles(view.tiles, view.dc, RGB(250, 0, 250), POINT{0, 0}, POINT{30, 0});  // the 32nd colour
  EXPECT_EQ(view.tiles.m_nSlotCount, 31);
  EXPECT_EQ(view.tiles.m_Slots[1].tiles[0].colour, RGB(250, 0, 250));  // slot 1 was used longest ago
  EXPECT_EQ(view.tiles.m_Slots[0].tiles[0].colour, RGB(0, 100, 0));
  EXPECT_EQ(view.tiles.m_Slots[1].tiles[1350].angleIndex, -1);
}

TEST(ThreadTiles, AChangedZoomClassDropsTheTilesAndUnsewnStitchesAreGrey) {
  RealisticView view;
  view.state.m_dZoom = 0.49;
  UpdateTileZoomClass(&view.dc, view.tiles, view.state);
  EXPECT_EQ(view.tiles.m_nZoomClass, 2);
  DrawTiledStitch(view.state, -100, view.tiles, POINT{0, 0}, POINT{30, 0});
  ASSERT_EQ(view.tiles.m_nSlotCount, 1);
  EXPECT_EQ(view.tiles.m_Slots[0].tiles[0].colour, RGB(192, 192, 192));
  EXPECT_EQ(view.tiles.m_Slots[0].tiles[0].width, 20);
  view.state.m_dZoom = 0.5;
  UpdateTileZoomClass(&view.dc, view.tiles, view.state);
  EXPECT_EQ(view.tiles.m_nZoomClass, 3);
  EXPECT_EQ(view.tiles.m_nSlotCount, 0);
  EXPECT_EQ(view.tiles.m_Slots[0].tiles, nullptr);
  DrawTiledStitch(view.state, -100, view.tiles, POINT{0, 0}, POINT{30, 0});
  EXPECT_EQ(view.tiles.m_Slots[0].tiles[0].width, 70);  // rendered anew
}

// --- the entry points ---

TEST(RealisticStitch, AStitchOfLengthZeroOnlyMovesThePosition) {
  RealisticView view;
  ViewDrawRealisticStitch(view.state, POINT{20, 20}, POINT{20, 20}, 0);
  EXPECT_EQ(view.Ops(), (std::vector<std::string>{"MoveTo"}));
  EXPECT_EQ(view.dc.GetCurrentPosition().x, 20);
  ViewDrawRealisticStitch(view.state, POINT{20, 20}, POINT{60, 20}, 0);
  EXPECT_EQ(view.Ops().back(), "MoveTo");
  EXPECT_EQ(view.dc.Count("TransparentBlt"), 3);
  EXPECT_EQ(view.dc.GetCurrentPosition().x, 60);
}

TEST(RealisticStitch, StitchesOutsideTheClientAreLeftOutAndTheBackBufferOffsetTakenOff) {
  RealisticView view;
  ViewDrawRealisticStitch(view.state, POINT{-50, 20}, POINT{-1, 30}, 0);
  ViewDrawRealisticStitch(view.state, POINT{201, 20}, POINT{260, 30}, 0);
  ViewDrawRealisticStitch(view.state, POINT{20, 101}, POINT{60, 130}, 0);
  EXPECT_EQ(view.dc.Count("TransparentBlt"), 0);
  EXPECT_EQ(view.dc.Count("MoveTo"), 3);

  view.state.m_pBackBuffer = &view.dc;
  view.state.m_nScrollPosX = 100;
  ViewDrawRealisticStitch(view.state, POINT{120, 20}, POINT{150, 20}, 0);
  EXPECT_EQ(view.dc.Last("TransparentBlt")->device[0].x, 50);  // the end image at 150 - 100
  EXPECT_EQ(view.dc.GetCurrentPosition().x, 50);

  // The indirect and own-DC entry points take no offset.
  tagRealisticStitchRecord record{&view.state, 0, POINT{120, 20}, POINT{150, 20}};
  DrawRealisticStitchIndirect(record);
  EXPECT_EQ(view.dc.Last("TransparentBlt")->device[0].x, 150);
  plat::RecordingDC other;
  DrawRealisticStitchOnDc(other, view.state, POINT{120, 20}, POINT{150, 20}, 0);
  EXPECT_EQ(other.Count("TransparentBlt"), 3);
  EXPECT_EQ(other.GetCurrentPosition().x, 150);
}

TEST(RealisticStitch, TheGradientStyleAndTheAlternateStatesCaches) {
  RealisticView view;
  view.state.m_nRealisticStyle = 1;
  AddColour(view.state, 0, RGB(5, 5, 5));
  ViewDrawRealisticStitch(view.state, POINT{20, 20}, POINT{60, 20}, 0);
  EXPECT_EQ(view.dc.Count("TransparentBlt"), 0);
  EXPECT_EQ(view.state.m_GradientCache.entries.size(), 1u);

  RealisticView partner;
  view.state.m_nRealisticStyle = 0;
  view.state.m_bUseAlternateState = 1;
  view.state.m_pAlternateState = &partner.state;
  ViewDrawRealisticStitch(view.state, POINT{20, 20}, POINT{60, 20}, 0);
  EXPECT_EQ(partner.tiles.m_nSlotCount, 1);
  EXPECT_EQ(view.tiles.m_nSlotCount, 0);

  view.state.m_pAlternateState->m_pTrueViewColors = nullptr;  // the partner without a colour list: nothing
  view.dc.ClearRecords();
  ViewDrawRealisticStitch(view.state, POINT{20, 20}, POINT{60, 20}, 0);
  EXPECT_TRUE(view.dc.Records().empty());
}

TEST(RealisticStitch, PixelThreadsNeedARenderer) {
  RealisticView view;
  const COLORREF ramp[20] = {};
  ViewDrawThreadPixels(POINT{20, 20}, POINT{60, 20}, view.state, ramp);
  EXPECT_EQ(view.Ops(), (std::vector<std::string>{"MoveTo"}));
  tagThreadPixelRecord record{&view.dc, &view.state, ramp};
  DrawThreadPixelsOnDc(POINT{20, 20}, POINT{70, 25}, record);
  EXPECT_EQ(view.dc.GetCurrentPosition().x, 70);
}

}  // namespace
}  // namespace kuv
