// The thumbnail of font library files, including files whose picture does not fit its stored length.
#include <gtest/gtest.h>

#include <vector>

#include "kuv/resources/font_library_thumbnail.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/raster_dc.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"
#include "platform/testkit/temp_folder.h"

namespace kuv {
namespace {

// Writes a font library head: a double, seven integers 1..7, the picture length and the picture bytes.
CString WriteLibrary(const plat::test::TempFolder& folder, INT length, const std::vector<BYTE>& picture) {
  const CString path = folder / u"font.vnt";
  CFile file(path, CFile::modeCreate | CFile::modeWrite);
  CArchive ar(&file, CArchive::store);
  ar << 1.5;
  for (INT i = 1; i <= 7; ++i) ar << i;
  ar << length;
  if (!picture.empty()) ar.Write(picture.data(), UINT(picture.size()));
  ar.Close();
  return path;
}

// A packed 2 x 2 24-bit picture: red bottom row, blue top row.
std::vector<BYTE> TwoByTwo() {
  BITMAPINFOHEADER h;
  h.biWidth = 2;
  h.biHeight = 2;
  h.biBitCount = 24;
  std::vector<BYTE> bytes(kBitmapInfoHeaderSize);
  plat::WriteInfoHeader(h, bytes.data());
  const BYTE rows[2][8] = {{0, 0, 255, 0, 0, 255, 0, 0}, {255, 0, 0, 255, 0, 0, 0, 0}};
  for (const auto& row : rows) bytes.insert(bytes.end(), row, row + 8);
  return bytes;
}

TEST(FontLibraryThumbnail, StretchesAValidPictureIntoItsBox) {
  plat::test::TempFolder folder;
  const std::vector<BYTE> picture = TwoByTwo();
  tagFontLibraryPreview library;
  library.m_strPath = WriteLibrary(folder, INT(picture.size()), picture);
  plat::RasterDC dc(300, 200);
  EXPECT_EQ(DrawFontLibraryThumbnail(library, dc, 20, 10), 1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(library.m_nHeadValues[i], i + 1);
  const auto pixel = [&](int x, int y) { return plat::PixelToColor(dc.Pixels().Row(y)[x]); };
  EXPECT_EQ(pixel(20, 10), RGB(0, 0, 255));          // top row of the picture
  EXPECT_EQ(pixel(229, 174), RGB(255, 0, 0));        // bottom right corner of the box
  EXPECT_EQ(pixel(230, 174), RGB(255, 255, 255));    // just outside
  EXPECT_EQ(pixel(19, 10), RGB(255, 255, 255));
  EXPECT_EQ(pixel(20, 175), RGB(255, 255, 255));
}

// A longer header and an optional colour count of a true-colour picture: the pixels still start right after the
// header, and the drawing reads nothing beyond the plain header it is handed.
TEST(FontLibraryThumbnail, ALongerHeaderWithAColourCountStillDrawsThePixels) {
  plat::test::TempFolder folder;
  std::vector<BYTE> picture = TwoByTwo();
  picture[0] = 108;
  picture[32] = 200;  // biClrUsed
  picture.insert(picture.begin() + kBitmapInfoHeaderSize, 108 - kBitmapInfoHeaderSize, 0);
  tagFontLibraryPreview library;
  library.m_strPath = WriteLibrary(folder, INT(picture.size()), picture);
  plat::RasterDC dc(300, 200);
  EXPECT_EQ(DrawFontLibraryThumbnail(library, dc, 20, 10), 1);
  EXPECT_EQ(plat::PixelToColor(dc.Pixels().Row(10)[20]), RGB(0, 0, 255));
  EXPECT_EQ(plat::PixelToColor(dc.Pixels().Row(174)[229]), RGB(255, 0, 0));
}

TEST(FontLibraryThumbnail, FilesWithoutAUsablePictureDrawNothing) {
  plat::test::TempFolder folder;
  std::vector<BYTE> lying = TwoByTwo();
  lying[0] = 200;  // header size beyond the stored length
  std::vector<BYTE> tall = TwoByTwo();
  tall[8] = 50;    // height 50: pixels beyond the stored length
  std::vector<BYTE> paletted = TwoByTwo();
  paletted[14] = 8;
  struct Case {
    const char* what;
    INT length;
    std::vector<BYTE> picture;
  } cases[] = {
      {"no picture", 0, {}},
      {"too short for a header", 20, std::vector<BYTE>(20, 40)},
      {"header size beyond n", INT(lying.size()), lying},
      {"pixels beyond n", INT(tall.size()), tall},
      {"colour table needed", INT(paletted.size()), paletted},
      {"length beyond the file", 5000, TwoByTwo()},
  };
  for (const Case& c : cases) {
    tagFontLibraryPreview library;
    library.m_strPath = WriteLibrary(folder, c.length, c.picture);
    plat::RasterDC dc(300, 200);
    EXPECT_EQ(DrawFontLibraryThumbnail(library, dc, 0, 0), 0) << c.what;
    for (int y = 0; y < 200; y += 7)
      for (int x = 0; x < 300; x += 7) ASSERT_EQ(dc.Pixels().Row(y)[x], 0xFFFFFFu) << c.what;
  }
  tagFontLibraryPreview missing;
  missing.m_strPath = folder / u"none.vnt";
  plat::RasterDC dc(10, 10);
  EXPECT_EQ(DrawFontLibraryThumbnail(missing, dc, 0, 0), 0);
}

}  // namespace
}  // namespace kuv
