#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad_test_util.h"
#include "kuv/cad/dxf_aci_colors.h"
#include "kuv/cad/dxf_writer.h"
#include "platform/testkit/comma_locale.h"
#include "platform/testkit/temp_folder.h"

namespace kuv {
namespace {

using Lines = std::vector<std::string>;

constexpr int kR12 = 0;
constexpr int k2000 = 1;

std::string ReadAll(const CString& path) {
  std::ifstream in(path.ToUtf8(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CCurveIData Curve(int kind, std::initializer_list<CPoint> vertices, COLORREF color = 0, int closed = 0) {
  CCurveIData curve;
  curve.m_nKind = kind;
  curve.m_Vertices = test::Polyline(vertices);
  curve.m_crColor = color;
  curve.m_bClosed = closed;
  return curve;
}

void AddFitPoints(CCurveIData& curve, std::initializer_list<CPoint> points) {
  for (const CPoint& p : points) curve.m_FitPoints.AddTail(CPointIData(p.x, p.y));
}

// The lines from the one after `from` up to (not including) the next "  0" line or the end.
Lines EntityAfter(const Lines& lines, const std::string& from) {
  auto it = std::find(lines.begin(), lines.end(), from);
  if (it == lines.end()) return {};
  auto end = std::find(it + 1, lines.end(), "  0");
  return Lines(it + 1, end);
}

// The lines between a section's name and its "ENDSEC" (without the "  0" before it).
Lines Section(const Lines& lines, const std::string& name) {
  auto it = std::find(lines.begin(), lines.end(), name);
  if (it == lines.end()) return {};
  auto end = std::find(it + 1, lines.end(), "ENDSEC");
  return Lines(it + 1, end - 1);
}

// The value after every occurrence of a group line.
Lines ValuesOf(const Lines& lines, const std::string& group) {
  Lines values;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == group) values.push_back(lines[i + 1]);
  }
  return values;
}

class CadDxfWriter : public ::testing::Test {
 protected:
  CString Path() const { return m_folder / u"out.dxf"; }

  // Writes and splits the file into its lines, checking that every line ends in CR LF.
  Lines Write(const CWriteDxfData& data, int version) {
    CWriteAutoCAD writer;
    EXPECT_EQ(writer.WriteFile(Path(), data, version), 1);
    const std::string raw = ReadAll(Path());
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end = raw.find("\r\n"); end != std::string::npos; end = raw.find("\r\n", start)) {
      lines.push_back(raw.substr(start, end - start));
      start = end + 2;
    }
    EXPECT_EQ(start, raw.size()) << "the file does not end with CR LF";
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    return lines;
  }

  plat::test::TempFolder m_folder{"kuv-dxf"};
};

TEST(CadDxfAciColors, NamedColoursHaveTheirIndexAndOthersGrey) {
  const std::pair<COLORREF, const char*> cases[] = {
      {0x00FF00, "3"},   {0xFF0000, "5"},   {0x00D7FF, "31"}, {0x60A4F4, "31"}, {0x0000FF, "1"},
      {0xFFFFFF, "7"},   {0x00008B, "12"},  {0x13458B, "249"}, {0x000000, "250"}, {0x123456, "250"},
      {0x0100FF00, "250"},
  };
  for (const auto& [color, index] : cases) EXPECT_EQ(ColorToAciText(color), index) << std::hex << color;
}

TEST_F(CadDxfWriter, EmptyDataInTheR12FormHasEmptySections) {
  const Lines expected = {
      "  0", "SECTION", "  2", "HEADER",
      "  9", "$ACADVER", "  1", "AC1009",
      "  9", "$DWGCODEPAGE", "  3", "ANSI_936",
      "  9", "$INSBASE", "  10", "0.0", "  20", "0.0", "  30", "0.0",
      "  9", "$INSUNITS", "  70", "4",
      "  9", "$MEASUREMENT", "  70", "1",
      "  9", "$PLINEWID", "  40", "0.0",
      "  9", "$TEXTSIZE", "  40", "3.0",
      "  9", "$TRACEWID", "  40", "1.0",
      "  9", "$TEXTSTYLE", "  7", "SYMBOLS",
      "  9", "$CLAYER", "  8", "0",
      "  9", "$SPLFRAME", "  70", "0",
      "  9", "$SPLINETYPE", "  70", "6",
      "  9", "$SPLINESEGS", "  70", "8",
      "  0", "ENDSEC",
      "  0", "SECTION", "  2", "TABLES", "  0", "ENDSEC",
      "  0", "SECTION", "  2", "BLOCKS", "  0", "ENDSEC",
      "  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC",
      "  0", "EOF",
  };
  EXPECT_EQ(Write(CWriteDxfData(), kR12), expected);
}

TEST_F(CadDxfWriter, EmptyDataInThe2000FormNumbersTablesAndSpaceBlocks) {
  const Lines lines = Write(CWriteDxfData(), k2000);
  EXPECT_EQ(ValuesOf(lines, "  2"),
            (Lines{"HEADER", "Standard", "TABLES", "VPORT", "LTYPE", "ByBlock", "ByLayer", "Continuous", "LAYER", "0",
                   "STYLE", "Standard", "VIEW", "UCS", "APPID", "ACAD", "DIMSTYLE", "ISO-25", "BLOCK_RECORD",
                   "*Model_Space", "*Paper_Space", "BLOCKS", "*Model_Space", "*Paper_Space", "ENTITIES",
                   "OBJECTS"}));
  Lines handles;
  for (int h = 100; h <= 120; ++h) handles.push_back(std::to_string(h));
  Lines expected = {"1000000c"};  // $HANDSEED
  expected.insert(expected.end(), handles.begin(), handles.end());
  expected.insert(expected.end(), {"C", "D"});
  EXPECT_EQ(ValuesOf(lines, "  5"), expected);
  // Only the objects written, each with its owner: the root dictionary and the group dictionary it holds.
  EXPECT_EQ(Section(lines, "OBJECTS"),
            (Lines{"  0", "DICTIONARY", "  5", "C", "  330", "0", "  100", "AcDbDictionary", "  280", "0", "  281", "1",
                   "  3", "ACAD_GROUP", "  350", "D", "  0", "DICTIONARY", "  5", "D", "  330", "C", "  100",
                   "AcDbDictionary", "  280", "0", "  281", "1"}));

  const Lines header = Section(lines, "HEADER");
  EXPECT_EQ(ValuesOf(header, "  9").size(), 70u);
  const Lines afterCodePage = {"  3", "ANSI_936", "  9", "$INSBASE", "  10", "0.0", "  20", "0.0", "  30", "0.0",
                               "  9", "$ATTMODE", "  70", "1", "  9", "$TEXTSIZE", "  40", "3.0", "  9", "$TRACEWID",
                               "  40", "0.05", "  9", "$TEXTSTYLE", "  7", "Standard", "  9", "$CLAYER", "  8"};
  const Lines fromCodePage = EntityAfter(header, "$DWGCODEPAGE");
  ASSERT_GE(fromCodePage.size(), afterCodePage.size());
  EXPECT_EQ(Lines(fromCodePage.begin(), fromCodePage.begin() + afterCodePage.size()), afterCodePage);
  EXPECT_EQ(EntityAfter(header, "$STYLESHEET"),
            (Lines{"  1", "", "  9", "$XEDIT", "  290", "1", "  9", "$CEPSNTYPE", "  380", "0", "  9", "$PSTYLEMODE",
                   "  290", "1", "  9", "$EXTNAMES", "  290", "1", "  9", "$PSVPSCALE", "  40", "0.0", "  9",
                   "$OLESTARTUP", "  290", "0"}));
  EXPECT_TRUE(Section(lines, "ENTITIES").empty());
  EXPECT_EQ(Lines(lines.end() - 4, lines.end()), (Lines{"  0", "ENDSEC", "  0", "EOF"}));
}

TEST_F(CadDxfWriter, HandlesRestartForEveryFile) {
  CWriteDxfData data;
  data.m_CurveList.AddTail(Curve(0, {{0, 0}, {10, 10}}));
  CWriteAutoCAD writer;
  ASSERT_EQ(writer.WriteFile(Path(), data, k2000), 1);
  const std::string first = ReadAll(Path());
  ASSERT_EQ(writer.WriteFile(Path(), data, k2000), 1);
  EXPECT_EQ(ReadAll(Path()), first);
  EXPECT_EQ(writer.NextHandle(), "122");
  EXPECT_EQ(writer.NextHandle(), "123");
}

TEST_F(CadDxfWriter, PointsLinesAndPolylinesInBothForms) {
  CWriteDxfData data;
  data.m_CurveList.AddTail(Curve(0, {{0, 100}}, 0x00FF00));                   // a point: no colour
  data.m_CurveList.AddTail(Curve(9, {{0, 0}, {250, -50}}, 0xFF0000));          // unknown kind, two vertices
  data.m_CurveList.AddTail(Curve(0, {{0, 0}, {100, 0}, {100, 100}}, 0, 1));  // closed, black
  data.m_CurveList.AddTail(Curve(0, {}));                                     // nothing to stand on
  plat::test::DecimalCommaLocale comma;  // numbers never follow the process locale

  const Lines r12 = Section(Write(data, kR12), "ENTITIES");
  const Lines vertex = {"  0", "VERTEX", "  100", "AcDbVertex", "  100", "AcDb2dVertex", "  8", "0", "  10"};
  Lines expected = {
      "  0", "POINT", "  100", "AcDbEntity", "  8", "0", "  100", "AcDbPoint", "  10", "0.000000", "  20",
      "-1.000000",
      "  0", "LINE", "  100", "AcDbEntity", "  8", "0", "  62", "5", "  100", "AcDbLine", "  10", "0.000000", "  20",
      "0.000000", "  11", "2.500000", "  21", "0.500000",
      "  0", "POLYLINE", "  100", "AcDbEntity", "  8", "0", "  62", "250", "  100", "AcDb2dPolyline", "  70", "1",
      "  66", "1"};
  for (const auto& [x, y] : {std::pair("0.000000", "0.000000"), std::pair("1.000000", "0.000000"),
                             std::pair("1.000000", "-1.000000")}) {
    expected.insert(expected.end(), vertex.begin(), vertex.end());
    expected.insert(expected.end(), {x, "  20", y});
  }
  expected.insert(expected.end(), {"  0", "SEQEND"});
  EXPECT_EQ(r12, expected);

  const Lines v2000 = Section(Write(data, k2000), "ENTITIES");
  const Lines expected2000 = {
      "  0", "POINT", "  5", "121", "  100", "AcDbEntity", "  8", "0", "  100", "AcDbPoint", "  10", "0.000000",
      "  20", "-1.000000",
      "  0", "LINE", "  5", "122", "  100", "AcDbEntity", "  8", "0", "  62", "5", "  100", "AcDbLine", "  10",
      "0.000000", "  20", "0.000000", "  11", "2.500000", "  21", "0.500000",
      "  0", "LWPOLYLINE", "  5", "123", " 100", "AcDbEntity", "  8", "0", "  62", "250", "  100", "AcDbPolyline",
      "  90", "3", "  70", "1", "  10", "0.000000", "  20", "0.000000", "  10", "1.000000", "  20", "0.000000",
      "  10", "1.000000", "  20", "-1.000000"};
  EXPECT_EQ(v2000, expected2000);
}

TEST_F(CadDxfWriter, ArcsAndCirclesThroughThreePoints) {
  CWriteDxfData data;
  CCurveIData arc = Curve(CCurveIData::kArc, {{5, 5}, {6, 6}}, 0x0000FF);
  AddFitPoints(arc, {{1000, 0}, {0, 1000}, {-1000, 0}});
  data.m_CurveList.AddTail(arc);
  CCurveIData flatArc = Curve(CCurveIData::kArc, {{5, 5}, {6, 6}});
  AddFitPoints(flatArc, {{0, 0}, {1, 1}, {2, 2}});  // no circle: left out
  data.m_CurveList.AddTail(flatArc);
  CCurveIData circle = Curve(CCurveIData::kCircle, {}, 0xFFFFFF);
  AddFitPoints(circle, {{-500, 0}, {0, 500}, {500, 0}});
  data.m_CurveList.AddTail(circle);
  CCurveIData flatCircle = Curve(CCurveIData::kCircle, {{0, 0}, {300, 0}, {300, 300}});
  AddFitPoints(flatCircle, {{0, 0}, {1, 1}, {2, 2}});  // no circle: its vertices instead
  data.m_CurveList.AddTail(flatCircle);

  const Lines lines = Section(Write(data, kR12), "ENTITIES");
  // Design y grows downwards: the arc bulges to -y in the file and runs counterclockwise from 180 to 360 degrees.
  EXPECT_EQ(EntityAfter(lines, "ARC"),
            (Lines{"  100", "AcDbEntity", "  8", "0", "  62", "1", "  100", "AcDbCircle", "  10", "0.000000", "  20",
                   "0.000000", "  40", "10.000000", "  50", "180.000000", "  51", "360.000000"}));
  EXPECT_EQ(EntityAfter(lines, "CIRCLE"),
            (Lines{"  100", "AcDbEntity", "  8", "0", "  62", "7", "  100", "AcDbCircle", "  10", "0.000000", "  20",
                   "0.000000", "  40", "5.000000"}));
  EXPECT_EQ(ValuesOf(lines, "  0"), (Lines{"ARC", "CIRCLE", "POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND"}));
}

TEST_F(CadDxfWriter, SplinesCarryKnotsControlPointsAndFitPoints) {
  CWriteDxfData data;
  CCurveIData spline = Curve(CCurveIData::kSpline, {}, 0x00FFFF);
  for (int i = 0; i < 8; ++i) spline.m_Vertices.AddTail(CPoint(i * 100, i * 50));
  AddFitPoints(spline, {{0, 0}, {100, 50}, {200, 100}, {300, 150}, {700, 350}});
  data.m_CurveList.AddTail(spline);
  CCurveIData odd = spline;
  odd.m_Vertices.RemoveTail();  // 7 control points: not written
  data.m_CurveList.AddTail(odd);
  CCurveIData twoFit = Curve(CCurveIData::kSpline, {{0, 0}, {1, 1}, {2, 2}, {300, 400}});
  AddFitPoints(twoFit, {{0, 0}, {300, 400}});
  data.m_CurveList.AddTail(twoFit);
  data.m_CurveList.AddTail(Curve(CCurveIData::kSpline, {{700, 800}}));

  const Lines lines = Section(Write(data, k2000), "ENTITIES");
  EXPECT_EQ(ValuesOf(lines, "  0"), (Lines{"SPLINE", "LINE", "POINT"}));
  const Lines entity = EntityAfter(lines, "SPLINE");
  EXPECT_EQ(Lines(entity.begin(), entity.begin() + 30),
            (Lines{"  5", "121", "  100", "AcDbEntity", "  8", "0", "  62", "2", "  100", "AcDbSpline", "  210", "0.0",
                   "  220", "0.0", "  230", "1.0", "  70", " 8", "  71", "3", "  72", "12", "  73", "8", "  74", "5",
                   "  42", "0.0000000001", "  43", "0.0000000001"}));
  const Lines knots = ValuesOf(entity, "  40");
  EXPECT_EQ(knots, (Lines{"0.0", "0.0", "0.0", "0.0", "1.0", "1.0", "1.0", "1.0", "2.0", "2.0", "2.0", "2.0"}));
  EXPECT_EQ(ValuesOf(entity, "  10").size(), 8u);
  EXPECT_EQ(ValuesOf(entity, "  20").size(), 8u);
  EXPECT_EQ(ValuesOf(entity, "  10")[7], "7.000000");
  EXPECT_EQ(ValuesOf(entity, "  11"), (Lines{"0.000000", "1.000000", "2.000000", "3.000000", "7.000000"}));
  EXPECT_EQ(ValuesOf(entity, "  21"), (Lines{"0.000000", "-0.500000", "-1.000000", "-1.500000", "-3.500000"}));
  EXPECT_EQ(ValuesOf(EntityAfter(lines, "LINE"), "  11"), (Lines{"3.000000"}));
  EXPECT_EQ(ValuesOf(EntityAfter(lines, "POINT"), "  20"), (Lines{"-8.000000"}));
}

TEST_F(CadDxfWriter, PiecesAreNumberedBlocksWithReferences) {
  CWriteDxfData data;
  for (const char16_t* name : {u"back", u"front"}) {
    CPatternData piece;
    piece.m_strBlockName = name;
    piece.m_CurveList2.AddTail(Curve(0, {{0, 0}, {100, 100}}));
    piece.m_NotchList.AddTail(CNotchIData());  // carried, not written
    piece.m_nInsertX = 300;
    piece.m_nInsertY = -400;
    piece.m_dInsertAngle = 90;
    data.m_PatternList.AddTail(piece);
  }

  const Lines lines = Write(data, k2000);
  const Lines tables = Section(lines, "TABLES");
  const Lines records(std::find(tables.begin(), tables.end(), "BLOCK_RECORD"), tables.end());
  EXPECT_EQ(ValuesOf(records, "  2"), (Lines{"*Model_Space", "*Paper_Space", "1", "2"}));
  const Lines blocks = Section(lines, "BLOCKS");
  EXPECT_EQ(ValuesOf(blocks, "  2"), (Lines{"*Model_Space", "*Paper_Space", "1", "2"}));
  EXPECT_EQ(ValuesOf(blocks, "  0"),
            (Lines{"BLOCK", "ENDBLK", "BLOCK", "ENDBLK", "BLOCK", "LINE", "ENDBLK", "BLOCK", "LINE", "ENDBLK"}));
  const Lines entities = Section(lines, "ENTITIES");
  EXPECT_EQ(ValuesOf(entities, "  2"), (Lines{"1", "2"}));
  EXPECT_EQ(EntityAfter(entities, "INSERT"), (Lines{"  5", "129", "  100", "AcDbEntity", "  8", "0", "  100",
                                                    "AcDbBlockReference", "  2", "1", " 10", "3.000000", " 20",
                                                    "4.000000", " 50", "90.000000"}));
  EXPECT_EQ(data.m_PatternList.GetHead().m_strBlockName, u"back");  // the caller's data is not changed

  const Lines r12 = Write(data, kR12);
  const Lines r12Blocks = Section(r12, "BLOCKS");
  EXPECT_EQ(Lines(r12Blocks.begin(), r12Blocks.begin() + 12),
            (Lines{"  0", "BLOCK", "  8", "1", "  2", "1", "  10", "0.0", "  20", "0.0", "  70", "0"}));
  EXPECT_EQ(ValuesOf(Section(r12, "ENTITIES"), "  2"), (Lines{"1", "2"}));
}

TEST_F(CadDxfWriter, TextsInCodePage936OnOneLine) {
  CWriteDxfData data;
  CTextIData text;
  text.m_Point = CPointIData(100, 200);
  text.m_strText = u"绣花\r\n图案";
  text.m_dHeight = 2.5;
  text.m_dAngle = 30;
  data.m_TextList.AddTail(text);

  EXPECT_EQ(EntityAfter(Section(Write(data, kR12), "ENTITIES"), "TEXT"),
            (Lines{"  100", "AcDbEntity", "  8", "0", "  100", "AcDbText", " 10", "1.000000", " 20", "-2.000000",
                   " 40", "2.500000", " 50", "30.000000", "  1", "\xD0\xE5\xBB\xA8 \xCD\xBC\xB0\xB8", "  7",
                   "STANDARD"}));
  EXPECT_EQ(EntityAfter(Section(Write(data, k2000), "ENTITIES"), "MTEXT"),
            (Lines{"  5", "121", "  100", "AcDbEntity", "  8", "0", "  100", "AcDbMText", " 10", "1.000000", " 20",
                   "-2.000000", " 40", "2.500000", " 50", "30.000000", "  1",
                   "\xD0\xE5\xBB\xA8\\P\xCD\xBC\xB0\xB8"}));
}

TEST_F(CadDxfWriter, FailuresWriteNoFile) {
  CWriteDxfData data;
  CWriteAutoCAD writer;
  EXPECT_EQ(writer.WriteFile(m_folder / u"missing/out.dxf", data, kR12), 0);
  data.m_nDivisor = 0;
  EXPECT_THROW(writer.WriteFile(Path(), data, kR12), CInvalidArgException);
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path().ToUtf8()));
}

}  // namespace
}  // namespace kuv
