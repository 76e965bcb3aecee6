// Enhanced and Windows metafiles: recording, reading back record by record, playing, converting, refusing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/gfx/emf_records.h"
#include "platform/gfx/emf_writer.h"
#include "platform/gfx/metafile.h"
#include "platform/gfx/metafile_dc.h"
#include "platform/gfx/raster_dc.h"
#include "platform/gfx/recording_dc.h"
#include "platform/gfx/wmf_records.h"

namespace {

using namespace plat::emf;

// 240 x 192 pixels at 96 dpi is exactly 6350 x 5080 hundredths of a millimetre.
constexpr int kWidth = 240, kHeight = 192;
const RECT kFrame{0, 0, 6350, 5080};
const RECT kPixels{0, 0, kWidth, kHeight};

const POINT kLine[] = {{10, 10}, {60, 30}, {20, 80}, {90, 70}};
const POINT kTriangle[] = {{120, 20}, {200, 40}, {150, 110}};
const POINT kCurve[] = {{20, 150}, {60, 100}, {100, 190}, {140, 140}};

// The scene of the round trip: a polyline, a filled polygon, an arc, a Bezier and a rectangle with a pen and a
// brush, and a small bitmap.
void DrawScene(CDC& dc) {
  CPen pen(PS_SOLID, 3, RGB(200, 20, 20));
  CBrush brush(RGB(20, 160, 60));
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.Polyline(kLine, 4);
  dc.Polygon(kTriangle, 3);
  dc.Arc(100, 100, 180, 170, 180, 135, 100, 100);
  dc.PolyBezier(kCurve, 4);
  CPen thin(PS_SOLID, 1, RGB(0, 0, 255));
  dc.SelectObject(&thin);
  CBrush hatch(HS_DIAGCROSS, RGB(90, 0, 120));
  dc.SelectObject(&hatch);
  dc.Rectangle(150, 120, 230, 185);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);

  CBitmap bitmap;
  plat::Surface dots(6, 4, 0x00FFFF00);
  dots.Row(1)[2] = 0x000000FF;
  bitmap.CreateFromSurface(dots);
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap* old = memory.SelectObject(&bitmap);
  dc.BitBlt(200, 5, 6, 4, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
}

HENHMETAFILE RecordScene() {
  CMetaFileDC recorder;
  EXPECT_TRUE(recorder.CreateEnhanced(nullptr, nullptr, &kFrame, u"test\0scene\0"));
  DrawScene(recorder);
  HENHMETAFILE metafile = recorder.CloseEnhanced();
  EXPECT_NE(metafile, nullptr) << plat::LastMetafileError().ToUtf8();
  return metafile;
}

struct Seen {
  DWORD type;
  std::vector<BYTE> bytes;
};

int Collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  auto* seen = reinterpret_cast<std::vector<Seen>*>(data);
  const auto* p = reinterpret_cast<const BYTE*>(record);
  seen->push_back({record->iType, std::vector<BYTE>(p, p + record->nSize)});
  return 1;
}

std::vector<Seen> Records(HENHMETAFILE metafile) {
  std::vector<Seen> seen;
  EXPECT_TRUE(EnumEnhMetaFile(nullptr, metafile, Collect, &seen, nullptr));
  return seen;
}

std::vector<POINT> PolyPoints(const Seen& r) {
  const bool small = r.type >= EMR_POLYBEZIER16 && r.type <= EMR_POLYLINETO16;
  std::vector<POINT> out;
  for (DWORD i = 0; i < U32(&r.bytes[kPolyCount]); ++i) {
    const BYTE* p = &r.bytes[kPolyPoints + i * (small ? 4 : 8)];
    out.push_back(small ? POINT{I16(p), I16(p + 2)} : POINT{I32(p), I32(p + 4)});
  }
  return out;
}

bool SamePoints(const std::vector<POINT>& a, const POINT* b, std::size_t n) {
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

int DifferentPixels(const plat::Surface& a, const plat::Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.Row(y)[x] != b.Row(y)[x];
  return n;
}

TEST(MetafileTest, RecordedSceneEnumeratesItsRecordsInOrder) {
  HENHMETAFILE metafile = RecordScene();
  ASSERT_NE(metafile, nullptr);
  // Read back from its bytes, as a file would be.
  std::vector<BYTE> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
  ASSERT_EQ(GetEnhMetaFileBits(metafile, UINT(bytes.size()), bytes.data()), bytes.size());
  DeleteEnhMetaFile(metafile);
  metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
  ASSERT_NE(metafile, nullptr) << plat::LastMetafileError().ToUtf8();

  ENHMETAHEADER header{};
  ASSERT_EQ(GetEnhMetaFileHeader(metafile, sizeof header, &header), sizeof header);
  EXPECT_EQ(header.dSignature, kSignature);
  EXPECT_EQ(header.nBytes, bytes.size());
  EXPECT_EQ(header.rclFrame.right, 6350);
  EXPECT_EQ(header.szlDevice.cx, 1920);
  EXPECT_EQ(header.szlMillimeters.cx, 508);
  char16_t description[16] = {};
  EXPECT_EQ(GetEnhMetaFileDescriptionW(metafile, 16, description), 12u);
  EXPECT_EQ(std::u16string(description), u"test");

  const std::vector<Seen> records = Records(metafile);
  ASSERT_GE(records.size(), 3u);
  EXPECT_EQ(records.front().type, EMR_HEADER);
  EXPECT_EQ(records.back().type, EMR_EOF);
  EXPECT_EQ(records.size(), header.nRecords);

  std::vector<DWORD> drawing;
  const Seen* polyline = nullptr;
  const Seen* polygon = nullptr;
  const Seen* bezier = nullptr;
  const Seen* arc = nullptr;
  std::vector<COLORREF> pens, brushes;
  for (const Seen& r : records) {
    switch (r.type) {
      case EMR_POLYLINE16: polyline = &r; drawing.push_back(r.type); break;
      case EMR_POLYGON16: polygon = &r; drawing.push_back(r.type); break;
      case EMR_POLYBEZIER16: bezier = &r; drawing.push_back(r.type); break;
      case EMR_ARC: arc = &r; drawing.push_back(r.type); break;
      case EMR_RECTANGLE: case EMR_STRETCHDIBITS: drawing.push_back(r.type); break;
      case EMR_CREATEPEN: pens.push_back(U32(&r.bytes[24])); break;                // colour at 24
      case EMR_CREATEBRUSHINDIRECT: brushes.push_back(U32(&r.bytes[16])); break;  // colour at 16
    }
  }
  const std::vector<DWORD> expected = {EMR_POLYLINE16, EMR_POLYGON16, EMR_ARC, EMR_POLYBEZIER16, EMR_RECTANGLE,
                                       EMR_STRETCHDIBITS};
  EXPECT_EQ(drawing, expected);
  ASSERT_TRUE(polyline && polygon && bezier && arc);
  EXPECT_TRUE(SamePoints(PolyPoints(*polyline), kLine, 4));
  EXPECT_TRUE(SamePoints(PolyPoints(*polygon), kTriangle, 3));
  EXPECT_TRUE(SamePoints(PolyPoints(*bezier), kCurve, 4));
  EXPECT_EQ(I32(&arc->bytes[8]), 100);   // box
  EXPECT_EQ(I32(&arc->bytes[32]), 100);  // end point
  EXPECT_EQ(pens, (std::vector<COLORREF>{RGB(200, 20, 20), RGB(0, 0, 255)}));
  EXPECT_EQ(brushes.front(), RGB(20, 160, 60));
  DeleteEnhMetaFile(metafile);
}

TEST(MetafileTest, PlayingGivesThePixelsOfDrawingDirectly) {
  plat::RasterDC direct(kWidth, kHeight);
  DrawScene(direct);
  HENHMETAFILE metafile = RecordScene();
  ASSERT_NE(metafile, nullptr);
  plat::RasterDC played(kWidth, kHeight);
  played.SetTextColor(RGB(1, 2, 3));  // the DC's own settings neither reach the picture nor change
  ASSERT_TRUE(PlayEnhMetaFile(&played, metafile, &kPixels));
  EXPECT_EQ(DifferentPixels(direct.Pixels(), played.Pixels()), 0);
  EXPECT_EQ(played.GetTextColor(), RGB(1, 2, 3));

  // Into half the size, the picture is stretched with its frame.
  plat::RecordingDC half(kWidth, kHeight);
  const RECT small{0, 0, kWidth / 2, kHeight / 2};
  ASSERT_TRUE(PlayEnhMetaFile(&half, metafile, &small));
  ASSERT_NE(half.Last("Polyline"), nullptr);
  EXPECT_EQ(CPoint(half.Last("Polyline")->device[1]), CPoint(30, 15));
  EXPECT_EQ(half.Last("Polyline")->penDeviceWidth, 2);  // 3 pixels halved, rounded
  DeleteEnhMetaFile(metafile);
}

TEST(MetafileTest, MappingAndWorldTransformApplyWhenPlaying) {
  // Recorded under a mapping that doubles: the records keep the logical points, playing doubles them again.
  CMetaFileDC recorder;
  recorder.CreateEnhanced(nullptr, nullptr, &kFrame, nullptr);
  recorder.SetMapMode(MM_ANISOTROPIC);
  recorder.SetWindowExt(100, 100);
  recorder.SetViewportExt(200, 200);
  recorder.SetViewportOrg(10, 0);
  const POINT line[] = {{0, 0}, {50, 40}};
  recorder.Polyline(line, 2);
  HENHMETAFILE mapped = recorder.CloseEnhanced();
  ASSERT_NE(mapped, nullptr);
  plat::RecordingDC out(kWidth, kHeight);
  PlayEnhMetaFile(&out, mapped, &kPixels);
  ASSERT_NE(out.Last("Polyline"), nullptr);
  EXPECT_EQ(CPoint(out.Last("Polyline")->device[1]), CPoint(110, 80));
  DeleteEnhMetaFile(mapped);

  // A world transform turning a quarter (x' = -y, y' = x) and moving by (100, 50).
  Writer w;
  RecordBody xform;
  for (float f : {0.0f, 1.0f, -1.0f, 0.0f, 100.0f, 50.0f}) xform.F32(f);
  w.Add(EMR_SETWORLDTRANSFORM, xform);
  w.Poly(EMR_POLYLINE, line, 2, RECT{0, 0, 0, 0});
  RecordBody box;
  box.I32(0).I32(0).I32(20).I32(10);
  w.Add(EMR_RECTANGLE, box);
  const std::vector<BYTE> bytes = w.Finish(kFrame, SIZE{1920, 1080}, SIZE{508, 286}, {});
  HENHMETAFILE turned = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
  ASSERT_NE(turned, nullptr) << plat::LastMetafileError().ToUtf8();
  out.ClearRecords();
  PlayEnhMetaFile(&out, turned, &kPixels);
  ASSERT_NE(out.Last("Polyline"), nullptr);
  EXPECT_EQ(CPoint(out.Last("Polyline")->device[1]), CPoint(60, 100));
  // A turned rectangle is drawn as the polygon of its corners.
  ASSERT_NE(out.Last("Polygon"), nullptr);
  EXPECT_EQ(CPoint(out.Last("Polygon")->device[2]), CPoint(90, 70));
  DeleteEnhMetaFile(turned);
}

TEST(MetafileTest, TextAndFillsPlayBackAsDrawn) {
  auto draw = [](CDC& dc) {
    CFont font;
    LOGFONTW lf{};
    lf.lfHeight = -20;
    std::u16string_view face = u"DejaVu Sans";
    std::copy(face.begin(), face.end(), lf.lfFaceName);
    font.CreateFontIndirect(&lf);
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(RGB(10, 20, 200));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(20, 30, CString(u"Metafile 12"));
    dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    dc.TextOut(230, 180, CString(u"right"));
    dc.FillSolidRect(150, 60, 40, 20, RGB(250, 200, 0));
    dc.SelectObject(old);
  };
  plat::RasterDC direct(kWidth, kHeight);
  draw(direct);
  CMetaFileDC recorder;
  recorder.CreateEnhanced(nullptr, nullptr, &kFrame, nullptr);
  draw(recorder);
  HENHMETAFILE metafile = recorder.CloseEnhanced();
  ASSERT_NE(metafile, nullptr) << plat::LastMetafileError().ToUtf8();
  plat::RasterDC played(kWidth, kHeight);
  PlayEnhMetaFile(&played, metafile, &kPixels);
  EXPECT_EQ(DifferentPixels(direct.Pixels(), played.Pixels()), 0);
  int texts = 0;
  for (const Seen& r : Records(metafile))
    if (r.type == EMR_EXTTEXTOUTW) ++texts;
  EXPECT_EQ(texts, 2);
  DeleteEnhMetaFile(metafile);
}

// ---- Windows metafiles ----

class WmfBuilder {
 public:
  WmfBuilder() { m_bytes.resize(18, 0); }
  WmfBuilder& Record(WORD function, std::initializer_list<int> params) {
    Put32(DWORD(3 + params.size()));
    Put16(function);
    for (int p : params) Put16(WORD(p));
    m_records = std::max<std::size_t>(m_records, 3 + params.size());
    return *this;
  }
  // The records with their header; with a placeable header (box, units per inch) in front when asked.
  std::vector<BYTE> Finish(bool placeable, RECT box = {}, int unitsPerInch = 0) {
    Record(plat::wmf::META_EOF, {});
    auto put16 = [&](std::size_t at, WORD v) {
      m_bytes[at] = BYTE(v);
      m_bytes[at + 1] = BYTE(v >> 8);
    };
    put16(0, 1);
    put16(2, 9);
    put16(4, 0x300);
    put16(6, WORD(m_bytes.size() / 2));
    put16(8, WORD((m_bytes.size() / 2) >> 16));
    put16(10, 2);  // objects
    put16(12, WORD(m_records));
    if (!placeable) return m_bytes;
    std::vector<BYTE> out(22, 0);
    const DWORD key = plat::wmf::kPlaceableKey;
    std::memcpy(out.data(), &key, 4);
    const SHORT fields[] = {SHORT(box.left), SHORT(box.top), SHORT(box.right), SHORT(box.bottom), SHORT(unitsPerInch)};
    std::memcpy(out.data() + 6, fields, sizeof fields);
    out.insert(out.end(), m_bytes.begin(), m_bytes.end());
    return out;
  }

 private:
  void Put16(WORD v) {
    m_bytes.push_back(BYTE(v));
    m_bytes.push_back(BYTE(v >> 8));
  }
  void Put32(DWORD v) {
    Put16(WORD(v));
    Put16(WORD(v >> 16));
  }
  std::vector<BYTE> m_bytes;
  std::size_t m_records = 0;
};

std::vector<BYTE> PenAndBrushWmf() {
  using namespace plat::wmf;
  WmfBuilder b;
  b.Record(META_SETMAPMODE, {MM_ANISOTROPIC})
      .Record(META_SETWINDOWORG, {0, 0})
      .Record(META_SETWINDOWEXT, {kHeight, kWidth})  // y, x
      .Record(META_CREATEPENINDIRECT, {PS_SOLID, 2, 0, 0x00C8, 0x0000})  // style, width (x, y), colour
      .Record(META_SELECTOBJECT, {0})
      .Record(META_CREATEBRUSHINDIRECT, {BS_SOLID, 0x7000, 0x0020, 0})  // style, colour, hatch
      .Record(META_SELECTOBJECT, {1})
      .Record(META_POLYLINE, {4, 10, 10, 60, 30, 20, 80, 90, 70})
      .Record(META_POLYGON, {3, 120, 20, 200, 40, 150, 110});
  return b.Finish(true, RECT{0, 0, kWidth, kHeight}, 96);
}

TEST(MetafileTest, PlaceableWindowsMetafileConvertsToTheSameDrawing) {
  const std::vector<BYTE> file = PenAndBrushWmf();
  ASSERT_EQ(plat::emf::U32(file.data()), plat::wmf::kPlaceableKey);
  // As the importers do: the bytes after the placeable header make a Windows metafile, then an enhanced one.
  HMETAFILE wmf = SetMetaFileBitsEx(UINT(file.size() - 22), file.data() + 22);
  ASSERT_NE(wmf, nullptr) << plat::LastMetafileError().ToUtf8();
  std::vector<BYTE> bits(GetMetaFileBitsEx(wmf, 0, nullptr));
  ASSERT_EQ(GetMetaFileBitsEx(wmf, UINT(bits.size()), bits.data()), file.size() - 22);

  const METAFILEPICT picture{MM_ANISOTROPIC, 6350, 5080, nullptr};
  HENHMETAFILE converted = SetWinMetaFileBits(UINT(bits.size()), bits.data(), nullptr, &picture);
  ASSERT_NE(converted, nullptr) << plat::LastMetafileError().ToUtf8();
  ENHMETAHEADER header{};
  GetEnhMetaFileHeader(converted, sizeof header, &header);
  EXPECT_EQ(header.rclFrame.right, 6350);
  EXPECT_EQ(header.rclFrame.bottom, 5080);

  // The conversion's poly records carry the metafile's own points.
  const Seen* polyline = nullptr;
  const Seen* polygon = nullptr;
  const std::vector<Seen> records = Records(converted);
  for (const Seen& r : records) {
    if (r.type == EMR_POLYLINE16) polyline = &r;
    if (r.type == EMR_POLYGON16) polygon = &r;
  }
  ASSERT_TRUE(polyline && polygon);
  EXPECT_TRUE(SamePoints(PolyPoints(*polyline), kLine, 4));
  EXPECT_TRUE(SamePoints(PolyPoints(*polygon), kTriangle, 3));

  // Playing the Windows metafile, playing its conversion and drawing the calls give the same pixels.
  plat::RasterDC direct(kWidth, kHeight);
  CPen pen(PS_SOLID, 2, RGB(200, 0, 0));
  CBrush brush(RGB(0, 0x70, 0x20));
  direct.SelectObject(&pen);
  direct.SelectObject(&brush);
  direct.Polyline(kLine, 4);
  direct.Polygon(kTriangle, 3);
  plat::RasterDC fromWmf(kWidth, kHeight);
  fromWmf.SetMapMode(MM_ANISOTROPIC);
  fromWmf.SetViewportExt(kWidth, kHeight);
  ASSERT_TRUE(PlayMetaFile(&fromWmf, wmf));
  plat::RasterDC fromEmf(kWidth, kHeight);
  ASSERT_TRUE(PlayEnhMetaFile(&fromEmf, converted, &kPixels));
  EXPECT_EQ(DifferentPixels(direct.Pixels(), fromWmf.Pixels()), 0);
  EXPECT_EQ(DifferentPixels(direct.Pixels(), fromEmf.Pixels()), 0);
  DeleteEnhMetaFile(converted);
  DeleteMetaFile(wmf);
}

// ---- refusals ----

// The scene's bytes with `change` applied.
std::vector<BYTE> Damaged(const std::function<void(std::vector<BYTE>&)>& change) {
  HENHMETAFILE metafile = RecordScene();
  std::vector<BYTE> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
  GetEnhMetaFileBits(metafile, UINT(bytes.size()), bytes.data());
  DeleteEnhMetaFile(metafile);
  change(bytes);
  return bytes;
}

// The offset of the first record of `type`.
std::size_t Find(const std::vector<BYTE>& bytes, DWORD type) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += U32(&bytes[at + 4]))
    if (U32(&bytes[at]) == type) return at;
  return 0;
}

void Put32(std::vector<BYTE>& bytes, std::size_t at, DWORD v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = BYTE(v >> (8 * i));
}

TEST(MetafileTest, BrokenMetafilesAreRefusedWithAReason) {
  const struct {
    const char* what;
    std::function<void(std::vector<BYTE>&)> change;
    const char* reason;
  } cases[] = {
      {"truncated", [](std::vector<BYTE>& b) { b.resize(b.size() / 2); }, "claims"},
      {"truncated, header mended",
       [](std::vector<BYTE>& b) {
         b.resize(Find(b, EMR_RECTANGLE));
         Put32(b, 48, DWORD(b.size()));
       },
       "end-of-file"},
      {"record of size 6", [](std::vector<BYTE>& b) { Put32(b, Find(b, EMR_POLYGON16) + 4, 6); }, "below 8"},
      {"size not a multiple of 4", [](std::vector<BYTE>& b) { Put32(b, Find(b, EMR_POLYGON16) + 4, 30); },
       "multiple of 4"},
      {"record past the end", [](std::vector<BYTE>& b) { Put32(b, Find(b, EMR_RECTANGLE) + 4, 0x10000); },
       "past the end"},
      {"count past its record", [](std::vector<BYTE>& b) { Put32(b, Find(b, EMR_POLYLINE16) + kPolyCount, 5000); },
       "count"},
      {"header claims too much", [](std::vector<BYTE>& b) { Put32(b, 48, DWORD(b.size() + 64)); }, "claims"},
      {"bitmap past its record", [](std::vector<BYTE>& b) { Put32(b, Find(b, EMR_STRETCHDIBITS) + 60, 0x7FFFFFF0); },
       "bitmap"},
  };
  for (const auto& c : cases) {
    const std::vector<BYTE> bytes = Damaged(c.change);
    HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    EXPECT_EQ(metafile, nullptr) << c.what;
    DeleteEnhMetaFile(metafile);
    EXPECT_NE(plat::LastMetafileError().ToUtf8().find(c.reason), std::string::npos)
        << c.what << ": " << plat::LastMetafileError().ToUtf8();
  }
  // A Windows metafile whose record runs past its end is refused too.
  std::vector<BYTE> wmf = PenAndBrushWmf();
  wmf.erase(wmf.begin(), wmf.begin() + 22);
  Put32(wmf, 18, 0x4000);
  EXPECT_EQ(SetMetaFileBitsEx(UINT(wmf.size()), wmf.data()), nullptr);
  EXPECT_FALSE(plat::LastMetafileError().IsEmpty());
}

TEST(MetafileTest, DamagedBytesAreRefusedOrPlayedSafely) {
  // Words of the recorded scene overwritten at random: each damaged picture is refused or plays without harm
  // (the sanitizer build checks the memory).
  HENHMETAFILE metafile = RecordScene();
  std::vector<BYTE> good(GetEnhMetaFileBits(metafile, 0, nullptr));
  GetEnhMetaFileBits(metafile, UINT(good.size()), good.data());
  DeleteEnhMetaFile(metafile);
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  int played = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<BYTE> bytes = good;
    for (int k = 0; k < 3; ++k) {
      const std::size_t at = (next() >> 8) % (bytes.size() / 4) * 4;
      const DWORD value = (next() & 1) ? next() : (next() >> 20);
      Put32(bytes, at, value);
    }
    HENHMETAFILE damaged = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    if (!damaged) continue;
    plat::RasterDC dc(kWidth, kHeight);
    PlayEnhMetaFile(&dc, damaged, &kPixels);
    DeleteEnhMetaFile(damaged);
    ++played;
  }
  EXPECT_GT(played, 0);

  // The same for a Windows metafile, played and converted.
  std::vector<BYTE> wmf = PenAndBrushWmf();
  wmf.erase(wmf.begin(), wmf.begin() + 22);
  int converted = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<BYTE> bytes = wmf;
    for (int k = 0; k < 2; ++k) {
      const std::size_t at = (next() >> 8) % (bytes.size() / 2) * 2;
      const WORD value = WORD((next() & 1) ? next() : (next() >> 24));
      bytes[at] = BYTE(value);
      bytes[at + 1] = BYTE(value >> 8);
    }
    HMETAFILE damaged = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
    if (!damaged) continue;
    plat::RasterDC dc(kWidth, kHeight);
    PlayMetaFile(&dc, damaged);
    const METAFILEPICT picture{MM_ANISOTROPIC, 6350, 5080, nullptr};
    if (HENHMETAFILE enhanced = SetWinMetaFileBits(UINT(bytes.size()), bytes.data(), nullptr, &picture)) {
      PlayEnhMetaFile(&dc, enhanced, &kPixels);
      DeleteEnhMetaFile(enhanced);
      ++converted;
    }
    DeleteMetaFile(damaged);
  }
  EXPECT_GT(converted, 0);
}

struct Replay {
  const ENHMETARECORD* bad;
  std::vector<BOOL> badResults;
};

// Plays each record of the enumeration, and before each also the bad record.
int PlayAlong(HDC hdc, HANDLETABLE* table, const ENHMETARECORD* record, int handles, LPARAM data) {
  auto* replay = reinterpret_cast<Replay*>(data);
  replay->badResults.push_back(PlayEnhMetaFileRecord(hdc, table, replay->bad, UINT(handles)));
  PlayEnhMetaFileRecord(hdc, table, record, UINT(handles));
  return 1;
}

TEST(MetafileTest, PlayingARecordChecksItFirst) {
  // A poly record whose count exceeds its size, handed in by the enumeration's procedure: refused, never drawn.
  RecordBody body;
  body.Rect(RECT{0, 0, 0, 0}).U32(1000).I16(1).I16(2);
  std::vector<BYTE> record(8);
  Put32(record, 0, EMR_POLYLINE16);
  Put32(record, 4, DWORD(8 + body.Size()));
  record.insert(record.end(), body.Data().begin(), body.Data().end());
  std::vector<DWORD> aligned((record.size() + 3) / 4);
  std::memcpy(aligned.data(), record.data(), record.size());

  HENHMETAFILE metafile = RecordScene();
  plat::RecordingDC dc(kWidth, kHeight);
  Replay replay{reinterpret_cast<const ENHMETARECORD*>(aligned.data()), {}};
  ASSERT_TRUE(EnumEnhMetaFile(&dc, metafile, PlayAlong, &replay, &kPixels));
  ASSERT_FALSE(replay.badResults.empty());
  for (BOOL played : replay.badResults) EXPECT_FALSE(played);
  // The enumeration's own records were played: one polyline, with the recorded points.
  EXPECT_EQ(dc.Count("Polyline"), 1);
  EXPECT_EQ(dc.DevicePoints("Polyline").size(), 4u);
  DeleteEnhMetaFile(metafile);
}

}  // namespace
