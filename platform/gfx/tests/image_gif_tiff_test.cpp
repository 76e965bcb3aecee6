// GIF and TIFF through plat::Image: fixtures written here with giflib and libtiff.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <tiffio.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/gfx/image.h"
#include "platform/testkit/temp_folder.h"

namespace {

using plat::Image;
using plat::ImageFormat;

// Each of `files` is refused as an invalid file.
void ExpectRefused(std::initializer_list<std::vector<BYTE>> files) {
  for (const auto& bad : files) {
    try {
      Image::LoadFromMemory(bad);
      ADD_FAILURE() << "loaded";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, CFileException::invalidFile);
    }
  }
}

// ---- GIF ----

int WriteToVector(GifFileType* gif, const GifByteType* data, int count) {
  auto* out = static_cast<std::vector<BYTE>*>(gif->UserData);
  out->insert(out->end(), data, data + count);
  return count;
}

constexpr std::uint32_t kGifColours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0x101010};

// A width x height picture whose index at (x, y) is (x + y) % 4; index `transparent` (-1: none) is see-through.
std::vector<BYTE> MakeGif(int width, int height, int transparent, bool interlaced, int screenWidth = 0) {
  std::vector<BYTE> bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, WriteToVector, &error);
  EXPECT_NE(gif, nullptr);
  GifColorType colours[4];
  for (int i = 0; i < 4; ++i)
    colours[i] = {GifByteType(kGifColours[i] >> 16), GifByteType(kGifColours[i] >> 8), GifByteType(kGifColours[i])};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, screenWidth ? screenWidth : width, height, 2, 0, map);
  if (transparent >= 0) {
    GraphicsControlBlock control{};
    control.TransparentColor = transparent;
    GifByteType block[4];
    EGifGCBToExtension(&control, block);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block);
  }
  EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr);
  // Interlaced frames are written in pass order.
  std::vector<int> rows;
  if (interlaced) {
    for (int pass : {0, 1, 2, 3}) {
      static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
      for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
    }
  } else {
    for (int y = 0; y < height; ++y) rows.push_back(y);
  }
  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  for (int y : rows) {
    for (int x = 0; x < width; ++x) line[std::size_t(x)] = GifPixelType((x + y) % 4);
    EGifPutLine(gif, line.data(), width);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

TEST(GifTest, FirstFrameWithItsTransparentColour) {
  for (bool interlaced : {false, true}) {
    const std::vector<BYTE> bytes = MakeGif(5, 11, 2, interlaced);
    const Image image = Image::LoadFromMemory(bytes);
    EXPECT_EQ(image.format, ImageFormat::Gif);
    ASSERT_EQ(image.pixels.Width(), 5);
    ASSERT_EQ(image.pixels.Height(), 11);
    EXPECT_EQ(image.dpiX, 96.0);
    ASSERT_TRUE(image.HasAlpha());
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 5; ++x) {
        const int index = (x + y) % 4;
        const BYTE alpha = image.alpha[std::size_t(y * 5 + x)];
        if (index == 2) {
          EXPECT_EQ(alpha, 0) << x << "," << y;
        } else {
          EXPECT_EQ(alpha, 255) << x << "," << y;
          EXPECT_EQ(image.pixels.Row(y)[x], kGifColours[index]) << x << "," << y << " interlaced " << interlaced;
        }
      }
  }
  // Without a transparent colour, covering its screen, the frame has no alpha.
  EXPECT_FALSE(Image::LoadFromMemory(MakeGif(4, 4, -1, false)).HasAlpha());
  // A frame narrower than its screen leaves the rest see-through.
  const Image wide = Image::LoadFromMemory(MakeGif(4, 4, -1, false, 6));
  ASSERT_EQ(wide.pixels.Width(), 6);
  EXPECT_EQ(wide.alpha[3], 255);
  EXPECT_EQ(wide.alpha[4], 0);
}

TEST(GifTest, CorruptAndOversizedFilesAreRefused) {
  std::vector<BYTE> bytes = MakeGif(8, 8, -1, false);
  const std::vector<BYTE> truncated(bytes.begin(), bytes.begin() + std::ptrdiff_t(bytes.size() / 2));
  // A logical screen of 65535 x 65535 pixels is past the pixel limit.
  std::vector<BYTE> huge = bytes;
  huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;
  // A frame of 4000 x 4000 pixels coded in a few bytes: refused before its pixels are allocated.
  std::vector<BYTE> bigFrame = bytes;
  std::size_t at = 13;
  while (at + 9 < bigFrame.size() && !(bigFrame[at] == 0x2C && bigFrame[at + 5] == 8 && bigFrame[at + 7] == 8)) ++at;
  ASSERT_LT(at + 9, bigFrame.size());
  bigFrame[at + 5] = bigFrame[at + 7] = 0xA0;
  bigFrame[at + 6] = bigFrame[at + 8] = 0x0F;
  ExpectRefused({truncated, huge, bigFrame});
}

// ---- TIFF ----

class TiffTest : public ::testing::Test {
 protected:
  // An RGB picture whose pixel (x, y) is (x * 5, y * 7, 200), in 16 x 16 tiles or in strips of 5 rows, with the
  // resolution given (0: no resolution tags).
  std::vector<BYTE> WriteRgb(int width, int height, bool tiled, float resolution, uint16_t unit) {
    const std::string path = (m_folder / u"picture.tif").ToUtf8();
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    EXPECT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    if (resolution > 0) {
      TIFFSetField(tif, TIFFTAG_XRESOLUTION, resolution);
      TIFFSetField(tif, TIFFTAG_YRESOLUTION, resolution);
      TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, unit);
    }
    auto sample = [](int x, int y) { return std::array<BYTE, 3>{BYTE(x * 5), BYTE(y * 7), 200}; };
    if (tiled) {
      constexpr int kTile = 16;
      TIFFSetField(tif, TIFFTAG_TILEWIDTH, kTile);
      TIFFSetField(tif, TIFFTAG_TILELENGTH, kTile);
      std::vector<BYTE> tile(kTile * kTile * 3);
      for (int ty = 0; ty < height; ty += kTile)
        for (int tx = 0; tx < width; tx += kTile) {
          for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
              const auto s = sample(tx + x, ty + y);
              std::memcpy(&tile[std::size_t((y * kTile + x) * 3)], s.data(), 3);
            }
          TIFFWriteTile(tif, tile.data(), uint32_t(tx), uint32_t(ty), 0, 0);
        }
    } else {
      TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 5);
      std::vector<BYTE> row(std::size_t(width) * 3);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) std::memcpy(&row[std::size_t(x * 3)], sample(x, y).data(), 3);
        TIFFWriteScanline(tif, row.data(), uint32_t(y), 0);
      }
    }
    TIFFClose(tif);
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
  }

  plat::test::TempFolder m_folder;
};

TEST_F(TiffTest, TilesAndStripsLoadWithTheirResolution) {
  const struct {
    bool tiled;
    float resolution;
    uint16_t unit;
    double dpi;
  } cases[] = {
      {true, 300.0f, RESUNIT_INCH, 300.0},
      {false, 100.0f, RESUNIT_CENTIMETER, 254.0},
      {false, 0.0f, RESUNIT_INCH, 96.0},  // no resolution tags
      {true, 72.0f, RESUNIT_NONE, 96.0},  // a bare aspect ratio
  };
  for (const auto& c : cases) {
    // 40 x 24 does not fill the last column and row of 16-pixel tiles.
    const Image image = Image::LoadFromMemory(WriteRgb(40, 24, c.tiled, c.resolution, c.unit));
    EXPECT_EQ(image.format, ImageFormat::Tiff);
    ASSERT_EQ(image.pixels.Width(), 40);
    ASSERT_EQ(image.pixels.Height(), 24);
    EXPECT_NEAR(image.dpiX, c.dpi, 1e-3);
    EXPECT_NEAR(image.dpiY, c.dpi, 1e-3);
    EXPECT_FALSE(image.HasAlpha());
    for (int y : {0, 15, 16, 23})
      for (int x : {0, 17, 39})
        EXPECT_EQ(image.pixels.Row(y)[x], (std::uint32_t(x * 5) << 16) | (std::uint32_t(y * 7) << 8) | 200u)
            << x << "," << y << (c.tiled ? " tiled" : " strips");
  }
}

TEST_F(TiffTest, CorruptOrOversizedFilesAreRefused) {
  const std::vector<BYTE> good = WriteRgb(40, 24, true, 300.0f, RESUNIT_INCH);
  const std::vector<BYTE> truncated(good.begin(), good.begin() + 200);
  std::vector<BYTE> scrambled = good;
  for (std::size_t i = 8; i < scrambled.size(); ++i) scrambled[i] = BYTE(scrambled[i] ^ 0x5A);
  ExpectRefused({truncated, scrambled});
}

}  // namespace
