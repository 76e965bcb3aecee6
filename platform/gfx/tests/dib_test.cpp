#include "platform/gfx/dib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/base/exceptions.h"

namespace {

using plat::Dib;
using plat::Surface;

std::vector<BYTE> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

DWORD Dword(const std::vector<BYTE>& b, std::size_t at) {
  return DWORD(b[at]) | (DWORD(b[at + 1]) << 8) | (DWORD(b[at + 2]) << 16) | (DWORD(b[at + 3]) << 24);
}
WORD Word(const std::vector<BYTE>& b, std::size_t at) { return WORD(b[at] | (b[at + 1] << 8)); }

void PutDword(std::vector<BYTE>& b, std::size_t at, DWORD v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = BYTE(v >> (8 * i));
}

// A packed DIB built by hand: 40-byte header, then `tail` (masks, colour table, pixels).
std::vector<BYTE> PackedDib(LONG width, LONG height, WORD bitCount, DWORD compression, DWORD clrUsed,
                            const std::vector<BYTE>& tail, DWORD sizeImage = 0) {
  BITMAPINFOHEADER h;
  h.biWidth = width;
  h.biHeight = height;
  h.biBitCount = bitCount;
  h.biCompression = compression;
  h.biClrUsed = clrUsed;
  h.biSizeImage = sizeImage;
  std::vector<BYTE> out(40);
  plat::WriteInfoHeader(h, out.data());
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

Surface Pattern(int width, int height) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.Row(y)[x] = std::uint32_t((x * 37 + y * 91) & 0xFF) << 16 | std::uint32_t(x * 11) << 8 | std::uint32_t(y * 29 & 0xFF);
  return s;
}

void ExpectSameSurface(const Surface& a, const Surface& b) {
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.Row(y)[x], b.Row(y)[x]) << "at " << x << "," << y;
}

class DibFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dibtestXXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    m_dir = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::filesystem::path m_dir;
};

TEST_F(DibFileTest, TwentyFourBitFileRoundTripsByteForByteWithExpectedHeader) {
  const Surface original = Pattern(5, 3);  // 15 bytes a row: one byte of padding
  Dib dib = Dib::FromSurface(original, 24);
  dib.SetPelsPerMeter(3780, 3780);
  const std::filesystem::path path = m_dir / "picture.bmp";
  dib.WriteBmpFile(CString::FromUtf8(path.string()));

  const std::vector<BYTE> written = ReadAll(path);
  ASSERT_EQ(written.size(), 14u + 40u + 16u * 3u);
  EXPECT_EQ(Word(written, 0), 0x4D42);
  EXPECT_EQ(Dword(written, 2), written.size());
  EXPECT_EQ(Dword(written, 10), 54u);
  EXPECT_EQ(Dword(written, 14), 40u);             // biSize
  EXPECT_EQ(Dword(written, 18), 5u);              // biWidth
  EXPECT_EQ(Dword(written, 22), 3u);              // biHeight: bottom-up
  EXPECT_EQ(Word(written, 26), 1);                // biPlanes
  EXPECT_EQ(Word(written, 28), 24);               // biBitCount
  EXPECT_EQ(Dword(written, 30), DWORD(BI_RGB));   // biCompression
  EXPECT_EQ(Dword(written, 34), 16u * 3u);        // biSizeImage = stride x height
  EXPECT_EQ(Dword(written, 38), 3780u);
  // The first stored row is the bottom row of the picture, blue first.
  const std::uint32_t bottomLeft = original.Row(2)[0];
  EXPECT_EQ(written[54], BYTE(bottomLeft));
  EXPECT_EQ(written[56], BYTE(bottomLeft >> 16));

  const Dib read = Dib::ReadBmpFile(CString::FromUtf8(path.string()));
  EXPECT_EQ(read.ToBmpBytes(), written);
  EXPECT_EQ(read.XPelsPerMeter(), 3780);
  ExpectSameSurface(read.ToSurface(), original);
}

TEST_F(DibFileTest, MissingFileIsAFileNotFoundError) {
  try {
    Dib::ReadBmpFile(CString::FromUtf8((m_dir / "none.bmp").string()));
    FAIL() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  }
}

struct PaletteCase {
  int bitCount;
  int colours;  // fewer than 2^bitCount exercises biClrUsed
};

class DibPaletteTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(DibPaletteTest, PaletteImagesRoundTrip) {
  const PaletteCase c = GetParam();
  std::vector<RGBQUAD> palette;
  for (int i = 0; i < c.colours; ++i) palette.push_back(RGBQUAD{BYTE(i * 3), BYTE(255 - i), BYTE(i * 7), 0});
  Surface original(13, 4);  // odd width: partial bytes and row padding at every depth
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 13; ++x) {
      const RGBQUAD& q = palette[std::size_t((x + 5 * y) % c.colours)];
      original.Row(y)[x] = (std::uint32_t(q.rgbRed) << 16) | (std::uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
    }
  const Dib dib = Dib::FromSurface(original, c.bitCount, palette);
  const BITMAPINFOHEADER h = dib.InfoHeader();
  EXPECT_EQ(h.biClrUsed, c.colours == (1 << c.bitCount) ? 0u : DWORD(c.colours));
  EXPECT_EQ(h.biSizeImage, DWORD(Dib::StrideFor(13, c.bitCount) * 4));

  const std::vector<BYTE> file = dib.ToBmpBytes();
  const Dib fromFile = Dib::FromBmpBytes(file);
  EXPECT_EQ(fromFile.BitCount(), c.bitCount);
  ASSERT_EQ(fromFile.Palette().size(), palette.size());
  EXPECT_EQ(fromFile.Bits(), dib.Bits());
  EXPECT_EQ(fromFile.ToBmpBytes(), file);
  ExpectSameSurface(fromFile.ToSurface(), original);

  const Dib fromPacked = Dib::FromPackedDib(dib.ToPackedDib());
  EXPECT_EQ(fromPacked.ToPackedDib(), dib.ToPackedDib());
}

INSTANTIATE_TEST_SUITE_P(Depths, DibPaletteTest,
                         ::testing::Values(PaletteCase{1, 2}, PaletteCase{4, 16}, PaletteCase{4, 5},
                                           PaletteCase{8, 256}, PaletteCase{8, 20}));

TEST(Dib, NearestPaletteColourIsChosen) {
  const std::vector<RGBQUAD> palette = {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 200, 0}};  // black, white, red
  Surface s(3, 1);
  s.Row(0)[0] = 0x101010;  // near black
  s.Row(0)[1] = 0xE00A0A;  // near red
  s.Row(0)[2] = 0xF0F0F0;  // near white
  const Dib dib = Dib::FromSurface(s, 8, palette);
  const BYTE* row = dib.BottomUpRow(0);
  EXPECT_EQ(row[0], 0);
  EXPECT_EQ(row[1], 2);
  EXPECT_EQ(row[2], 1);
  EXPECT_THROW(Dib::FromSurface(s, 4, std::vector<RGBQUAD>(17)), CInvalidArgException);
  EXPECT_THROW(Dib::FromSurface(s, 16), CInvalidArgException);
}

TEST(Dib, ThirtyTwoBitSurfaceRoundTrip) {
  const Surface original = Pattern(7, 5);
  const Dib dib = Dib::FromSurface(original, 32);
  EXPECT_EQ(dib.Stride(), 28);
  ExpectSameSurface(Dib::FromPackedDib(dib.ToPackedDib()).ToSurface(), original);
}

TEST(DibRead, TopDownRowsAreStoredBottomUp) {
  // 1 x 2, 24 bpp, negative height: the first stored row is the top one.
  const std::vector<BYTE> packed =
      PackedDib(1, -2, 24, BI_RGB, 0, {0x01, 0x02, 0x03, 0, 0x0A, 0x0B, 0x0C, 0});
  const Dib dib = Dib::FromPackedDib(packed);
  EXPECT_EQ(dib.Height(), 2);
  const Surface s = dib.ToSurface();
  EXPECT_EQ(s.Row(0)[0], 0x030201u);
  EXPECT_EQ(s.Row(1)[0], 0x0C0B0Au);
  EXPECT_EQ(dib.InfoHeader().biHeight, 2);
}

TEST(DibRead, SixteenBitAndBitFieldsDecodeToThirtyTwo) {
  // 5-5-5: pure red and pure blue.
  const Dib rgb555 = Dib::FromPackedDib(PackedDib(2, 1, 16, BI_RGB, 0, {0x00, 0x7C, 0x1F, 0x00}));
  EXPECT_EQ(rgb555.BitCount(), 32);
  EXPECT_EQ(rgb555.ToSurface().Row(0)[0], 0xFF0000u);
  EXPECT_EQ(rgb555.ToSurface().Row(0)[1], 0x0000FFu);
  // 5-6-5 through masks after the header: full green.
  const Dib rgb565 = Dib::FromPackedDib(PackedDib(
      1, 1, 16, BI_BITFIELDS, 0, {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0, 0xE0, 0x07, 0, 0}));
  EXPECT_EQ(rgb565.ToSurface().Row(0)[0], 0x00FF00u);
  // 32 bpp with the channels swapped by masks (R in the low byte).
  const Dib swapped = Dib::FromPackedDib(PackedDib(
      1, 1, 32, BI_BITFIELDS, 0, {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0x11, 0x22, 0x33, 0x00}));
  EXPECT_EQ(swapped.ToSurface().Row(0)[0], 0x112233u);
}

TEST(DibRead, RunLengthEncodedBitmapsDecode) {
  std::vector<BYTE> palette;
  for (int i = 0; i < 4; ++i) palette.insert(palette.end(), {BYTE(i), BYTE(i), BYTE(i), 0});
  // RLE8, 4 x 2: row 0 = run of 3 x index 1 then absolute (2); row 1 = delta then index 3 at x 3.
  std::vector<BYTE> rle8 = palette;
  rle8.insert(rle8.end(), {3, 1, 0, 0,  // run, end of line
                           0, 2, 3, 0,  // delta (3, 0)
                           1, 3, 0, 1});  // run, end of bitmap
  const Dib d8 = Dib::FromPackedDib(PackedDib(4, 2, 8, BI_RLE8, 4, rle8));
  EXPECT_EQ(d8.BitCount(), 8);
  EXPECT_EQ(std::vector<BYTE>(d8.BottomUpRow(0), d8.BottomUpRow(0) + 4), (std::vector<BYTE>{1, 1, 1, 0}));
  EXPECT_EQ(std::vector<BYTE>(d8.BottomUpRow(1), d8.BottomUpRow(1) + 4), (std::vector<BYTE>{0, 0, 0, 3}));
  // RLE4, 7 x 1: run of 3 alternating 1,2 then an absolute run 3,0,2 (two bytes, already a word).
  std::vector<BYTE> rle4 = palette;
  rle4.insert(rle4.end(), {3, 0x12, 0, 3, 0x30, 0x20, 1, 0x33, 0, 1});
  const Dib d4 = Dib::FromPackedDib(PackedDib(7, 1, 4, BI_RLE4, 4, rle4));
  EXPECT_EQ(d4.BitCount(), 4);
  EXPECT_EQ(d4.BottomUpRow(0)[0], 0x12);
  EXPECT_EQ(d4.BottomUpRow(0)[1], 0x13);
  EXPECT_EQ(d4.BottomUpRow(0)[2], 0x02);
  EXPECT_EQ(d4.BottomUpRow(0)[3], 0x30);
}

TEST(DibRead, CorruptInputIsRejected) {
  const std::vector<BYTE> good = Dib::FromSurface(Pattern(4, 4), 8, std::vector<RGBQUAD>(4)).ToBmpBytes();
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"not BM", [&] { auto b = good; b[0] = 'X'; return b; }()});
  cases.push_back({"header cut", std::vector<BYTE>(good.begin(), good.begin() + 30)});
  cases.push_back({"pixels cut", std::vector<BYTE>(good.begin(), good.end() - 1)});
  cases.push_back({"offset past end", [&] { auto b = good; PutDword(b, 10, 1u << 30); return b; }()});
  cases.push_back({"offset inside palette", [&] { auto b = good; PutDword(b, 10, 60); return b; }()});
  cases.push_back({"huge size", [&] { auto b = good; PutDword(b, 18, 100000); PutDword(b, 22, 100000); return b; }()});
  cases.push_back({"zero width", [&] { auto b = good; PutDword(b, 18, 0); return b; }()});
  cases.push_back({"bad depth", [&] { auto b = good; b[28] = 7; return b; }()});
  cases.push_back({"unknown compression", [&] { auto b = good; PutDword(b, 30, 4); return b; }()});
  cases.push_back({"too many colours", [&] { auto b = good; PutDword(b, 46, 300); return b; }()});
  cases.push_back({"odd header size", [&] { auto b = good; PutDword(b, 14, 41); return b; }()});
  for (const Case& c : cases) {
    try {
      Dib::FromBmpBytes(c.bytes);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, CFileException::invalidFile) << c.what;
    }
  }
}

TEST(DibRead, RunLengthDataClaimingFarMorePixelsThanItHoldsIsRejected) {
  // One column of 2^26 rows from 24 bytes: refused before the rows are allocated.
  const std::vector<BYTE> bytes = PackedDib(1, LONG(plat::kMaxDibPixels), 8, BI_RLE8, 2, std::vector<BYTE>(32, 1));
  EXPECT_THROW(Dib::FromPackedDib(bytes), CFileException);
}

TEST(DibRead, DamagedFilesNeverCrash) {
  std::vector<BYTE> rle = {0, 0, 0, 0, 255, 255, 255, 0};
  rle.insert(rle.end(), {5, 1, 0, 5, 1, 2, 3, 4, 5, 0, 0, 2, 9, 9, 0, 0, 0, 1});
  const std::vector<std::vector<BYTE>> seeds = {
      Dib::FromSurface(Pattern(9, 5), 24).ToBmpBytes(),
      Dib::FromSurface(Pattern(9, 5), 4, std::vector<RGBQUAD>(16)).ToBmpBytes(),
      PackedDib(6, 3, 8, BI_RLE8, 2, rle),
  };
  std::mt19937 random(12345);
  for (int round = 0; round < 1000; ++round) {
    std::vector<BYTE> bytes = seeds[std::size_t(round) % seeds.size()];
    const int flips = 1 + int(random() % 4);
    for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = BYTE(random());
    if (random() % 4 == 0) bytes.resize(random() % bytes.size());
    try {
      if (round % seeds.size() == 2) {
        (void)Dib::FromPackedDib(bytes).ToSurface();
      } else {
        (void)Dib::FromBmpBytes(bytes).ToSurface();
      }
    } catch (const CFileException&) {
    }
  }
}

TEST(DibRecords, HeadersUseTheStoredLayout) {
  BITMAPFILEHEADER fh;
  fh.bfType = 0x4D42;
  fh.bfSize = 0x01020304;
  fh.bfOffBits = 0x0A0B0C0D;
  BYTE stored[14];
  plat::WriteFileHeader(fh, stored);
  EXPECT_EQ(std::vector<BYTE>(stored, stored + 14),
            (std::vector<BYTE>{'B', 'M', 4, 3, 2, 1, 0, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A}));
  const BITMAPFILEHEADER back = plat::ReadFileHeader(std::span<const BYTE>(stored, 14));
  EXPECT_EQ(back.bfSize, fh.bfSize);
  EXPECT_EQ(back.bfOffBits, fh.bfOffBits);
  EXPECT_THROW(plat::ReadFileHeader(std::span<const BYTE>(stored, 13)), CFileException);
}

TEST(DibRead, HeaderAndBitsHeldApart) {
  // As StretchDIBits receives them: a BITMAPINFO with a two-colour table and separate pixels.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } info{};
  info.header.biWidth = 3;
  info.header.biHeight = 1;
  info.header.biBitCount = 1;
  info.colours[1] = RGBQUAD{0x30, 0x20, 0x10, 0};
  const BYTE bits[4] = {0xA0, 0, 0, 0};  // 1, 0, 1
  const Dib dib = Dib::FromInfoAndBits(*reinterpret_cast<const BITMAPINFO*>(&info), bits);
  const Surface s = dib.ToSurface();
  EXPECT_EQ(s.Row(0)[0], 0x102030u);
  EXPECT_EQ(s.Row(0)[1], 0u);
  EXPECT_EQ(s.Row(0)[2], 0x102030u);
}

}  // namespace
