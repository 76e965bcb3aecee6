// The design file through the document: round trips, the version rules and files that are refused or broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "kuv/app/tarvellon_doc.h"
#include "kuv/app/tests/app_test_util.h"
#include "kuv/model/content.h"
#include "kuv/model/design_file_info.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/globals.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/store.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"

namespace kuv {
namespace {

using plat::test::ByteVector;
using testing::Sandbox;

const char16_t kRefused[] = u"文件版本读取失败!";
const char16_t kBroken[] = u"不支持的文件格式！";

constexpr INT kTestObjectCode = INT(ObjectType::Text);

// An object that stores its number and its outline points.
class TestObject : public CDrawObject {
 public:
  TestObject() {
    ObjType = kTestObjectCode;
    Kind = INT(ObjectKind::Text);
  }
  DesignPointList* GetOutlineList() override { return &points; }
  void SerializeObject(CArchive& ar, const double* version) override {
    double v = *version;
    if (ar.IsStoring()) ar << ObjectNumber;
    else ar >> ObjectNumber;
    SerializeSuDPointList(&points, ar, v);
  }
  DesignPointList points;
};

CDrawObject* MakeTestObject(tagDocEditState&) { return new TestObject; }

void AddObject(CDesignContent& canvas, INT number) {
  auto* node = new CDrawObjectNew;
  auto* object = new TestObject;
  object->ObjectNumber = number;
  object->points.AddTail(tagsu_dPOINT{double(number), double(-10 * number)});
  node->pObject = object;
  object->ChainEntry = node;
  node->pPrev = canvas.m_pTail;
  if (canvas.m_pTail != nullptr) canvas.m_pTail->pNext = node;
  if (canvas.m_pHead == nullptr) canvas.m_pHead = node;
  canvas.m_pTail = node;
}

std::vector<INT> ChainNumbers(const CDesignContent& canvas) {
  std::vector<INT> numbers;
  for (const CDrawObjectNew* n = canvas.m_pHead; n != nullptr; n = n->pNext) numbers.push_back(n->pObject->ObjectNumber);
  return numbers;
}

// A document that writes at a version of the test's choice.
class VersionedDoc : public CTarvellonDoc {
 public:
  explicit VersionedDoc(double version) : CTarvellonDoc(ReaderOnly{}), m_dVersion(version) {}
  double WriteVersion() const override { return m_dVersion; }
  double m_dVersion;
};

tagThread_Para Thread(INT code, const char16_t* type) {
  tagThread_Para entry;
  ResetThreadEntry(entry);
  entry.nNumber = code * 10;
  entry.strFolder = u"Elsewhere\\";
  entry.strFileName = u"1.tdb";
  entry.strName = u"丝线";
  entry.nValid = 1;
  entry.nColorIndex = 42;
  entry.nCode = code;
  entry.strType = type;
  entry.dThickness = 0.4;
  entry.nRed = code;
  entry.nGreen = 20;
  entry.nBlue = 30;
  entry.nColorValid = 1;
  return entry;
}

void GiveInfo(tagDocEditState& state, const char16_t* name) {
  delete state.m_pFileInfo;
  state.m_pFileInfo = new tagDesignFileInfo;
  state.m_pFileInfo->strName = name;
  state.m_pFileInfo->strDesigner = u"设计师";
  state.m_pFileInfo->strPrice = u"12元";
  state.m_pFileInfo->nValue3 = 5;
  state.m_pFileInfo->nDataBytes = 4;
  state.m_pFileInfo->pData = std::make_unique<BYTE[]>(4);
  const BYTE attachment[4] = {0xA1, 0xB2, 0xC3, 0xD4};
  std::memcpy(state.m_pFileInfo->pData.get(), attachment, 4);
}

class DesignFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterObjectConstructor(kTestObjectCode, MakeTestObject); }
  static void TearDownTestSuite() { RegisterObjectConstructor(kTestObjectCode, nullptr); }
  ByteVector Write(CTarvellonDoc& doc) {
    BOOL done = FALSE;
    ByteVector bytes = plat::test::Stored([&](CArchive& ar) { done = doc.ArchiveDesign(ar, FALSE); });
    EXPECT_TRUE(done);
    return bytes;
  }
  // Reads into `doc`; the result, and whether every byte was taken.
  BOOL Read(CTarvellonDoc& doc, const ByteVector& bytes, BOOL quiet = FALSE, bool* allRead = nullptr) {
    BOOL done = FALSE;
    const std::size_t used = plat::test::Loaded(bytes, [&](CArchive& ar) { done = doc.ArchiveDesign(ar, quiet); });
    if (allRead) *allRead = used == bytes.size();
    return done;
  }
  std::vector<CString> Messages() const {
    std::vector<CString> texts;
    for (const auto& shown : m_sandbox.m_boxes.Shown()) texts.push_back(shown.text);
    return texts;
  }

  Sandbox m_sandbox;
};

TEST_F(DesignFileTest, OptionsPaletteAndDesignInformationReadBackEqual) {
  CTarvellonDoc doc{CTarvellonDoc::ReaderOnly{}};
  tagSystemOptions& o = doc.m_SystemOptions;
  o.m_clrBackground = 0x112233;
  o.m_clrSelectedControlPointFill = 0x445566;
  o.m_nNeedlePointForm = 0;
  o.m_bSnapToGrid = 1;
  o.m_dResolution = 120.0;
  o.m_dGridX = 7.5;
  o.m_dGridY = 2.5;
  o.m_nSaveMinutes = 25;
  doc.m_ThreadPalette.AddTail(Thread(101, u"Poly"));
  doc.m_ThreadPalette.AddTail(Thread(102, u"人造丝"));
  GiveInfo(doc.m_EditState, u"花版一");
  AddObject(*doc.m_EditState.m_pCanvas, 1);
  AddObject(*doc.m_EditState.m_pCanvas, 2);
  const ByteVector bytes = Write(doc);

  CTarvellonDoc back{CTarvellonDoc::ReaderOnly{}};
  bool allRead = false;
  ASSERT_TRUE(Read(back, bytes, FALSE, &allRead));
  EXPECT_TRUE(allRead);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ChainNumbers(*back.m_EditState.m_pCanvas), (std::vector<INT>{1, 2}));
  const auto* second = static_cast<const TestObject*>(back.m_EditState.m_pCanvas->m_pTail->pObject);
  ASSERT_EQ(second->points.GetCount(), 1);
  EXPECT_EQ(second->points.GetHead().y, -20);
  const tagSystemOptions& r = back.m_SystemOptions;
  EXPECT_EQ(r.m_clrBackground, 0x112233u);
  EXPECT_EQ(r.m_clrSelectedControlPointFill, 0x445566u);
  EXPECT_EQ(r.m_nNeedlePointForm, 0);
  EXPECT_EQ(r.m_bSnapToGrid, 1);
  EXPECT_EQ(r.m_dResolution, 120.0);
  EXPECT_EQ(r.m_dGridX, 7.5);
  EXPECT_EQ(r.m_dGridY, 2.5);
  EXPECT_EQ(r.m_nSaveMinutes, 25);
  // The options reach the editing state and its pens.
  EXPECT_EQ(back.m_EditState.m_clrBackground, 0x112233u);
  EXPECT_EQ(back.m_EditState.m_nBackupMinutes, 25);

  ASSERT_EQ(back.m_ThreadPalette.GetCount(), 2);
  const tagThread_Para& thread = back.m_ThreadPalette.GetTail();
  EXPECT_EQ(thread.nNumber, 1020);
  EXPECT_EQ(thread.strFileName, u"1.tdb");
  EXPECT_EQ(thread.strName, u"丝线");
  EXPECT_EQ(thread.nCode, 102);
  EXPECT_EQ(thread.strType, u"人造丝");
  EXPECT_EQ(thread.dThickness, 0.4);
  EXPECT_EQ(thread.nRed, 102);
  EXPECT_EQ(thread.nColorValid, 1);
  EXPECT_EQ(thread.strFolder, ProgramPaletteFolder());  // the first text becomes the palette folder
  EXPECT_EQ(thread.nColorIndex, 0);                      // not stored

  const tagDesignFileInfo* info = back.m_EditState.m_pFileInfo;
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->strName, u"花版一");  // narrow texts in code page 936
  EXPECT_EQ(info->strDesigner, u"设计师");
  EXPECT_EQ(info->strPrice, u"12元");
  EXPECT_EQ(info->nValue3, 5);
  ASSERT_EQ(info->nDataBytes, 4);
  EXPECT_EQ(info->pData[3], 0xD4);
  EXPECT_EQ(g_dDesignFileVersion, kCurrentDesignFileVersion);
}

TEST_F(DesignFileTest, MarkerTrailerAndDesignInformationFollowTheirThresholds) {
  const std::u16string marker = u"EMFFile100";
  struct Case {
    double version;
    bool marker, trailer, info;
  };
  const Case cases[] = {
      {8.57, false, false, false}, {8.58, true, false, false}, {8.62, true, false, false},
      {8.63, true, true, false},   {8.67, true, true, false},  {8.68, true, true, true},
  };
  for (const Case& c : cases) {
    VersionedDoc doc(c.version);
    GiveInfo(doc.m_EditState, u"写的");
    const ByteVector bytes = Write(doc);
    const auto* begin = reinterpret_cast<const char*>(bytes.data());
    const std::string text(begin, bytes.size());
    const std::string markerBytes(reinterpret_cast<const char*>(marker.data()), marker.size() * 2);
    EXPECT_EQ(text.find(markerBytes) != std::string::npos, c.marker) << c.version;
    const bool endsWithTrailer = bytes.size() >= 4 && bytes[bytes.size() - 4] == 14 &&
                                 bytes[bytes.size() - 3] == 15 && bytes[bytes.size() - 2] == 1 &&
                                 bytes[bytes.size() - 1] == 2;
    EXPECT_EQ(endsWithTrailer, c.trailer) << c.version;

    CTarvellonDoc back{CTarvellonDoc::ReaderOnly{}};
    GiveInfo(back.m_EditState, u"读者的");
    bool allRead = false;
    ASSERT_TRUE(Read(back, bytes, FALSE, &allRead)) << c.version;
    EXPECT_TRUE(allRead) << c.version;
    ASSERT_NE(back.m_EditState.m_pFileInfo, nullptr) << c.version;
    EXPECT_EQ(back.m_EditState.m_pFileInfo->strName, c.info ? u"写的" : u"读者的") << c.version;
  }
}

TEST_F(DesignFileTest, AnOlderFlavourWriteLeavesTheReadersInformationAndInterval) {
  CTarvellonDoc doc{CTarvellonDoc::ReaderOnly{}};
  doc.m_bWriteV5 = 1;
  doc.m_SystemOptions.m_nSaveMinutes = 25;
  GiveInfo(doc.m_EditState, u"写的");
  const ByteVector bytes = Write(doc);
  EXPECT_EQ(g_dDesignFileVersion, kCurrentDesignFileVersion);

  CTarvellonDoc back{CTarvellonDoc::ReaderOnly{}};
  back.m_SystemOptions.m_nSaveMinutes = 33;
  GiveInfo(back.m_EditState, u"读者的");
  bool allRead = false;
  ASSERT_TRUE(Read(back, bytes, FALSE, &allRead));
  EXPECT_TRUE(allRead);
  EXPECT_EQ(back.m_SystemOptions.m_nSaveMinutes, 33);
  ASSERT_NE(back.m_EditState.m_pFileInfo, nullptr);
  EXPECT_EQ(back.m_EditState.m_pFileInfo->strName, u"读者的");
}

TEST_F(DesignFileTest, ALowPixelRatioReadsAs65AndPalettesAreAppendedTo) {
  for (double ratio : {29.9, 30.0}) {
    CTarvellonDoc doc{CTarvellonDoc::ReaderOnly{}};
    doc.m_SystemOptions.m_dResolution = ratio;
    const ByteVector bytes = Write(doc);
    CTarvellonDoc back{CTarvellonDoc::ReaderOnly{}};
    back.m_ThreadPalette.AddTail(Thread(7, u"Own"));
    ASSERT_TRUE(Read(back, bytes));
    EXPECT_EQ(back.m_SystemOptions.m_dResolution, ratio < 30.0 ? 65.0 : 30.0);
    EXPECT_EQ(back.m_ThreadPalette.GetCount(), 1);  // an empty palette block adds nothing
  }
  CTarvellonDoc doc{CTarvellonDoc::ReaderOnly{}};
  doc.m_ThreadPalette.AddTail(Thread(1, u"A"));
  doc.m_ThreadPalette.AddTail(Thread(2, u"B"));
  const ByteVector bytes = Write(doc);
  CTarvellonDoc back{CTarvellonDoc::ReaderOnly{}};
  back.m_ThreadPalette.AddTail(Thread(7, u"Own"));
  ASSERT_TRUE(Read(back, bytes));
  ASSERT_EQ(back.m_ThreadPalette.GetCount(), 3);
  EXPECT_EQ(back.m_ThreadPalette.GetHead().nCode, 7);
  EXPECT_EQ(back.m_ThreadPalette.GetTail().nCode, 2);
}

TEST_F(DesignFileTest, NewerVersionsAreRefusedAndTheReadFails) {
  struct Case {
    double version;
    BOOL quiet;
    bool shown;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {8.881, FALSE, true}, {8.881, TRUE, false}, {30.0, FALSE, true}, {30.0, TRUE, false},
      {25.0, TRUE, true},   {25.0, FALSE, true},  {nan, FALSE, true},  {-1.0, TRUE, false},
  };
  for (const Case& c : cases) {
    VersionedDoc doc(c.version);
    const ByteVector bytes = Write(doc);
    const std::size_t before = Messages().size();
    CTarvellonDoc back{CTarvellonDoc::ReaderOnly{}};
    back.m_ThreadPalette.AddTail(Thread(7, u"Own"));
    EXPECT_FALSE(Read(back, bytes, c.quiet)) << c.version;
    const std::vector<CString> shown = Messages();
    ASSERT_EQ(shown.size() - before, c.shown ? 1u : 0u) << c.version << " " << c.quiet;
    if (c.shown) EXPECT_EQ(shown.back(), kRefused);
    EXPECT_EQ(back.m_ThreadPalette.GetCount(), 1) << c.version;  // nothing after the version was read
  }

  // The framework's open fails without a second message.
  VersionedDoc newer(9.0);
  const ByteVector bytes = Write(newer);
  CTarvellonDoc back{CTarvellonDoc::ReaderOnly{}};
  EXPECT_THROW(plat::test::Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), CUserException);
}

TEST_F(DesignFileTest, BrokenFilesFailWithTheirMessage) {
  CTarvellonDoc doc{CTarvellonDoc::ReaderOnly{}};
  GiveInfo(doc.m_EditState, u"附件");
  doc.m_ThreadPalette.AddTail(Thread(1, u"A"));
  AddObject(*doc.m_EditState.m_pCanvas, 1);
  AddObject(*doc.m_EditState.m_pCanvas, 2);
  const ByteVector bytes = Write(doc);

  ByteVector attachmentTooLong = bytes;
  const BYTE attachment[4] = {0xA1, 0xB2, 0xC3, 0xD4};
  const auto at = std::search(attachmentTooLong.begin(), attachmentTooLong.end(), attachment, attachment + 4);
  ASSERT_NE(at, attachmentTooLong.end());
  const INT huge = 0x7FFFFFF0;
  std::memcpy(&*(at - 4), &huge, 4);

  // The palette count sits before the one entry; the entry ends with the trailer's four bytes after it.
  ByteVector paletteTooLong = bytes;
  tagThread_Para entry = Thread(1, u"A");
  const std::size_t entryBytes = plat::test::Stored([&](CArchive& ar) { ArchiveThreadEntry(entry, ar); }).size();
  const std::size_t countAt = bytes.size() - 4 - entryBytes - 4;
  ASSERT_EQ(bytes[countAt], 1);
  std::memcpy(&paletteTooLong[countAt], &huge, 4);

  const ByteVector cases[] = {
      ByteVector(bytes.begin(), bytes.end() - 2),
      ByteVector(bytes.begin(), bytes.end() - 4 - entryBytes / 2),
      ByteVector(bytes.begin(), bytes.begin() + 40),
      ByteVector(bytes.begin(), bytes.begin() + std::ptrdiff_t(countAt) - 40),  // inside the content
      attachmentTooLong,
      paletteTooLong,
  };
  for (const ByteVector& broken : cases) {
    const std::size_t before = Messages().size();
    CTarvellonDoc back{CTarvellonDoc::ReaderOnly{}};
    EXPECT_FALSE(Read(back, broken)) << broken.size();
    ASSERT_EQ(Messages().size(), before + 1) << broken.size();
    EXPECT_EQ(Messages().back(), kBroken);
  }
}

TEST_F(DesignFileTest, AFailedWriteSaysSoAndTheOptionsAndPensAreRefreshed) {
  CTarvellonDoc doc{CTarvellonDoc::ReaderOnly{}};
  doc.m_SystemOptions.m_clrOutline = 0x0000FF;  // not applied yet
  g_bUseProgramParmDefaults = 0;
  BYTE small[64] = {};
  CMemFile file(small, sizeof small);
  BOOL done = TRUE;
  {
    CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete, 16);
    done = doc.ArchiveDesign(ar, FALSE);
    ar.Abort();
  }
  EXPECT_FALSE(done);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().back(), u"File Do Err: 1");
  EXPECT_EQ(g_bUseProgramParmDefaults, 0);
  EXPECT_EQ(g_dDesignFileVersion, kCurrentDesignFileVersion);
  EXPECT_EQ(doc.m_EditState.m_clrObject, 0x0000FFu);
  LOGPEN pen{};
  ASSERT_TRUE(static_cast<CPen*>(doc.m_EditState.m_pStateDrawing[kObjectPen])->GetLogPen(&pen));
  EXPECT_EQ(pen.lopnColor, 0x0000FFu);
  g_bUseProgramParmDefaults = 1;

  CMemFile again(small, sizeof small);
  CArchive ar(&again, CArchive::store | CArchive::bNoFlushOnDelete, 16);
  EXPECT_THROW(doc.Serialize(ar), CUserException);
  ar.Abort();
}

}  // namespace
}  // namespace kuv
