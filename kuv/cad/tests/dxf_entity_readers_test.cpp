#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxf_test_files.h"
#include "kuv/cad/dxf_entity_readers.h"

namespace kuv {
namespace {

using test::DxfFiles;
using test::EntitiesSection;
using test::ExpectPoint;

class CadDxfEntityReaders : public ::testing::Test {
 protected:
  DxfFiles files;
};

TEST_F(CadDxfEntityReaders, TextRunningOverLinesIsJoinedAndTheNextEntityRead) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nTEXT\n8\nNotes\n10\n4\n20\n5\n40\n2.5\n1\nFIRST\nLINE TWO\n0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n");
  ASSERT_EQ(block.m_TextList.GetCount(), 1);
  const CTextData& text = block.m_TextList.GetHead();
  EXPECT_EQ(text.m_strText, u"FIRST LINE TWO");
  EXPECT_EQ(text.m_strLayer, u"Notes");
  EXPECT_EQ(text.m_nType, 5);
  EXPECT_EQ(text.m_bHeight, 1);
  EXPECT_DOUBLE_EQ(text.m_dHeight, 2.5);
  ExpectPoint(text.m_Point, 4, -5);
  ASSERT_EQ(block.m_CurveList.GetCount(), 1);
  ExpectPoint(block.m_CurveList.GetHead().m_Curve.m_PointList.GetHead(), 1, -2);
}

TEST_F(CadDxfEntityReaders, GroupsAfterATextArePassedOverToTheNextEntity) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nTEXT\n10\n0\n20\n0\n1\nA\n50\n30\n7\nSTANDARD\n"
      "0\nTEXT\n10\n0\n20\n0\n1\nB\n7\nSTANDARD\n72\n1\n11\n9\n21\n9\n"
      "0\nPOINT\n8\nMarks\n10\n6\n20\n7\n");
  const std::vector<CTextData> texts(block.m_TextList.begin(), block.m_TextList.end());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_DOUBLE_EQ(texts[0].m_dAngle, 30);  // an angle right after the text is still taken
  EXPECT_EQ(texts[1].m_strText, u"B");
  ASSERT_EQ(block.m_PointList.GetCount(), 1);
  ExpectPoint(block.m_PointList.GetHead(), 6, -7);
  EXPECT_EQ(block.m_PointList.GetHead().m_strLayer, u"Marks");

  // With no entity after it the section's end ends the text, which is kept.
  const CAuBlockInfor last = files.ReadEntities("0\nTEXT\n1\nEND\n7\nSTANDARD\n72\n1\n");
  ASSERT_EQ(last.m_TextList.GetCount(), 1);
  EXPECT_EQ(last.m_TextList.GetHead().m_strText, u"END");
}

TEST_F(CadDxfEntityReaders, MTextParagraphsBecomeLines) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nMTEXT\n10\n1\n20\n1\n72\n3\n3\nX\\PY\n1\nA\\PB\\PC\n0\nMTEXT\n1\n\n");
  ASSERT_EQ(block.m_TextList.GetCount(), 1);
  const CTextData& text = block.m_TextList.GetHead();
  EXPECT_EQ(text.m_strText, u"X\nYA\nB\nC");
  EXPECT_DOUBLE_EQ(text.m_dAngle, -90);  // top to bottom
  EXPECT_DOUBLE_EQ(text.m_dAngle, -90.0);
  EXPECT_EQ(text.m_nType, -1);
}

TEST_F(CadDxfEntityReaders, InsertKeepsItsFirstNameAndPointAndNeedsBoth) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nINSERT\n2\nDOOR\n10\n1\n20\n2\n10\n5\n20\n6\n41\n2\n42\n3\n50\n45\n70\n4\n71\n0\n44\n7.5\n45\n-2\n"
      "0\nINSERT\n10\n1\n20\n2\n"
      "0\nINSERT\n2\nWINDOW\n");
  ASSERT_EQ(block.m_InsertList.GetCount(), 1);
  const CInsertData& insert = block.m_InsertList.GetHead();
  EXPECT_EQ(insert.m_strBlockName, u"DOOR");
  ExpectPoint(insert.m_Point, 1, -2);
  EXPECT_DOUBLE_EQ(insert.m_dScaleX, 2);
  EXPECT_DOUBLE_EQ(insert.m_dScaleY, 3);
  EXPECT_DOUBLE_EQ(insert.m_dAngle, 45);
  EXPECT_EQ(insert.m_nColumns, 4);
  EXPECT_EQ(insert.m_nRows, 1);  // a count of 0 is one row
  EXPECT_DOUBLE_EQ(insert.m_dColumnSpacing, 7.5);
  EXPECT_DOUBLE_EQ(insert.m_dRowSpacing, -2);
}

struct DimensionTextCase {
  const char* groupOne;
  const char16_t* text;
  int measure;
};

TEST_F(CadDxfEntityReaders, MTextRotationIsTheLastOneGiven) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nMTEXT\n10\n0\n20\n0\n50\n30\n1\nA\n"
      "0\nMTEXT\n10\n0\n20\n0\n11\n0\n21\n1\n1\nB\n"
      "0\nMTEXT\n10\n0\n20\n0\n50\n30\n72\n3\n1\nC\n");
  const std::vector<CTextData> texts(block.m_TextList.begin(), block.m_TextList.end());
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_DOUBLE_EQ(texts[0].m_dAngle, 30);
  EXPECT_DOUBLE_EQ(texts[1].m_dAngle, 90);  // its x axis points up the file
  EXPECT_DOUBLE_EQ(texts[2].m_dAngle, -90);
}

TEST_F(CadDxfEntityReaders, DimensionTextIsMeasuredUnlessTheFileGivesOne) {
  for (const DimensionTextCase& c : {DimensionTextCase{"(<>)", u"5.000000", 1}, DimensionTextCase{"()", u"5.000000", 1},
                                     DimensionTextCase{"", u"5.000000", 1}, DimensionTextCase{"<> mm", u"5.000000 mm", 0},
                                     DimensionTextCase{"12.5", u"12.5", 0}}) {
    SCOPED_TRACE(c.groupOne);
    const CAuBlockInfor block =
        files.ReadEntities(std::string("0\nDIMENSION\n2\n*D1\n10\n0\n20\n9\n11\n2\n21\n8\n70\n0\n1\n") + c.groupOne +
                           "\n13\n0\n23\n0\n14\n3\n24\n4\n");
    ASSERT_EQ(block.m_DimensionList.GetCount(), 1);
    const CDimension& dimension = block.m_DimensionList.GetHead();
    EXPECT_EQ(dimension.m_bMeasure, c.measure);
    EXPECT_EQ(dimension.m_strText, c.text);
    EXPECT_EQ(dimension.m_strBlockName, u"*D1");
    ExpectPoint(dimension.m_Point[0], 2, -8);
  }
}

TEST_F(CadDxfEntityReaders, DimensionOfAnUnhandledTypeIsDropped) {
  const CAuBlockInfor block = files.ReadEntities("0\nDIMENSION\n70\n5\n11\n2\n21\n8\n");
  EXPECT_TRUE(block.m_DimensionList.IsEmpty());
}

TEST_F(CadDxfEntityReaders, PatternAnnotationsFillTheBlockWhenParsed) {
  const std::string body =
      "0\nTEXT\n1\nPiece Name: FRONT\n0\nTEXT\n1\nNAME: BACK\n0\nTEXT\n1\nStyle Name: X\n"
      "0\nTEXT\n1\nSize: M\n0\nTEXT\n1\nMaterial: Cotton\n0\nMTEXT\n1\nMATERIAL: Lining\n"
      "0\nTEXT\n1\nQuantity: 2\n0\nTEXT\n1\nQUANTITY:\n0\nTEXT\n1\nno colon here\n";
  CReadAutoCAD parsing;
  parsing.m_bParseAnnotations = 1;
  ASSERT_EQ(parsing.ReadFile(files.Write(EntitiesSection(body)), 0, 0), 1);
  const CAuBlockInfor& block = parsing.m_FileInfo.m_EntityBlock;
  EXPECT_EQ(block.m_strPieceName, u"FRONT");
  EXPECT_EQ(block.m_strSize, u"M");
  ASSERT_EQ(block.m_MaterialArray.GetSize(), 2);
  EXPECT_EQ(block.m_MaterialArray[0], u"Cotton");
  EXPECT_EQ(block.m_MaterialArray[1], u"Lining");
  ASSERT_EQ(block.m_QuantityArray.GetSize(), 1);
  EXPECT_EQ(block.m_QuantityArray[0], 2u);
  EXPECT_EQ(block.m_TextList.GetCount(), 9);

  // The import reads plain DXF: annotations stay texts only.
  const CAuBlockInfor plain = files.ReadEntities(body);
  EXPECT_TRUE(plain.m_strPieceName.IsEmpty());
  EXPECT_EQ(plain.m_MaterialArray.GetSize(), 0);
  EXPECT_EQ(plain.m_TextList.GetCount(), 9);
}

TEST(CadDxfDimensionText, MeasuredValuesByDimensionType) {
  struct Case {
    int type;
    const char16_t* text;
    int result;
  };
  for (const Case& c : {Case{0, u"5.000000", 1}, Case{1, u"5.000000", 1}, Case{3, u"10.000000", 1},
                        Case{4, u"10.000000", 1}, Case{6, u"3.000000", 1}, Case{32, u"", 1}, Case{5, u"", 0},
                        Case{33, u"", 0}}) {
    SCOPED_TRACE(c.type);
    CDimension dimension;
    dimension.m_nDimType = c.type;
    dimension.m_strText = u"old";
    dimension.m_Point[1] = CPointData(0, 0);
    dimension.m_Point[2] = CPointData(0.0005, -1);  // the text position, in line with group 14 for an ordinate
    dimension.m_Point[4] = CPointData(-3, 0);
    dimension.m_Point[5] = CPointData(0, 4);
    dimension.m_Point[6] = CPointData(6, 8);
    EXPECT_EQ(dimension.MakeText(), c.result);
    EXPECT_EQ(dimension.m_strText, c.text);
    ExpectPoint(dimension.m_Point[0], 0.0005, -1, 0);
  }
}

TEST(CadDxfDimensionText, AngularSweepAbovePiIsFolded) {
  CDimension dimension;
  dimension.m_nDimType = 2;
  dimension.m_Point[6] = CPointData(0, 0);  // vertex
  dimension.m_Point[4] = CPointData(1, 0);
  dimension.m_Point[5] = CPointData(0, -1);  // 270 degrees on from the first leg
  EXPECT_EQ(dimension.MakeText(), 1);
  EXPECT_EQ(dimension.m_strText, u"90.000000");
}

TEST(CadDxfDimensionText, FormattingGroupsAreStripped) {
  struct Case {
    const char16_t* in;
    const char16_t* out;
  };
  for (const Case& c : {Case{u"{\\fArial|b0;12.5}mm", u"12.5mm"}, Case{u"a{b}c", u"abc"}, Case{u"}{x", u"}{x"},
                        Case{u"", u""}}) {
    CDimension dimension;
    dimension.m_nDimType = 0;
    dimension.m_bMeasure = 0;
    dimension.m_strText = c.in;
    EXPECT_EQ(dimension.MakeText(), 1);
    EXPECT_EQ(dimension.m_strText, c.out) << CString(c.in);
  }
}

}  // namespace
}  // namespace kuv
