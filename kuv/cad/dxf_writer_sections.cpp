// The fixed sections of the DXF writer: headers, the 2000 form's tables and space blocks, and its objects.
#include <iterator>

#include "kuv/cad/dxf_writer.h"

namespace kuv {

namespace {

// Stands for a handle pair ("  5" and the next handle) in the fixed texts below; compared by address.
constexpr char kHandleMark[] = "<handle>";
constexpr const char* H = kHandleMark;

struct HeaderVariable {
  const char* name;
  const char* group;  // null: the insertion base, three coordinate groups
  const char* value;
};

// The texts are written in code page 936; both forms say so.
constexpr HeaderVariable kHeaderR12[] = {
    {"$ACADVER", "  1", "AC1009"},   {"$DWGCODEPAGE", "  3", "ANSI_936"},
    {"$INSBASE", nullptr, nullptr},  {"$INSUNITS", "  70", "4"},
    {"$MEASUREMENT", "  70", "1"},   {"$PLINEWID", "  40", "0.0"},     {"$TEXTSIZE", "  40", "3.0"},
    {"$TRACEWID", "  40", "1.0"},    {"$TEXTSTYLE", "  7", "SYMBOLS"}, {"$CLAYER", "  8", "0"},
    {"$SPLFRAME", "  70", "0"},      {"$SPLINETYPE", "  70", "6"},     {"$SPLINESEGS", "  70", "8"},
};

constexpr HeaderVariable kHeader2000[] = {
    {"$ACADVER", "  1", "AC1015"},      {"$ACADMAINTVER", "  70", "20"},
    {"$DWGCODEPAGE", "  3", "ANSI_936"}, {"$INSBASE", nullptr, nullptr},
    {"$ATTMODE", "  70", "1"},          {"$TEXTSIZE", "  40", "3.0"},
    {"$TRACEWID", "  40", "0.05"},      {"$TEXTSTYLE", "  7", "Standard"},
    {"$CLAYER", "  8", "0"},            {"$CELTYPE", "  6", "ByLayer"},
    {"$CECOLOR", "  62", "256"},        {"$CELTSCALE", "  40", "1.0"},
    {"$DISPSILH", "  70", "0"},         {"$LUNITS", "  70", "2"},
    {"$LUPREC", "  70", "4"},           {"$SKETCHINC", "  40", "0.1"},
    {"$FILLETRAD", "  40", "0.0"},      {"$AUNITS", "  70", "0"},
    {"$AUPREC", "  70", "0"},           {"$MENU", "  1", "."},
    {"$ELEVATION", "  40", "0.0"},      {"$PELEVATION", "  40", "0.0"},
    {"$THICKNESS", "  40", "0.0"},      {"$LIMCHECK", "  70", "0"},
    {"$CHAMFERA", "  40", "0.0"},       {"$CHAMFERB", "  40", "0.0"},
    {"$CHAMFERC", "  40", "0.0"},       {"$CHAMFERD", "  40", "0.0"},
    {"$SKPOLY", "  70", "0"},           {"$USRTIMER", "  70", "1"},
    {"$ANGBASE", "  50", "0.0"},        {"$ANGDIR", "  70", "0"},
    {"$PDMODE", "  70", "0"},           {"$PDSIZE", "  40", "0.0"},
    {"$PLINEWID", "  40", "0.0"},       {"$SPLFRAME", "  70", "0"},
    {"$SPLINETYPE", "  70", "6"},       {"$SPLINESEGS", "  70", "8"},
    {"$HANDSEED", "  5", "1000000c"},   {"$SURFTAB1", "  70", "6"},
    {"$SURFTAB2", "  70", "6"},         {"$SURFTYPE", "  70", "6"},
    {"$SURFU", "  70", "6"},            {"$SURFV", "  70", "6"},
    {"$WORLDVIEW", "  70", "1"},        {"$SHADEDGE", "  70", "3"},
    {"$SHADEDIF", "  70", "70"},        {"$TILEMODE", "  70", "1"},
    {"$MAXACTVP", "  70", "64"},        {"$UNITMODE", "  70", "0"},
    {"$VISRETAIN", "  70", "1"},        {"$PLINEGEN", "  70", "0"},
    {"$PSLTSCALE", "  70", "1"},        {"$CMLSTYLE", "  2", "Standard"},
    {"$CMLJUST", "  70", "0"},          {"$CMLSCALE", "  40", "1.0"},
    {"$PROXYGRAPHICS", "  70", "1"},    {"$MEASUREMENT", "  70", "1"},
    {"$CELWEIGHT", "  370", "-1"},      {"$ENDCAPS", "  280", "0"},
    {"$JOINSTYLE", "  280", "0"},       {"$LWDISPLAY", "  290", "0"},
    {"$INSUNITS", "  70", "4"},         {"$STYLESHEET", "  1", ""},
    {"$XEDIT", "  290", "1"},           {"$CEPSNTYPE", "  380", "0"},
    {"$PSTYLEMODE", "  290", "1"},      {"$EXTNAMES", "  290", "1"},
    {"$PSVPSCALE", "  40", "0.0"},      {"$OLESTARTUP", "  290", "0"},
};

// The tables of the 2000 form up to the block record table. The odd blanks ("  0" written " 0 ", "   0" or
// "   73") are the writer's own; readers trim them.
constexpr const char* kTables2000[] = {
    "  0", "SECTION", "  2", "TABLES",
    // VPORT
    " 0 ", "TABLE", "  2", "VPORT", H, "  100", "AcDbSymbolTable", "  70", "1", "  0", "ENDTAB",
    // LTYPE
    "  0", "TABLE", "  2", "LTYPE", H, "  100", "AcDbSymbolTable", "  70", "1",
    "  0", "LTYPE", H, "  100", "AcDbSymbolTableRecord", "  100", "AcDbLinetypeTableRecord", "  2", "ByBlock",
    "  70", "0", "  3", "", "  72", "65", "  73", " 0", "  40", " 0.0",
    "  0", "LTYPE", H, "  100", "AcDbSymbolTableRecord", "  100", "AcDbLinetypeTableRecord", "  2", "ByLayer",
    "  70", "0", "  3", "", "  72", "65", "   73", " 0", "  40", "0.0",
    "  0", "LTYPE", H, "  100", "AcDbSymbolTableRecord", "  100", "AcDbLinetypeTableRecord", "  2", "Continuous",
    "  70", "0", "  3", "Solid line", "  72", "65", "  73", "0", "  40", "0.0",
    "  0", "ENDTAB",
    // LAYER
    "  0", "TABLE", "  2", "LAYER", H, "  100", "AcDbSymbolTable", "  70", "1",
    "  0", "LAYER", H, "  100", "AcDbSymbolTableRecord", "  100", "AcDbLayerTableRecord", "  2", "0", "  70", "0",
    "  62", "7", "  6", "Continuous", "  370", "-3", "  390", "F", "  0", "ENDTAB",
    // STYLE
    "  0", "TABLE", "  2", "STYLE", H, "  100", "AcDbSymbolTable", "  70", "2",
    "  0", "STYLE", H, "  100", "AcDbSymbolTableRecord", "  100", "AcDbTextStyleTableRecord", "  2", "Standard",
    "  70", "0", "  40", "0.0", "  41", "1.0", "  50", "0.0", "  71", "0", "  42", "0.2", "  0", "ENDTAB",
    // VIEW
    "   0", "TABLE", "  2", "VIEW", H, "  100", "AcDbSymbolTable", "  70", "0", "   0", "ENDTAB",
    // UCS
    "  0", "TABLE", "  2", "UCS", H, "  100", "AcDbSymbolTable", "  70", "0", "  0", "ENDTAB",
    // APPID
    "  0", "TABLE", "  2", "APPID", H, "  100", "AcDbSymbolTable", "  70", "1",
    "   0", "APPID", H, "  100", "AcDbSymbolTableRecord", "  100", "AcDbRegAppTableRecord", "  2", "ACAD",
    "  70", "0", "  0", "ENDTAB",
    // DIMSTYLE
    "  0", "TABLE", "  2", "DIMSTYLE", H, "  100", "AcDbSymbolTable", "  70", "1", "  100", "AcDbDimStyleTable",
    "  71", "0", "  0", "DIMSTYLE", "  105", "27", "  100", "AcDbSymbolTableRecord", "  100",
    "AcDbDimStyleTableRecord", "  2", "ISO-25", "  70", "0", "  41", "2.5", "  42", "0.625", "  43", "3.75", "  44",
    "1.25", "  140", "2.5", "  141", "2.5", "  142", "0.0", "  143", "0.03937007874016", "  147", "0.625", "  73",
    "0", "  74", "0", "  77", "1", "  78", "8", "  171", "3", "  172", "1", "  271", "2", "  272", "2", "  274", "3",
    "  278", "44", "  283", "0", "  284", "8", "  340", "11", "  0", "ENDTAB",
    // BLOCK_RECORD head; the records follow
    "  0", "TABLE", "  2", "BLOCK_RECORD", H, "  100", "AcDbSymbolTable", "  70", "4",
};

// The model space and the one paper space a reader makes its layouts for.
constexpr const char* kSpaceBlockNames[] = {"*Model_Space", "*Paper_Space"};

// Only objects that are written: the root dictionary (owned by nothing) and the empty group dictionary it owns.
// Readers make the rest (layouts, styles) themselves.
constexpr const char* kObjects[] = {
    "  0", "SECTION", "  2", "OBJECTS",
    "  0", "DICTIONARY", "  5", "C", "  330", "0", "  100", "AcDbDictionary", "  280", "0", "  281", "1",
    "  3", "ACAD_GROUP", "  350", "D",
    "  0", "DICTIONARY", "  5", "D", "  330", "C", "  100", "AcDbDictionary", "  280", "0", "  281", "1",
    "  0", "ENDSEC",
};

}  // namespace

void CWriteAutoCAD::FixedText(std::span<const char* const> lines) {
  for (const char* line : lines) {
    if (line == kHandleMark) {
      HandlePair();
    } else {
      Line(line);
    }
  }
}

namespace {

template <class Writer>
void WriteHeaderSection(Writer& line, std::span<const HeaderVariable> variables) {
  for (const char* text : {"  0", "SECTION", "  2", "HEADER"}) line(text);
  for (const HeaderVariable& v : variables) {
    line("  9");
    line(v.name);
    if (v.group) {
      line(v.group);
      line(v.value);
    } else {
      for (const char* text : {"  10", "0.0", "  20", "0.0", "  30", "0.0"}) line(text);
    }
  }
  line("  0");
  line("ENDSEC");
}

}  // namespace

void CWriteAutoCAD::WriteHeaderR12() {
  auto line = [this](const char* text) { Line(text); };
  WriteHeaderSection(line, kHeaderR12);
}

void CWriteAutoCAD::WriteHeader2000() {
  auto line = [this](const char* text) { Line(text); };
  WriteHeaderSection(line, kHeader2000);
}

void CWriteAutoCAD::WriteTables2000() {
  FixedText(kTables2000);
  const auto record = [this](std::string_view name) {
    Line("  0");
    Line("BLOCK_RECORD");
    HandlePair();
    Lines({"  100", "AcDbSymbolTableRecord", "  100", "AcDbBlockTableRecord", "  2"});
    Line(name);
  };
  for (const char* name : kSpaceBlockNames) record(name);
  for (const CPatternData& piece : m_Data.m_PatternList) record(piece.m_strBlockName.ToAnsi(kTextCodePage));
  Lines({"  0", "ENDTAB", "  0", "ENDSEC"});
}

void CWriteAutoCAD::WriteSpaceBlocks() {
  for (const char* name : kSpaceBlockNames) {
    const bool paper = name != kSpaceBlockNames[0];
    Line("  0");
    Line("BLOCK");
    HandlePair();
    Lines({"  100", "AcDbEntity"});
    if (paper) Lines({"  67", "1"});
    Lines({"  8", "0", "  100", "AcDbBlockBegin", "  2"});
    Line(name);
    Lines({"  70", "0", "  10", "0.0", "  20", "0.0", "  30", "0.0", "  3"});
    Line(name);
    Lines({"  1", "", "  0", "ENDBLK"});
    HandlePair();
    Lines({"  100", "AcDbEntity"});
    if (paper) Lines({"  67", "1"});
    Lines({"  8", "0", "  100", "AcDbBlockEnd"});
  }
}

void CWriteAutoCAD::WriteObjects() { FixedText(kObjects); }

}  // namespace kuv
