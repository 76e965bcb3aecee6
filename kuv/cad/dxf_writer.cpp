#include "kuv/cad/dxf_writer.h"

#include <cmath>

#include "kuv/cad/angles.h"
#include "kuv/cad/cad_constants.h"
#include "kuv/cad/circle_from_points.h"
#include "kuv/cad/dxf_aci_colors.h"
#include "platform/base/format.h"
#include "platform/base/codepage.h"
#include "platform/base/exceptions.h"
#include "platform/io/stdio_file.h"

namespace kuv {

namespace {

constexpr std::size_t kFlushBytes = 64 * 1024;

// Coordinates were computed in single precision: the sum as a float, divided, and kept as a float.
std::string ScaledText(long long sum, double divisor) {
  const float value = float(double(float(sum)) / divisor);
  return plat::FormatNarrow("%f", value);
}

CPoint ToPoint(const CPointIData& p) { return CPoint(p.m_nX, p.m_nY); }

// A text value is one line of the file: line breaks inside it would end the value early and break the group
// structure, so they become the given replacement (a CR LF pair counts once).
std::u16string FlatText(const CString& text, std::u16string_view lineBreak) {
  std::u16string flat;
  flat.reserve(text.view().size());
  const std::u16string_view source = text.view();
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char16_t ch = source[i];
    if (ch == u'\r' || ch == u'\n') {
      if (ch == u'\r' && i + 1 < source.size() && source[i + 1] == u'\n') ++i;
      flat += lineBreak;
    } else {
      flat += ch;
    }
  }
  return flat;
}

}  // namespace

// ---- output ----

std::string CWriteAutoCAD::NextHandle() { return plat::FormatNarrow("%d", m_Data.m_nHandle++); }

void CWriteAutoCAD::Line(std::string_view text) {
  m_pending.append(text);
  m_pending.push_back('\n');
  if (m_pending.size() >= kFlushBytes) FlushPending();
}

void CWriteAutoCAD::Lines(std::initializer_list<const char*> lines) {
  for (const char* line : lines) Line(line);
}

void CWriteAutoCAD::HandlePair() {
  Line("  5");
  Line(NextHandle());
}

void CWriteAutoCAD::FlushPending() {
  if (m_pending.empty()) return;
  if (!m_pFile->Puts(m_pending)) m_bFailed = true;
  m_pending.clear();
}

std::string CWriteAutoCAD::XText(int x) const { return ScaledText((long long)x + m_nOffsetX, m_dDivisor); }

// Design y grows downwards, DXF y upwards.
std::string CWriteAutoCAD::YText(int y) const { return ScaledText(-((long long)y + m_nOffsetY), m_dDivisor); }

std::string CWriteAutoCAD::LengthText(int length) const { return ScaledText(length, m_dDivisor); }

// ---- the file ----

int CWriteAutoCAD::WriteFile(const CString& path, const CWriteDxfData& data, int version) {
  if (data.m_nDivisor == 0) throw CInvalidArgException();
  m_Data.Reset();
  m_Data.CopyFrom(data);

  plat::TextFile file;
  if (!file.Open(path, "w")) return 0;
  m_pFile = &file;
  m_pending.clear();
  m_bFailed = false;

  m_Data.m_nVersion = version;
  m_dDivisor = m_Data.m_nDivisor;
  int number = 0;
  for (CPatternData& piece : m_Data.m_PatternList) piece.m_strBlockName.Format(u"%d", ++number);
  m_Data.m_nHandle = 100;

  if (Is2000()) {
    WriteHeader2000();
    WriteTables2000();
  } else {
    WriteHeaderR12();
    Lines({"  0", "SECTION", "  2", "TABLES", "  0", "ENDSEC"});
  }
  WriteBlocks();
  WriteEntities();
  if (Is2000()) WriteObjects();
  Line("  0");
  Line("EOF");

  FlushPending();
  m_pFile = nullptr;
  if (!file.Close()) m_bFailed = true;
  return m_bFailed ? 0 : 1;
}

void CWriteAutoCAD::WriteBlocks() {
  Lines({"  0", "SECTION", "  2", "BLOCKS"});
  if (Is2000()) WriteSpaceBlocks();
  for (const CPatternData& piece : m_Data.m_PatternList) WritePieceBlock(piece);
  Lines({"  0", "ENDSEC"});
}

void CWriteAutoCAD::WritePieceBlock(const CPatternData& piece) {
  m_nOffsetX = 0;
  m_nOffsetY = 0;
  Line("  0");
  Line("BLOCK");
  if (Is2000()) {
    HandlePair();
    Line("  100");
    Line("AcDbEntity");
  }
  Line("  8");
  Line("1");
  if (Is2000()) {
    Line("  100");
    Line("AcDbBlockBegin");
  }
  Line("  2");
  Line(piece.m_strBlockName.ToAnsi(kTextCodePage));
  Lines({"  10", "0.0", "  20", "0.0", "  70", "0"});
  WriteCurves(piece.m_CurveList1);
  WriteCurves(piece.m_CurveList2);
  WriteCurves(piece.m_CurveList3);
  WriteTexts(piece.m_TextList);
  Line("  0");
  Line("ENDBLK");
  if (Is2000()) {
    HandlePair();
    Lines({"  100", "AcDbEntity", "  100", "AcDbBlockEnd"});
  }
}

void CWriteAutoCAD::WriteEntities() {
  Lines({"  0", "SECTION", "  2", "ENTITIES"});
  WriteCurves(m_Data.m_CurveList);
  WriteTexts(m_Data.m_TextList);
  for (const CPatternData& piece : m_Data.m_PatternList) WriteInsert(piece);
  Lines({"  0", "ENDSEC"});
}

void CWriteAutoCAD::WriteInsert(const CPatternData& piece) {
  Line("  0");
  Line("INSERT");
  if (Is2000()) {
    HandlePair();
    Line("  100");
    Line("AcDbEntity");
  }
  Line("  8");
  Line("0");
  if (Is2000()) {
    Line("  100");
    Line("AcDbBlockReference");
  }
  Line("  2");
  Line(piece.m_strBlockName.ToAnsi(kTextCodePage));
  Line(" 10");
  Line(XText(piece.m_nInsertX));
  Line(" 20");
  Line(YText(piece.m_nInsertY));
  Line(" 50");
  Line(plat::FormatNarrow("%f", piece.m_dInsertAngle));
}

// ---- curves ----

void CWriteAutoCAD::WriteCurves(const CCurveIDataList& curves) {
  for (const CCurveIData& curve : curves) WriteCurve(curve);
}

void CWriteAutoCAD::WriteCurve(const CCurveIData& curve) {
  const INT_PTR fitCount = curve.m_FitPoints.GetCount();
  const INT_PTR vertexCount = curve.m_Vertices.GetCount();
  const std::string color = ColorToAciText(curve.m_crColor);
  // A point or a line needs a vertex to stand on: without one nothing is written.
  const auto pointOrLine = [&](bool line) {
    if (vertexCount == 0) return;
    if (line) {
      WriteLine(curve.m_Vertices.GetHead(), curve.m_Vertices.GetTail(), color);
    } else {
      WritePoint(curve.m_Vertices.GetHead());
    }
  };
  switch (curve.m_nKind) {
    case CCurveIData::kArc:
      // Three points that define no circle give nothing.
      if (fitCount == 3) {
        WriteArc(curve.m_FitPoints, color);
      } else {
        WritePolyline(curve, color);
      }
      break;
    case CCurveIData::kCircle:
      if (fitCount != 3 || !WriteCircle(curve.m_FitPoints, color)) WritePolyline(curve, color);
      break;
    case CCurveIData::kSpline:
      if (fitCount < 2) {
        pointOrLine(false);
      } else if (fitCount == 2) {
        pointOrLine(true);
      } else if (vertexCount % 4 == 0 && vertexCount > 0) {
        WriteSpline(curve, color);
      }
      break;
    default:
      if (vertexCount < 2) {
        pointOrLine(false);
      } else if (vertexCount == 2) {
        pointOrLine(true);
      } else {
        WritePolyline(curve, color);
      }
      break;
  }
}

void CWriteAutoCAD::WritePoint(CPoint p) {
  Line("  0");
  Line("POINT");
  if (Is2000()) HandlePair();
  Lines({"  100", "AcDbEntity", "  8", "0", "  100", "AcDbPoint"});
  Line("  10");
  Line(XText(p.x));
  Line("  20");
  Line(YText(p.y));
}

void CWriteAutoCAD::WriteLine(CPoint from, CPoint to, const std::string& color) {
  Line("  0");
  Line("LINE");
  if (Is2000()) HandlePair();
  Lines({"  100", "AcDbEntity", "  8", "0", "  62"});
  Line(color);
  Line("  100");
  Line("AcDbLine");
  Line("  10");
  Line(XText(from.x));
  Line("  20");
  Line(YText(from.y));
  Line("  11");
  Line(XText(to.x));
  Line("  21");
  Line(YText(to.y));
}

bool CWriteAutoCAD::WriteArc(const CPointIDataList& fitPoints, const std::string& color) {
  POSITION pos = fitPoints.GetHeadPosition();
  const CPoint first = ToPoint(fitPoints.GetNext(pos));
  const CPoint middle = ToPoint(fitPoints.GetNext(pos));
  const CPoint last = ToPoint(fitPoints.GetNext(pos));
  CPoint centre;
  int radius = 0;
  if (!CircleFrom3PointsInt(first, middle, last, centre, radius)) return false;
  // Output angles run counterclockwise with y up, design angles with y down: a(P) becomes 360 - a(P).
  const auto degrees = [&](CPoint p) {
    return 360.0 - AngleOfVectorInt(centre.x, centre.y, p.x, p.y) * 180.0 / kCadPi;
  };
  const bool clockwise = IsArcClockwiseInt(first, middle, last, centre) == 1;
  const CPoint start = clockwise ? first : last;
  const CPoint end = clockwise ? last : first;

  WriteCircleHead("ARC", centre, radius, color);
  Line("  50");
  Line(plat::FormatNarrow("%f", degrees(start)));
  Line("  51");
  Line(plat::FormatNarrow("%f", degrees(end)));
  return true;
}

bool CWriteAutoCAD::WriteCircle(const CPointIDataList& fitPoints, const std::string& color) {
  POSITION pos = fitPoints.GetHeadPosition();
  const CPoint first = ToPoint(fitPoints.GetNext(pos));
  const CPoint middle = ToPoint(fitPoints.GetNext(pos));
  const CPoint last = ToPoint(fitPoints.GetNext(pos));
  CPoint centre;
  int radius = 0;
  if (!CircleFrom3PointsInt(first, middle, last, centre, radius)) return false;

  WriteCircleHead("CIRCLE", centre, radius, color);
  return true;
}

// The common part of ARC and CIRCLE: entity name, handle, layer, colour, centre and radius.
void CWriteAutoCAD::WriteCircleHead(const char* entity, CPoint centre, int radius, const std::string& color) {
  Line("  0");
  Line(entity);
  if (Is2000()) HandlePair();
  Lines({"  100", "AcDbEntity", "  8", "0", "  62"});
  Line(color);
  Line("  100");
  Line("AcDbCircle");
  Line("  10");
  Line(XText(centre.x));
  Line("  20");
  Line(YText(centre.y));
  Line("  40");
  Line(LengthText(std::abs(radius)));
}

void CWriteAutoCAD::WritePolyline(const CCurveIData& curve, const std::string& color) {
  if (curve.m_Vertices.IsEmpty()) return;
  const char* closed = curve.m_bClosed ? "1" : "0";
  if (Is2000()) {
    Line("  0");
    Line("LWPOLYLINE");
    HandlePair();
    Lines({" 100", "AcDbEntity", "  8", "0", "  62"});
    Line(color);
    Line("  100");
    Line("AcDbPolyline");
    Line("  90");
    Line(plat::FormatNarrow("%d", int(curve.m_Vertices.GetCount())));
    Line("  70");
    Line(closed);
    for (const CPoint& p : curve.m_Vertices) {
      Line("  10");
      Line(XText(p.x));
      Line("  20");
      Line(YText(p.y));
    }
    return;
  }
  Lines({"  0", "POLYLINE", "  100", "AcDbEntity", "  8", "0", "  62"});
  Line(color);
  Lines({"  100", "AcDb2dPolyline", "  70"});
  Line(closed);
  Line("  66");
  Line("1");
  for (const CPoint& p : curve.m_Vertices) {
    Lines({"  0", "VERTEX", "  100", "AcDbVertex", "  100", "AcDb2dVertex", "  8", "0"});
    Line("  10");
    Line(XText(p.x));
    Line("  20");
    Line(YText(p.y));
  }
  Line("  0");
  Line("SEQEND");
}

void CWriteAutoCAD::WriteSpline(const CCurveIData& curve, const std::string& color) {
  const int controlCount = int(curve.m_Vertices.GetCount());
  const int fitCount = int(curve.m_FitPoints.GetCount());
  const int knotCount = controlCount + 4;
  Line("  0");
  Line("SPLINE");
  HandlePair();
  Lines({"  100", "AcDbEntity", "  8", "0", "  62"});
  Line(color);
  Lines({"  100", "AcDbSpline", "  210", "0.0", "  220", "0.0", "  230", "1.0", "  70"});
  Line(curve.m_bClosed ? " 9" : " 8");
  Line("  71");
  Line("3");
  Line("  72");
  Line(plat::FormatNarrow("%d", knotCount));
  Line("  73");
  Line(plat::FormatNarrow("%d", controlCount));
  Line("  74");
  Line(plat::FormatNarrow("%d", fitCount));
  Lines({"  42", "0.0000000001", "  43", "0.0000000001", "  44", "0.0000000001"});
  // One group of four equal knots for every four control points, numbered from 0: a non-decreasing knot vector.
  for (int knot = 0; knot < knotCount; ++knot) {
    Line("  40");
    Line(plat::FormatNarrow("%.1f", double(knot / 4)));
  }
  for (const CPoint& p : curve.m_Vertices) {
    Line("  10");
    Line(XText(p.x));
    Line("  20");
    Line(YText(p.y));
  }
  for (const CPointIData& p : curve.m_FitPoints) {
    Line("  11");
    Line(XText(p.m_nX));
    Line("  21");
    Line(YText(p.m_nY));
  }
}

// ---- texts ----

void CWriteAutoCAD::WriteTexts(const CTextIDataList& texts) {
  for (const CTextIData& text : texts) {
    Line("  0");
    if (Is2000()) {
      Line("MTEXT");
      HandlePair();
      Lines({"  100", "AcDbEntity", "  8", "0", "  100", "AcDbMText"});
    } else {
      Lines({"TEXT", "  100", "AcDbEntity", "  8", "0", "  100", "AcDbText"});
    }
    Line(" 10");
    Line(XText(text.m_Point.m_nX));
    Line(" 20");
    Line(YText(text.m_Point.m_nY));
    Line(" 40");
    Line(plat::FormatNarrow("%f", text.m_dHeight));
    Line(" 50");
    Line(plat::FormatNarrow("%f", text.m_dAngle));
    Line("  1");
    // MTEXT marks a paragraph break with \P; a TEXT value has a single line.
    const std::u16string_view lineBreak = Is2000() ? std::u16string_view(u"\\P") : std::u16string_view(u" ");
    const std::u16string flat = FlatText(text.m_strText, lineBreak);
    Line(plat::ToAnsi(flat, kTextCodePage));
    if (!Is2000()) {
      Line("  7");
      Line("STANDARD");
    }
  }
}

}  // namespace kuv
