#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxf_test_files.h"
#include "kuv/cad/dxf_reader.h"

namespace kuv {
namespace {

using test::DxfFiles;
using test::EntitiesSection;
using test::ExpectPoint;

const std::string kLine = "0\nLINE\n8\n0\n10\n1\n20\n2\n11\n3\n21\n4\n";

void ExpectOneLine(const CAuBlockInfor& block) {
  ASSERT_EQ(block.m_CurveList.GetCount(), 1);
  const CCurveInfor& line = block.m_CurveList.GetHead().m_Curve;
  ASSERT_EQ(line.m_PointList.GetCount(), 2);
  ExpectPoint(line.m_PointList.GetHead(), 1, -2);
  ExpectPoint(line.m_PointList.GetTail(), 3, -4);
  EXPECT_EQ(line.m_nType, 4);  // set on every curve once the file is read
}

class CadDxfReader : public ::testing::Test {
 protected:
  DxfFiles files;
};

TEST_F(CadDxfReader, EmptyValuesAreReadInEveryLineEndForm) {
  // The header's empty style sheet value is a line of its own whatever ends the lines.
  const std::string text = "0\nSECTION\n2\nHEADER\n9\n$STYLESHEET\n1\n\n9\n$CLAYER\n8\n0\n0\nENDSEC\n" +
                           EntitiesSection(kLine);
  for (const char* lineEnd : {"\r", "\r\n", "\n"}) {
    CReadAutoCAD reader;
    ASSERT_EQ(reader.ReadFile(files.Write(text, lineEnd), 0, 0), 1) << reader.m_strError.ToUtf8();
    EXPECT_EQ(reader.m_bLineMode, lineEnd[0] == '\r' && !lineEnd[1] ? 0 : 1);
    ExpectOneLine(reader.m_FileInfo.m_EntityBlock);
  }
}

TEST_F(CadDxfReader, BrokenFilesAreRefusedWithTheReason) {
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      // A stray blank line shifts every pair after it: codes are no longer numbers.
      {"0\nSECTION\n\n2\nENTITIES\n" + kLine + "0\nENDSEC\n", "Line 3: A group code was expected"},
      {"0\nSECTION\n2\nENTITIES\n" + kLine, "ends inside its ENTITIES section"},
      {"0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nOPEN\n0\nENDSEC\n" + EntitiesSection(kLine),
       "ends inside its BLOCKS section"},
      {EntitiesSection("0\nLINE\n10\n1e300\n20\n0\n11\n1\n21\n1\n"), "The number 1e300 is out of range"},
      {"\x89PNG\r\n\x1a\n", "A group code was expected"},
  };
  for (const Case& c : cases) {
    CReadAutoCAD reader;
    EXPECT_EQ(reader.ReadFile(files.Write(c.text), 0, 0), 0) << c.reason;
    EXPECT_NE(reader.m_strError.ToUtf8().find(c.reason), std::string::npos) << reader.m_strError.ToUtf8();
    EXPECT_TRUE(reader.m_FileInfo.m_EntityBlock.m_CurveList.IsEmpty());
    EXPECT_TRUE(reader.m_FileInfo.m_BlockList.IsEmpty());
  }
}

TEST_F(CadDxfReader, TextsAreDecodedInTheFilesCodePage) {
  // "Größe" as the file's code page writes it: 1252 before AutoCAD 2007, UTF-8 from it on whatever the header says;
  // 936 (the ANSI code page) when the header names none.
  const std::string latin = "Gr\xF6\xDF" "e", utf8 = "Gr\xC3\xB6\xC3\x9F" "e";
  const auto header = [](const char* version, const char* codePage) {
    std::string text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n" + std::string(version) + "\n";
    if (codePage) text += "9\n$DWGCODEPAGE\n3\n" + std::string(codePage) + "\n";
    return text + "0\nENDSEC\n";
  };
  const struct {
    std::string text;
    const char16_t* layer;
  } cases[] = {
      {header("AC1015", "ANSI_1252") + EntitiesSection("0\nLINE\n8\n" + latin + "\n10\n0\n20\n0\n11\n1\n21\n1\n"),
       u"Größe"},
      {header("AC1027", "ANSI_1252") + EntitiesSection("0\nLINE\n8\n" + utf8 + "\n10\n0\n20\n0\n11\n1\n21\n1\n"),
       u"Größe"},
      {header("AC1009", nullptr) + EntitiesSection("0\nLINE\n8\n\xCD\xBC\xB2\xE3\n10\n0\n20\n0\n11\n1\n21\n1\n"),
       u"图层"},
      {header("AC1009", "ANSI_1252") + EntitiesSection("0\nLINE\n8\nA\\U+56FE\n10\n0\n20\n0\n11\n1\n21\n1\n"),
       u"A图"},
  };
  for (const auto& c : cases) {
    const CAuBlockInfor block = files.Read(c.text).m_EntityBlock;
    ASSERT_EQ(block.m_CurveList.GetCount(), 1);
    EXPECT_EQ(block.m_CurveList.GetHead().m_Curve.m_strLayer, c.layer);
  }
}

TEST_F(CadDxfReader, KeywordsIgnoreCaseAndCodesAreTrimmed) {
  ExpectOneLine(files.Read("  0\nsection\n2\nentities\n  0\nLine\n8\n0\n10\n1\n20\n2\n11\n3\n21\n4\n0\nEndSec\n")
                    .m_EntityBlock);
}

TEST_F(CadDxfReader, UnreadEntitiesArePassedOver) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nMLINE\n8\n0\n2\nSTANDARD\n10\n7\n20\n7\n11\n8\n21\n8\n" + kLine +
      "0\nSOLID\n10\n0\n20\n0\n11\n1\n21\n0\n12\n0\n22\n1\n13\n1\n23\n1\n" + kLine);
  ASSERT_EQ(block.m_CurveList.GetCount(), 2);
  ExpectPoint(block.m_CurveList.GetTail().m_Curve.m_PointList.GetHead(), 1, -2);
  EXPECT_TRUE(block.m_SolidList.IsEmpty());
  EXPECT_EQ(block.m_strName, u"STANDARD");  // the first group 2 outside the read entities
}

TEST_F(CadDxfReader, UnlistedEntityDoesNotEndTheOneBefore) {
  const CAuBlockInfor block = files.ReadEntities("0\nLINE\n10\n1\n20\n2\n0\nMESH\n11\n3\n21\n4\n");
  ExpectOneLine(block);
}

TEST_F(CadDxfReader, BlocksAreStoredWhenTheyHoldSomethingRead) {
  const CAutoCADFileInfo file = files.Read(
      "0\nSECTION\n2\nBLOCKS\n"
      "0\nBLOCK\n8\n0\n2\nHATCHED\n70\n0\n10\n0\n20\n0\n0\nHATCH\n8\n0\n2\nSOLID\n0\nENDBLK\n"
      "0\nBLOCK\n8\n0\n2\nEDGE\n70\n0\n10\n0\n20\n0\n" + kLine + "0\nENDBLK\n0\nENDSEC\n" + EntitiesSection(""));
  ASSERT_EQ(file.m_BlockList.GetCount(), 1);
  EXPECT_EQ(file.m_BlockList.GetHead().m_strName, u"EDGE");
  ExpectOneLine(file.m_BlockList.GetHead());
  EXPECT_TRUE(file.m_EntityBlock.m_CurveList.IsEmpty());
}

// A wavy fit-point spline: `wave` sets its shape.
std::string FitPointSpline(int wave) {
  std::string text = "0\nSPLINE\n70\n8\n71\n3\n74\n7\n";
  for (int i = 0; i < 7; ++i) {
    text += "11\n" + std::to_string(i * 10 + wave) + "\n21\n" + std::to_string((i * wave) % 7 * 5) + "\n";
  }
  return text;
}

TEST_F(CadDxfReader, SplinesEvaluatedSideBySideComeOutAsOneByOne) {
  std::string body;
  std::vector<std::vector<CPointData>> alone;
  for (int wave = 1; wave <= 9; ++wave) {
    body += FitPointSpline(wave) + kLine;
    const CAuBlockInfor one = files.ReadEntities(FitPointSpline(wave));
    ASSERT_EQ(one.m_CurveList.GetCount(), 1);
    alone.push_back(test::PointsOf(one.m_CurveList.GetHead().m_Curve.m_PointList));
  }
  const CAuBlockInfor block = files.ReadEntities(body);
  ASSERT_EQ(block.m_CurveList.GetCount(), 18);
  POSITION pos = block.m_CurveList.GetHeadPosition();
  for (const std::vector<CPointData>& expected : alone) {
    const std::vector<CPointData> points = test::PointsOf(block.m_CurveList.GetNext(pos).m_Curve.m_PointList);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].m_dX, expected[i].m_dX);
      EXPECT_EQ(points[i].m_dY, expected[i].m_dY);
      EXPECT_EQ(points[i].m_nType, expected[i].m_nType);
    }
    EXPECT_EQ(block.m_CurveList.GetNext(pos).m_Curve.m_PointList.GetCount(), 2);  // the line after it
  }
}

TEST_F(CadDxfReader, ASplineRefusedAmongOthersRefusesTheDrawing) {
  // Control points a hundred kilometres apart: sampled to 0.05 the curve would have too many points.
  std::string endless = "0\nSPLINE\n71\n3\n";
  const int count = 600;
  for (int i = 0; i < 4; ++i) endless += "40\n0\n";
  for (int i = 1; i < count - 3; ++i) endless += "40\n" + std::to_string(i) + "\n";
  for (int i = 0; i < 4; ++i) endless += "40\n" + std::to_string(count - 3) + "\n";
  for (int i = 0; i < count; ++i) {
    endless += "10\n" + std::to_string(i * 100000) + "\n20\n" + (i % 2 ? "100000000" : "-100000000") + "\n";
  }
  std::string body;
  for (int wave = 1; wave <= 8; ++wave) body += FitPointSpline(wave) + (wave == 5 ? endless : "");
  CReadAutoCAD reader;
  EXPECT_EQ(reader.ReadFile(files.Write(EntitiesSection(body)), 0, 0), 0);
  EXPECT_NE(reader.m_strError.ToUtf8().find("more points than can be read"), std::string::npos)
      << reader.m_strError.ToUtf8();
}

TEST_F(CadDxfReader, FilesWithoutEntitiesReadAsEmpty) {
  for (const std::string& text : {std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nEOF\n"),
                                  std::string()}) {
    CReadAutoCAD reader;
    EXPECT_EQ(reader.ReadFile(files.Write(text), 0, 0), 1);
    EXPECT_TRUE(reader.m_FileInfo.m_EntityBlock.m_CurveList.IsEmpty());
    EXPECT_TRUE(reader.m_FileInfo.m_BlockList.IsEmpty());
  }
  CReadAutoCAD missing;
  EXPECT_EQ(missing.ReadFile(u"/nonexistent/folder/drawing.dxf", 0, 0), 0);
}

TEST_F(CadDxfReader, LayerTableEntriesKeepEarlierValuesForMissingGroups) {
  const CAutoCADFileInfo file = files.Read(
      "0\nSECTION\n2\nTABLES\n"
      "0\nTABLE\n2\nLTYPE\n70\n1\n0\nLTYPE\n2\nDASHED\n70\n0\n3\n__ __ __\n0\nENDTAB\n"
      "0\nTABLE\n2\nLAYER\n70\n2\n"
      "0\nLAYER\n2\nOutline\n70\n0\n62\n 7\n6\nDASHED\n"
      "0\nLAYER\n2\nNotes\n62\n1\n0\nENDTAB\n0\nENDSEC\n" + EntitiesSection(""));
  const CAuTableInfor& tables = file.m_TableInfo;
  ASSERT_EQ(tables.m_LTypeList.GetCount(), 1);
  EXPECT_EQ(tables.m_LTypeList.GetHead().m_strName, u"DASHED");
  EXPECT_EQ(tables.m_LTypeList.GetHead().m_strDescription, u"__ __ __");
  const std::vector<CLayerInfor> layers(tables.m_LayerList.begin(), tables.m_LayerList.end());
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].m_strName, u"Outline");
  EXPECT_EQ(layers[0].m_strColor, u"7");
  EXPECT_EQ(layers[1].m_strName, u"Notes");
  EXPECT_EQ(layers[1].m_strColor, u"1");
  EXPECT_EQ(layers[1].m_strLType, u"DASHED");
  EXPECT_EQ(layers[1].m_nFlags, 0);
}

TEST_F(CadDxfReader, ChineseLayerNamesAreRead) {
  const CAuBlockInfor block = files.ReadEntities("0\nLINE\n8\n\xCD\xBC\xB2\xE3\n10\n1\n20\n2\n11\n3\n21\n4\n");
  ASSERT_EQ(block.m_CurveList.GetCount(), 1);
  EXPECT_EQ(block.m_CurveList.GetHead().m_Curve.m_strLayer, u"图层");
}

}  // namespace
}  // namespace kuv
