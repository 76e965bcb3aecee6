// The design file's header block: its layout at each version, the preview picture and its drawing.
#include "kuv/model/design_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "kuv/model/design_file_info.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/tests/live_allocations.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/raster_dc.h"
#include "platform/io/archive_text.h"
#include "platform/testkit/fake_clock.h"
#include "platform/ui/message_box.h"

namespace kuv {
namespace {

using Bytes = std::vector<BYTE>;

Bytes Stored(const std::function<void(CArchive&)>& body) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    body(ar);
    ar.Close();
  }
  Bytes bytes(std::size_t(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

// Runs `body` on a loading archive over `bytes`; answers the bytes it left unread.
ULONGLONG Loaded(const Bytes& bytes, const std::function<void(CArchive&)>& body) {
  CMemFile file;
  if (!bytes.empty()) file.Write(bytes.data(), UINT(bytes.size()));
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  body(ar);
  ULONGLONG left = 0;
  BYTE b;
  while (ar.Read(&b, 1) == 1) ++left;
  return left;
}

bool EndsWith(const Bytes& bytes, const Bytes& tail) {
  return bytes.size() >= tail.size() && std::equal(tail.begin(), tail.end(), bytes.end() - std::ptrdiff_t(tail.size()));
}

// An editing state without a canvas (nothing is rendered), with a default table; it frees what a read made.
struct State {
  State() { state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>(); }
  ~State() { tagDocEditState::ReleaseMembers(&state); }
  tagDocEditState state;
};

void NameForms(tagSequinFormTable& table, const char16_t* prefix) {
  for (int i = 0; i < tagSequinFormTable::kFormCount; ++i) table.m_Forms[i].m_strName.Format(u"%s%d", prefix, i);
  for (int i = 0; i < tagSequinFormTable::kMoreFormCount; ++i)
    table.m_MoreForms[i].m_strName.Format(u"%sB%d", prefix, i);
}

void FillFileInfo(tagDocEditState& state) {
  auto* info = state.m_pFileInfo = new tagDesignFileInfo;
  info->nValue0 = 11;
  info->nValue1 = 12;
  info->nValue2 = 13;
  info->nValue3 = 14;
  info->strName = u"花版一";
  info->strDesigner = u"设计者";
  info->strText3 = u"three";
  info->strNumber = u"No. 7";
  info->strPrice = u"12.50";
  info->strText6 = u"six";
  info->strText7 = u"seven";
  info->strText8 = u"not stored";
  info->nDataBytes = 3;
  info->pData = std::make_unique<BYTE[]>(3);
  info->pData[0] = 1, info->pData[1] = 2, info->pData[2] = 3;
}

Bytes SavedHeader(tagDocEditState* state, tagDesignFileHeader& header, double* version = nullptr) {
  double written = 0;
  Bytes bytes = Stored([&](CArchive& ar) { EXPECT_EQ(SerializeDesignHeader(ar, state, &header, &written, false), 1); });
  if (version) *version = written;
  return bytes;
}

class DesignHeader : public ::testing::Test {
 protected:
  DesignHeader() { clock.SetTime(1709967900);  /* 2024-03-09 07:05:00 UTC */ }
  ~DesignHeader() override { g_dDesignFileVersion = kCurrentDesignFileVersion; }

  plat::test::FakeClock clock;
  plat::ScriptedMessageBoxes boxes;
};

TEST_F(DesignHeader, ASaveAt888ReadsBackEveryFieldAndEachSaveStampsAfresh) {
  State saved;
  NameForms(saved.state.m_pDocDefaults->m_SequinForms, u"S");
  FillFileInfo(saved.state);
  tagDesignFileHeader header;
  header.nStitches = 4321;
  header.nColorChanges = 5;
  double version = 0;
  const Bytes bytes = SavedHeader(&saved.state, header, &version);
  EXPECT_EQ(version, 8.88);

  const CString stamp = u"[Ver:0][2024-3-9]:[7:5][1.0.0.01][8.88][\n V1.0[N]]";
  EXPECT_TRUE(FormatDesignFileStamp(8.88) == stamp);
  EXPECT_TRUE(EndsWith(bytes, Stored([&](CArchive& ar) { ar << stamp; })));

  State read;
  delete read.state.m_pFileInfo;
  read.state.m_pFileInfo = new tagDesignFileInfo;  // an old record is replaced
  read.state.m_pDocDefaults.reset();               // a missing table is made
  tagDesignFileHeader back;
  double readVersion = 0;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) {
              EXPECT_EQ(SerializeDesignHeader(ar, &read.state, &back, &readVersion, false), 1);
            }),
            0u);
  EXPECT_EQ(readVersion, 8.88);
  EXPECT_EQ(back.nStitches, 4321);
  EXPECT_EQ(back.nColorChanges, 5);
  EXPECT_EQ(back.dWidth, 210.0);  // nothing rendered without a canvas
  EXPECT_EQ(back.dHeight, 165.0);
  EXPECT_EQ(back.nPreviewBytes, 0);
  EXPECT_EQ(back.pPreview, nullptr);
  ASSERT_NE(read.state.m_pDocDefaults, nullptr);
  const tagSequinFormTable& forms = read.state.m_pDocDefaults->m_SequinForms;
  EXPECT_TRUE(forms.m_Forms[14].m_strName == u"S14");
  EXPECT_TRUE(forms.m_MoreForms[7].m_strName == u"SB7");
  const tagDesignFileInfo* info = read.state.m_pFileInfo;
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->nValue0, 11);
  EXPECT_EQ(info->nValue1, 12);
  EXPECT_EQ(info->nValue2, 13);
  EXPECT_EQ(info->nValue3, 14);
  EXPECT_TRUE(info->strName == u"花版一");
  EXPECT_TRUE(info->strDesigner == u"设计者");
  EXPECT_TRUE(info->strText3 == u"three");
  EXPECT_TRUE(info->strNumber == u"No. 7");
  EXPECT_TRUE(info->strPrice == u"12.50");
  EXPECT_TRUE(info->strText6 == u"six");
  EXPECT_TRUE(info->strText7 == u"seven");
  EXPECT_TRUE(info->strText8.IsEmpty());
  ASSERT_EQ(info->nDataBytes, 3);
  EXPECT_EQ(info->pData[2], 3);
  EXPECT_TRUE(boxes.Shown().empty());

  // The narrow texts are code page 936 bytes.
  const Bytes name = Stored([](CArchive& ar) { plat::WriteNarrowText(ar, u"花版一", 936); });
  EXPECT_EQ(std::search(bytes.begin(), bytes.end(), name.begin(), name.end()) != bytes.end(), true);

  clock.Advance(86400 * 1000 + 60 * 1000);
  const Bytes again = SavedHeader(&saved.state, header);
  EXPECT_TRUE(EndsWith(again, Stored([](CArchive& ar) {
    ar << CString(u"[Ver:0][2024-3-10]:[7:6][1.0.0.01][8.88][\n V1.0[N]]");
  })));
}

// Walks a written block by the layout of its version and answers the bytes left.
struct Layout {
  double version;
  bool marker, defaults, fileInfo, stamp;
};

ULONGLONG WalkLayout(const Bytes& bytes, const Layout& l) {
  return Loaded(bytes, [&](CArchive& ar) {
    double v = 0;
    ar >> v;
    EXPECT_EQ(v, l.version);
    if (l.marker) {
      CString marker;
      ar >> marker;
      EXPECT_TRUE(marker == u"EMFFile100");
    }
    INT i = 0;
    double d = 0;
    ar >> i >> i >> d >> d >> i;
    EXPECT_EQ(i, 0);  // no preview
    if (l.defaults) {
      BYTE flag = 0;
      ar >> flag;
      EXPECT_EQ(flag, 1);
      tagSequinFormTable table;
      SerializeSequinFormTable(&table, ar, v);
    }
    if (l.fileInfo) {
      BYTE flag = 0;
      float one = 0;
      ar >> flag >> one >> i >> i >> i;
      EXPECT_EQ(flag, 1);
      EXPECT_EQ(one, 1.0f);
      CString text;
      for (int k = 0; k < 7; ++k) plat::ReadText(ar, text, 936);
      INT dataBytes = 0;
      ar >> i >> dataBytes;
      std::vector<BYTE> data(static_cast<std::size_t>(dataBytes));
      ar.EnsureRead(data.data(), UINT(dataBytes));
    }
    if (l.stamp) {
      CString stamp;
      ar >> stamp;
      EXPECT_EQ(stamp.Left(5), CString(u"[Ver:"));
    }
  });
}

TEST_F(DesignHeader, EachVersionWritesAndReadsItsOwnFields) {
  const Layout layouts[] = {
      {2.8, false, false, false, false},  {2.9, false, true, false, false}, {3.65, false, true, false, true},
      {8.6, true, true, false, true},     {8.68, true, true, true, true},  {8.88, true, true, true, true},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.version);
    g_dDesignFileVersion = l.version;
    State saved;
    FillFileInfo(saved.state);
    tagDesignFileHeader header;
    const Bytes bytes = SavedHeader(&saved.state, header);
    EXPECT_EQ(WalkLayout(bytes, l), 0u);

    State read;
    read.state.m_pFileInfo = new tagDesignFileInfo;
    tagDesignFileHeader back;
    EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) {
                EXPECT_EQ(SerializeDesignHeader(ar, &read.state, &back, nullptr, false), 1);
              }),
              0u);
    // Reading a block with file information replaces the record; one without leaves it alone.
    EXPECT_EQ(read.state.m_pFileInfo != nullptr, true);
    if (l.fileInfo) {
      EXPECT_TRUE(read.state.m_pFileInfo->strName == u"花版一");
    }
  }
}

TEST_F(DesignHeader, A365FileReadsNineSequinFormsAndAllEightBeadForms) {
  g_dDesignFileVersion = 3.65;
  State saved;
  NameForms(saved.state.m_pDocDefaults->m_SequinForms, u"S");
  tagDesignFileHeader header;
  const Bytes bytes = SavedHeader(&saved.state, header);

  State read;
  NameForms(read.state.m_pDocDefaults->m_SequinForms, u"R");
  tagDesignFileHeader back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeDesignHeader(ar, &read.state, &back, nullptr, false); }), 0u);
  const tagSequinFormTable& forms = read.state.m_pDocDefaults->m_SequinForms;
  EXPECT_TRUE(forms.m_Forms[0].m_strName == u"S0");
  EXPECT_TRUE(forms.m_Forms[8].m_strName == u"S8");
  EXPECT_TRUE(forms.m_Forms[9].m_strName == u"R9");
  EXPECT_TRUE(forms.m_Forms[14].m_strName == u"R14");
  for (int i = 0; i < tagSequinFormTable::kMoreFormCount; ++i) {
    CString name;
    name.Format(u"SB%d", i);
    EXPECT_TRUE(forms.m_MoreForms[i].m_strName == name);
  }
}

TEST_F(DesignHeader, NewerVersionsAreRefused) {
  const struct {
    double version;
    bool quiet;
    bool message;
  } cases[] = {{9.0, false, true}, {9.0, true, false}, {25.0, true, true}, {30.0, false, true}, {30.0, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const Bytes bytes = Stored([&](CArchive& ar) {
      ar << c.version;
      if (c.version < 20.0) ar << CString(u"EMFFile100");
      ar << INT(9) << INT(9);
    });
    const std::size_t shownBefore = boxes.Shown().size();
    tagDesignFileHeader header;
    header.nStitches = 77;
    double version = 0;
    Loaded(bytes, [&](CArchive& ar) { EXPECT_EQ(SerializeDesignHeader(ar, nullptr, &header, &version, c.quiet), 0); });
    EXPECT_EQ(version, c.version);
    EXPECT_EQ(header.nStitches, 77);
    ASSERT_EQ(boxes.Shown().size(), shownBefore + (c.message ? 1 : 0));
    if (c.message) {
      EXPECT_TRUE(boxes.Shown().back().text == u"文件版本读取失败!");
    }
  }
}

// ---- the preview ----

// A header block of version 2.0 (no defaults, no stamp) around the given preview bytes.
Bytes BlockWithPreview(const Bytes& preview, INT length) {
  return Stored([&](CArchive& ar) {
    ar << 2.0 << INT(1) << INT(100) << 16.5 << 33.0 << length;
    if (!preview.empty()) ar.Write(preview.data(), UINT(preview.size()));
  });
}

// A 2 x 2 picture: top row red, green; bottom row blue, white.
plat::Dib Quad(int bits) {
  std::vector<RGBQUAD> palette;
  if (bits == 8) palette = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {255, 255, 255, 0}};
  plat::Dib dib(2, 2, bits, palette);
  if (bits == 8) {
    dib.BottomUpRow(1)[0] = 0, dib.BottomUpRow(1)[1] = 1;
    dib.BottomUpRow(0)[0] = 2, dib.BottomUpRow(0)[1] = 3;
    return dib;
  }
  const BYTE top[] = {0, 0, 255, 0, 255, 0};
  const BYTE bottom[] = {255, 0, 0, 255, 255, 255};
  std::memcpy(dib.BottomUpRow(1), top, 6);
  std::memcpy(dib.BottomUpRow(0), bottom, 6);
  return dib;
}

void SetPreview(tagDesignFileHeader& header, const Bytes& bytes) {
  header.nPreviewBytes = INT(bytes.size());
  header.pPreview = std::make_unique<BYTE[]>(bytes.size());
  std::memcpy(header.pPreview.get(), bytes.data(), bytes.size());
}

TEST_F(DesignHeader, APreviewOfLengthZeroIsNeitherReadNorDrawn) {
  const Bytes block = BlockWithPreview({}, 0);
  EXPECT_EQ(block.size(), 8u + 4 + 4 + 8 + 8 + 4);
  tagDesignFileHeader header;
  EXPECT_EQ(Loaded(block, [&](CArchive& ar) {
              EXPECT_EQ(SerializeDesignHeader(ar, nullptr, &header, nullptr, false), 1);
            }),
            0u);
  EXPECT_EQ(header.nPreviewBytes, 0);
  EXPECT_EQ(header.pPreview, nullptr);
  EXPECT_EQ(header.nStitches, 100);
  EXPECT_EQ(header.dWidth, 33.0);
  plat::RasterDC dc(4, 4);
  EXPECT_FALSE(DrawHeaderPreview(&header, &dc, 0, 0, 4, 4));
  EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 255, 255));
}

TEST_F(DesignHeader, A24BitPreviewWithoutUsedColoursDrawsWithoutPaletteFromBehindTheHeader) {
  const Bytes bmp = Quad(24).ToBmpBytes();
  tagDesignFileHeader header;
  EXPECT_EQ(Loaded(BlockWithPreview(bmp, INT(bmp.size())),
                   [&](CArchive& ar) { SerializeDesignHeader(ar, nullptr, &header, nullptr, false); }),
            0u);
  ASSERT_EQ(header.nPreviewBytes, INT(bmp.size()));
  tagPreviewLayout layout;
  ASSERT_TRUE(MeasureHeaderPreview(header, layout));
  EXPECT_FALSE(layout.bPalette);
  EXPECT_EQ(layout.nColors, ULONGLONG(1) << 24);
  EXPECT_EQ(layout.nBitsOffset, 40u);

  plat::RasterDC dc(6, 6, RGB(9, 9, 9));
  ASSERT_TRUE(DrawHeaderPreview(&header, &dc, 1, 1, 4, 4));
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(9, 9, 9));
  EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(dc.GetPixel(4, 1), RGB(0, 255, 0));
  EXPECT_EQ(dc.GetPixel(1, 4), RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(4, 4), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetPixel(5, 5), RGB(9, 9, 9));

  // An 8-bit picture takes its colours from its table; its count is small enough for a palette.
  SetPreview(header, Quad(8).ToBmpBytes());
  ASSERT_TRUE(MeasureHeaderPreview(header, layout));
  EXPECT_TRUE(layout.bPalette);
  EXPECT_EQ(layout.nBitsOffset, 40u + 4 * layout.nColors);
  ASSERT_TRUE(DrawHeaderPreview(&header, &dc, 0, 0, 2, 2));
  EXPECT_EQ(dc.GetPixel(1, 0), RGB(0, 255, 0));
  EXPECT_EQ(dc.GetPixel(0, 1), RGB(0, 0, 255));
}

TEST_F(DesignHeader, APreviewThatDoesNotFitItsLengthIsNotDrawn) {
  const Bytes good = Quad(24).ToBmpBytes();
  auto patched = [&](std::size_t at, std::initializer_list<BYTE> values) {
    Bytes b = good;
    std::copy(values.begin(), values.end(), b.begin() + std::ptrdiff_t(at));
    return b;
  };
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"not BM", patched(0, {'B', 'N'})},
      {"shorter than both headers", Bytes(good.begin(), good.begin() + 53)},
      {"header size 124", patched(14, {124})},
      {"bit count 7", patched(14 + 14, {7})},
      {"used colours past the end", patched(14 + 32, {200})},
      {"pixel bits one byte short", Bytes(good.begin(), good.end() - 1)},
      {"run-length compressed", patched(14 + 16, {BI_RLE8})},
      {"width 0", patched(14 + 4, {0})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tagDesignFileHeader header;
    SetPreview(header, c.bytes);
    plat::RasterDC dc(4, 4);
    EXPECT_FALSE(DrawHeaderPreview(&header, &dc, 0, 0, 4, 4));
  }
  tagDesignFileHeader header;
  SetPreview(header, good);
  header.nPreviewBytes -= 1;  // the block says less than the picture needs
  plat::RasterDC dc(4, 4);
  EXPECT_FALSE(DrawHeaderPreview(&header, &dc, 0, 0, 4, 4));
  EXPECT_FALSE(DrawHeaderPreview(nullptr, &dc, 0, 0, 4, 4));
}

TEST_F(DesignHeader, ALengthBeyondTheEndFailsWithEndOfFileAndKeepsNothing) {
  const Bytes bmp = Quad(24).ToBmpBytes();
  const struct {
    const char* what;
    Bytes block;
  } cases[] = {
      {"preview", BlockWithPreview(bmp, INT(bmp.size()) + 1)},
      {"huge preview", BlockWithPreview({}, 0x7FFFFFFF)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tagDesignFileHeader header;
    SetPreview(header, bmp);  // the picture of the previous file
    const long long before = test::LiveAllocations();
    int cause = -1;
    try {
      Loaded(c.block, [&](CArchive& ar) { SerializeDesignHeader(ar, nullptr, &header, nullptr, false); });
    } catch (const CArchiveException& e) {
      cause = e.m_cause;
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile);
    EXPECT_EQ(header.pPreview, nullptr);
    EXPECT_EQ(header.nPreviewBytes, 0);
    EXPECT_EQ(test::LiveAllocations(), before - 1);  // only the old picture went
  }

  // The file information's data block likewise.
  g_dDesignFileVersion = 8.88;
  State saved;
  FillFileInfo(saved.state);
  saved.state.m_pDocDefaults.reset();
  tagDesignFileHeader header;
  Bytes bytes = SavedHeader(&saved.state, header);
  // The data block (3 bytes) and the stamp follow the length: cut both off and claim more.
  const Bytes stamp = Stored([](CArchive& ar) { ar << FormatDesignFileStamp(8.88); });
  bytes.resize(bytes.size() - stamp.size() - 3);
  bytes[bytes.size() - 4] = 0x10;
  State read;
  int cause = -1;
  try {
    Loaded(bytes, [&](CArchive& ar) { SerializeDesignHeader(ar, &read.state, &header, nullptr, false); });
  } catch (const CArchiveException& e) {
    cause = e.m_cause;
  }
  EXPECT_EQ(cause, CArchiveException::endOfFile);
  ASSERT_NE(read.state.m_pFileInfo, nullptr);
  EXPECT_TRUE(read.state.m_pFileInfo->strName == u"花版一");
  EXPECT_EQ(read.state.m_pFileInfo->pData, nullptr);
  EXPECT_EQ(read.state.m_pFileInfo->nDataBytes, 0);
}

}  // namespace
}  // namespace kuv
