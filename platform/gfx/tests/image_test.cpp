#include "platform/gfx/image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/base/exceptions.h"

namespace {

using plat::Image;
using plat::ImageFormat;
using plat::Surface;

// Smooth colours so JPEG's loss stays small and measurable.
Surface Gradient(int width, int height) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      s.Row(y)[x] = (std::uint32_t(x * 255 / (width - 1)) << 16) | (std::uint32_t(y * 255 / (height - 1)) << 8) | 0x60;
  return s;
}

class ImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "imgtestXXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    m_dir = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  CString PathOf(const char* name) const { return CString::FromUtf8((m_dir / name).string()); }
  std::filesystem::path m_dir;
};

TEST_F(ImageFileTest, LosslessFormatsRoundTripPixelsAndResolution) {
  const Surface original = Gradient(31, 17);
  struct Case {
    const char* mime;
    ImageFormat format;
    double dpi;
  };
  for (const Case& c : {Case{"image/png", ImageFormat::Png, 300.0}, Case{"image/bmp", ImageFormat::Bmp, 72.0}}) {
    const CString path = PathOf("picture");
    Image::Save(path, original, std::string_view(c.mime), c.dpi);
    const Image loaded = Image::Load(path);
    EXPECT_EQ(loaded.format, c.format) << c.mime;
    EXPECT_FALSE(loaded.HasAlpha());
    // Resolutions are stored per metre, so they come back within the rounding of that unit.
    EXPECT_NEAR(loaded.dpiX, c.dpi, 0.02) << c.mime;
    EXPECT_NEAR(loaded.dpiY, c.dpi, 0.02) << c.mime;
    ASSERT_EQ(loaded.pixels.Width(), 31);
    ASSERT_EQ(loaded.pixels.Height(), 17);
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 31; ++x) ASSERT_EQ(loaded.pixels.Row(y)[x], original.Row(y)[x]) << c.mime;
  }
}

TEST_F(ImageFileTest, JpegKeepsSizeAndDensityAndStaysClose) {
  const Surface original = Gradient(40, 24);
  const CString path = PathOf("photo.jpg");
  Image::Save(path, original, std::u16string_view(u"image/jpeg"), 150.0, 95);
  const Image loaded = Image::Load(path);
  EXPECT_EQ(loaded.format, ImageFormat::Jpeg);
  EXPECT_DOUBLE_EQ(loaded.dpiX, 150.0);
  EXPECT_DOUBLE_EQ(loaded.dpiY, 150.0);
  ASSERT_EQ(loaded.pixels.Width(), 40);
  ASSERT_EQ(loaded.pixels.Height(), 24);
  double error = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) {
      const std::uint32_t a = original.Row(y)[x], b = loaded.pixels.Row(y)[x];
      EXPECT_EQ(b >> 24, 0u);
      for (int shift : {0, 8, 16}) error += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    }
  EXPECT_LT(error / (40 * 24 * 3), 4.0);
}

TEST_F(ImageFileTest, FormatIsTakenFromContentNotExtension) {
  const CString path = PathOf("misnamed.bmp");
  Image::Save(path, Gradient(4, 4), std::string_view("image/png"));
  EXPECT_EQ(Image::Load(path).format, ImageFormat::Png);
}

TEST_F(ImageFileTest, ErrorsAreReportedAsExceptions) {
  EXPECT_THROW(Image::Load(PathOf("missing.png")), CFileException);
  EXPECT_THROW(Image::Save(PathOf("x.gif"), Gradient(4, 4), std::string_view("image/gif")), CNotSupportedException);
  EXPECT_FALSE(std::filesystem::exists(m_dir / "x.gif"));

  const std::vector<BYTE> png = Image::Encode(Gradient(16, 16), "image/png");
  const std::vector<BYTE> jpeg = Image::Encode(Gradient(16, 16), "image/jpeg");
  const std::vector<std::vector<BYTE>> bad = {
      {},
      {'G', 'I', 'F', '8', '9', 'a'},
      std::vector<BYTE>(png.begin(), png.begin() + 40),   // header only, no image data
      std::vector<BYTE>(png.begin(), png.end() - 30),     // image data cut
      std::vector<BYTE>(jpeg.begin(), jpeg.begin() + 20),  // no frame header
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    try {
      Image::LoadFromMemory(bad[i]);
      ADD_FAILURE() << "case " << i << " accepted";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, CFileException::invalidFile) << "case " << i;
    }
  }
}

TEST(Image, MissingResolutionMeansNinetySix) {
  // PNG without pHYs, written directly by libpng.
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = 2;
  png.height = 1;
  png.format = PNG_FORMAT_RGBA;
  const BYTE rgba[8] = {255, 0, 0, 255, 0, 0, 255, 64};
  png_alloc_size_t size = 0;
  ASSERT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, rgba, 0, nullptr));
  std::vector<BYTE> bytes(static_cast<std::size_t>(size));
  ASSERT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba, 0, nullptr));
  bytes.resize(static_cast<std::size_t>(size));

  const Image image = Image::LoadFromMemory(bytes);
  EXPECT_DOUBLE_EQ(image.dpiX, 96.0);
  EXPECT_DOUBLE_EQ(image.dpiY, 96.0);
  // The alpha channel is kept apart; colours stay as stored (not premultiplied).
  ASSERT_TRUE(image.HasAlpha());
  EXPECT_EQ(image.alpha, (std::vector<BYTE>{255, 64}));
  EXPECT_EQ(image.pixels.Row(0)[0], 0xFF0000u);
  EXPECT_EQ(image.pixels.Row(0)[1], 0x0000FFu);
}

}  // namespace
