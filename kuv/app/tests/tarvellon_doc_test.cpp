// The document: its set-up of the design content, its options, pens and colour list.
#include "kuv/app/tarvellon_doc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kuv/app/tests/app_test_util.h"
#include "kuv/resources/shared_lock.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {
namespace {

using testing::Sandbox;

std::string Bytes(const CString& path) {
  std::ifstream in(path.ToUtf8(), std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

class DocumentTest : public ::testing::Test {
 protected:
  void WithOptionFolder() { plat::CreateFolder(m_sandbox.m_program / u"Option"); }
  Sandbox m_sandbox;
};

TEST_F(DocumentTest, TheContentIsSetUpOnceAndAReadingDocumentPublishesNothing) {
  CTarvellonDoc doc;
  tagDocEditState& state = doc.m_EditState;
  ASSERT_EQ(state.m_bDesignOpen, 1);
  CDesignContent* canvas = state.m_pCanvas;
  ColorSelPalList* colours = state.m_pColorSelPals.get();
  CGdiObject* pen = state.m_pStateDrawing[kObjectPen];
  ASSERT_NE(canvas, nullptr);
  state.m_nInputTool = 5;

  doc.InitDesignContent();
  EXPECT_EQ(state.m_pCanvas, canvas);
  EXPECT_EQ(state.m_pColorSelPals.get(), colours);
  EXPECT_EQ(state.m_pStateDrawing[kObjectPen], pen);
  EXPECT_EQ(state.m_nInputTool, 5);

  EXPECT_EQ(g_pDesignSummary, &doc.m_DesignSummary);
  EXPECT_EQ(g_pSystemOptions, &doc.m_SystemOptions);
  EXPECT_EQ(g_pThreadPalette, &doc.m_ThreadPalette);
  EXPECT_NE(state.m_pNewObjectPen, nullptr);
  {
    CTarvellonDoc reader{CTarvellonDoc::ReaderOnly{}};
    EXPECT_EQ(reader.m_EditState.m_bDesignOpen, 1);
    EXPECT_EQ(reader.m_EditState.m_pNewObjectPen, nullptr);
    EXPECT_EQ(g_pDesignSummary, &doc.m_DesignSummary);
    EXPECT_EQ(g_pSystemOptions, &doc.m_SystemOptions);
    EXPECT_EQ(g_pThreadPalette, &doc.m_ThreadPalette);
  }
  EXPECT_EQ(g_pSystemOptions, &doc.m_SystemOptions);
}

TEST_F(DocumentTest, TheFirstDocumentWritesTheDefaultOptionsAndTheNextLoadsThemWithoutWriting) {
  WithOptionFolder();
  const CString options = m_sandbox.m_program / u"Option/systemPara.opt";
  ASSERT_FALSE(plat::FileExists(options));
  std::string written;
  tagSystemOptions first;
  {
    CTarvellonDoc doc;
    ASSERT_TRUE(plat::FileExists(options));
    written = Bytes(options);
    first = doc.m_SystemOptions;
    EXPECT_EQ(doc.m_EditState.m_clrBackground, 12632256u);
    EXPECT_EQ(doc.m_EditState.m_nBackupMinutes, 10);
    EXPECT_EQ(first.m_nPixelDistance, 18);
    EXPECT_EQ(first.m_dResolution, 96.0);
    EXPECT_EQ(first.m_clrControlPoint, 657930u);
  }
  CTarvellonDoc second;
  EXPECT_EQ(Bytes(options), written);
  EXPECT_EQ(second.m_SystemOptions.m_clrBackground, first.m_clrBackground);
  EXPECT_EQ(second.m_SystemOptions.m_clrControlPointFill, first.m_clrControlPointFill);
  EXPECT_EQ(second.m_SystemOptions.m_dGridX, first.m_dGridX);
  EXPECT_EQ(second.m_SystemOptions.m_nDivisionCount, first.m_nDivisionCount);
  EXPECT_EQ(second.m_SystemOptions.m_bShowStartEnd, first.m_bShowStartEnd);
}

TEST_F(DocumentTest, WithoutAThreadLibraryTheColourListHoldsTheTwentyDefaults) {
  CTarvellonDoc doc;
  const ColorSelPalList& colours = *doc.m_EditState.m_pColorSelPals;
  ASSERT_EQ(colours.GetCount(), 20);
  INT i = 0;
  for (const tagCOLOR_SELPAL& colour : colours) {
    EXPECT_EQ(colour.m_nIndex, i + 1);
    EXPECT_EQ(colour.m_byPosition, i);
    EXPECT_EQ(colour.m_dFill, 0.5);
    EXPECT_EQ(doc.m_EditState.m_ColorIndexMap.at(i), colour.Color());
    ++i;
  }
  EXPECT_EQ(colours.GetAt(colours.FindIndex(13)).Color(), 0u);
  EXPECT_EQ(colours.GetHead().Color(), 65280u);
}

TEST_F(DocumentTest, TheThreadLibraryInUseGivesOneElementPerEntry) {
  plat::CreateFolder(m_sandbox.m_program / u"Palette");
  ASSERT_EQ(AddPalette(u"Colorway1"), 1);
  tagThread_Para library;
  library.strFolder = ProgramPaletteFolder();
  library.strName = u"Colorway1";
  ASSERT_GT(FindPaletteByName(library), 0);
  for (int code : {11, 12, 13}) {
    tagThread_Para thread = library;
    thread.nCode = code;
    thread.dThickness = 0.25;
    thread.nRed = code;
    thread.nGreen = 2;
    thread.nBlue = 3;
    ASSERT_EQ(AppendPaletteColor(thread), 1);
  }

  CTarvellonDoc doc;
  const ColorSelPalList& colours = *doc.m_EditState.m_pColorSelPals;
  ASSERT_EQ(colours.GetCount(), 3);
  INT number = 1;
  for (const tagCOLOR_SELPAL& colour : colours) {
    EXPECT_EQ(colour.m_nIndex, number);
    EXPECT_EQ(colour.m_byPosition, number - 1);
    EXPECT_EQ(colour.Color(), RGB(10 + number, 2, 3));
    EXPECT_EQ(colour.m_dFill, 0.25);
    ++number;
  }
}

TEST_F(DocumentTest, XorPensShowTheirColourOnTheBackground) {
  CTarvellonDoc doc;
  doc.m_SystemOptions.m_clrSelectedOutline = 0x0000FF;
  doc.m_SystemOptions.m_clrBackground = 0xC0C0C0;
  doc.ApplyDisplayOptions();
  doc.DeleteStatePens();
  doc.CreateStatePens();
  LOGPEN pen{};
  ASSERT_TRUE(static_cast<CPen*>(doc.m_EditState.m_pStateDrawing[kSelectionXorPen])->GetLogPen(&pen));
  EXPECT_EQ(pen.lopnColor, 0x3F3FC0u);
  EXPECT_EQ(XorPenColor(0x123456, 0x000000), 0xEDCBA9u);
  ASSERT_TRUE(static_cast<CPen*>(doc.m_EditState.m_pStateDrawing[kGreyPen])->GetLogPen(&pen));
  EXPECT_EQ(pen.lopnColor, 13948116u);
}

}  // namespace
}  // namespace kuv
