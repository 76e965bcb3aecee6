// The project's side of the DXF exchange check (dxf_exchange_check.py):
//   dxf_exchange_tool read <file.dxf>          prints, as one JSON object, what the import reading makes of the
//                                              file: curves (points with their kinds, and the curve they stand
//                                              for as a dense polyline), texts and layers, in the file's frame
//                                              (y up), or the reading's error;
//   dxf_exchange_tool write <r12|2000> <file>  writes a sample drawing of every kind the writer knows.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <string>
#include <vector>

#include "kuv/cad/circle_from_points.h"
#include "kuv/cad/dxf_writer.h"
#include "kuv/cad/read_dxf_data.h"
#include "kuv/cad/round.h"
#include "kuv/cad/spline.h"

namespace {

using namespace kuv;

// The rendering works on integer points of this many per drawing unit.
constexpr double kRenderScale = 1000.0;
constexpr double kRenderTolerance = 1.0;  // 0.001 drawing units

std::string JsonString(const CString& text) {
  std::string out = "\"";
  for (const char c : text.ToUtf8()) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Stored points have y negated; the check compares in the file's own frame.
std::string PointJson(double x, double storedY) { return "[" + Number(x) + "," + Number(-storedY) + "]"; }

CPoint ToInt(const CPointData& p) { return CPoint(RoundToInt(p.m_dX * kRenderScale), RoundToInt(p.m_dY * kRenderScale)); }

void AppendInts(std::vector<CPointData>& out, const IntPointList& points) {
  for (const CPoint& p : points) out.emplace_back(p.x / kRenderScale, p.y / kRenderScale);
}

// The arc from A through B to C (the whole circle when `whole`), with chords within 0.0005 of it.
void AppendArc(std::vector<CPointData>& out, const CPointData& a, const CPointData& b, const CPointData& c, bool whole) {
  CDBLPoint centre;
  double radius = 0;
  if (!CircleFrom3Points(CDBLPoint(a.m_dX, a.m_dY), CDBLPoint(b.m_dX, b.m_dY), CDBLPoint(c.m_dX, c.m_dY), centre,
                         radius)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  radius = std::fabs(radius);
  const double turn = 2 * std::numbers::pi;
  const auto angleOf = [&](const CPointData& p) { return std::atan2(p.m_dY - centre.y, p.m_dX - centre.x); };
  const auto along = [&](double from, double to) { return std::fmod(std::fmod(to - from, turn) + turn, turn); };
  const double start = angleOf(a);
  double sweep = whole ? turn : along(start, angleOf(c));
  if (!whole && along(start, angleOf(b)) > sweep) sweep -= turn;  // B lies the other way round
  const double step = 2 * std::acos(std::max(-1.0, 1 - 0.0005 / radius));
  const int steps = std::clamp(int(std::ceil(std::fabs(sweep) / step)), 2, 100000);
  for (int i = 0; i <= steps; ++i) {
    const double angle = start + sweep * i / steps;
    out.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
  }
}

// The curve a point list stands for, as the import draws it: kind-2 points are the middles of arcs (a closed
// curve of three kind-2 points is a circle), runs of kind-1 points between their ends are the interpolating spline
// through them, everything else straight.
std::vector<CPointData> Render(const CCurveInfor& curve) {
  const std::vector<CPointData> points(curve.m_PointList.begin(), curve.m_PointList.end());
  std::vector<CPointData> out;
  const std::size_t n = points.size();
  if (n == 0) return out;
  if (n == 3 && points[0].m_nType == 2 && points[1].m_nType == 2 && points[2].m_nType == 2) {
    AppendArc(out, points[0], points[1], points[2], true);
    return out;
  }
  bool allInnerCurve = n >= 4;
  for (std::size_t i = 1; i + 1 < n; ++i) allInnerCurve = allInnerCurve && points[i].m_nType == 1;
  if (allInnerCurve && points.front().IsSamePoint(points.back())) {
    IntPointList keys, spline;
    for (std::size_t i = 0; i + 1 < n; ++i) keys.AddTail(ToInt(points[i]));
    keys.AddTail(keys.GetHead());
    FitSplineThroughPoints(keys, 1, spline, 1, kRenderTolerance);
    AppendInts(out, spline);
    out.push_back(out.front());
    return out;
  }
  // A closed curve runs on from its last point to its first, through a closing arc's middle point if it has one.
  std::vector<CPointData> run(points);
  if (curve.m_bClosed && !points.front().IsSamePoint(points.back())) run.push_back(points.front());
  const std::size_t m = run.size();
  std::size_t i = 0;
  while (i < m) {
    if (i + 2 < m && run[i + 1].m_nType == 2) {
      AppendArc(out, run[i], run[i + 1], run[i + 2], false);
      i += 2;
      if (i + 1 == m) break;
      continue;
    }
    if (i + 1 < m && run[i + 1].m_nType == 1) {
      std::size_t end = i + 1;
      while (end + 1 < m && run[end].m_nType == 1) ++end;
      IntPointList keys, spline;
      for (std::size_t k = i; k <= end; ++k) keys.AddTail(ToInt(run[k]));
      FitSplineThroughPoints(keys, 0, spline, 1, kRenderTolerance);
      AppendInts(out, spline);
      i = end;
      if (i + 1 == m) break;
      continue;
    }
    out.push_back(run[i]);
    ++i;
  }
  return out;
}

std::string PointListJson(const std::vector<CPointData>& points, bool withKinds) {
  std::string out = "[";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i) out += ",";
    if (withKinds) {
      out += "[" + Number(points[i].m_dX) + "," + Number(-points[i].m_dY) + "," +
             std::to_string(points[i].m_nType) + "]";
    } else {
      out += PointJson(points[i].m_dX, points[i].m_dY);
    }
  }
  return out + "]";
}

int Read(const char* path) {
  CReadDxfData data;
  const int result = data.Read(CString::FromUtf8(path), 0, 0);
  std::string out = "{\"ok\":" + std::string(result ? "true" : "false");
  out += ",\"error\":" + JsonString(data.m_strError);
  out += ",\"curves\":[";
  bool first = true;
  for (const CCurveNotchInfor& notched : data.m_CurveList) {
    const CCurveInfor& curve = notched.m_Curve;
    const std::vector<CPointData> points(curve.m_PointList.begin(), curve.m_PointList.end());
    out += first ? "" : ",";
    first = false;
    out += "{\"layer\":" + JsonString(curve.m_strLayer) + ",\"color\":" + JsonString(curve.m_strColor) +
           ",\"closed\":" + std::to_string(curve.m_bClosed) + ",\"points\":" + PointListJson(points, true) +
           ",\"render\":" + PointListJson(Render(curve), false) + "}";
  }
  out += "],\"texts\":[";
  first = true;
  for (const CTextData& text : data.m_TextList) {
    out += first ? "" : ",";
    first = false;
    out += "{\"layer\":" + JsonString(text.m_strLayer) + ",\"text\":" + JsonString(text.m_strText) +
           ",\"at\":" + PointJson(text.m_Point.m_dX, text.m_Point.m_dY) + ",\"height\":" +
           Number(text.m_dHeight) + ",\"angle\":" + Number(text.m_dAngle) + "}";
  }
  out += "],\"layers\":[";
  first = true;
  for (const CLayerInfor& layer : data.m_LayerList) {
    out += first ? "" : ",";
    first = false;
    out += "{\"name\":" + JsonString(layer.m_strName) + ",\"color\":" + JsonString(layer.m_strColor) +
           ",\"linetype\":" + JsonString(layer.m_strLType) + "}";
  }
  out += "]}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}

// ---- the sample drawing of the writer ----

CCurveIData Curve(int kind, std::initializer_list<CPoint> vertices, COLORREF color, int closed = 0) {
  CCurveIData curve;
  curve.m_nKind = kind;
  for (const CPoint& p : vertices) curve.m_Vertices.AddTail(p);
  curve.m_crColor = color;
  curve.m_bClosed = closed;
  return curve;
}

CCurveIData ThreePointCurve(int kind, CPoint a, CPoint b, CPoint c, COLORREF color) {
  CCurveIData curve = Curve(kind, {a, b, c}, color);
  for (const CPoint& p : {a, b, c}) curve.m_FitPoints.AddTail(CPointIData(p.x, p.y));
  return curve;
}

CTextIData Text(CPoint at, const char16_t* text, double height, double angle) {
  CTextIData result;
  result.m_Point = CPointIData(at.x, at.y);
  result.m_strText = text;
  result.m_dHeight = height;
  result.m_dAngle = angle;
  return result;
}

// Splines only in the 2000 form: the export asks for it whenever the data holds one.
void FillSample(CWriteDxfData& data, bool withSpline) {
  data.m_nDivisor = 100;
  CCurveIDataList& curves = data.m_CurveList;
  curves.AddTail(Curve(0, {{0, 0}}, 0x0000FF));                                        // a point
  curves.AddTail(Curve(0, {{0, 0}, {5000, -2500}}, 0x00FF00));                         // a line
  curves.AddTail(Curve(0, {{0, 1000}, {2000, 3000}, {4000, 1000}, {6000, 3000}}, 0xFF0000));
  curves.AddTail(Curve(0, {{-3000, -3000}, {-1000, -3000}, {-1000, -1000}, {-3000, -1000}}, 0xFFFFFF, 1));
  curves.AddTail(ThreePointCurve(CCurveIData::kArc, {10000, 0}, {12000, -2000}, {14000, 0}, 0x00FFFF));
  curves.AddTail(ThreePointCurve(CCurveIData::kCircle, {20000, 0}, {22000, 2000}, {24000, 0}, 0xFF00FF));
  // Two cubic segments: four control points each, and the three points on the curve.
  CCurveIData spline = Curve(CCurveIData::kSpline,
                             {{30000, 0}, {31000, -2000}, {33000, -2000}, {34000, 0},
                              {34000, 0}, {35000, 2000}, {37000, 2000}, {38000, 0}},
                             0x00A5FF);
  for (const CPoint& p : {CPoint(30000, 0), CPoint(34000, 0), CPoint(38000, 0)}) {
    spline.m_FitPoints.AddTail(CPointIData(p.x, p.y));
  }
  if (withSpline) curves.AddTail(spline);
  data.m_TextList.AddTail(Text({0, 6000}, u"Front piece", 3.5, 0));
  data.m_TextList.AddTail(Text({0, 9000}, u"前片 (cotton)", 2.5, 30));
  data.m_TextList.AddTail(Text({0, 12000}, u"two\nlines", 2.0, 0));

  for (int piece = 0; piece < 2; ++piece) {
    CPatternData pattern;
    pattern.m_CurveList1.AddTail(
        Curve(0, {{0, 0}, {4000, 0}, {4000, 6000}, {0, 6000}}, 0x0000FF, 1));
    pattern.m_CurveList2.AddTail(ThreePointCurve(CCurveIData::kArc, {1000, 3000}, {2000, 2000}, {3000, 3000},
                                                 0x00FF00));
    pattern.m_CurveList3.AddTail(Curve(0, {{2000, 500}, {2000, 5500}}, 0xFF0000));
    pattern.m_TextList.AddTail(Text({500, 1000}, piece ? u"Back" : u"Front", 2.0, 0));
    pattern.m_nInsertX = 50000 + piece * 10000;
    pattern.m_nInsertY = 5000;
    pattern.m_dInsertAngle = piece * 90.0;
    data.m_PatternList.AddTail(pattern);
  }
}

int Write(const char* form, const char* path) {
  const int version = std::string(form) == "r12" ? 0 : 1;
  CWriteDxfData data;
  FillSample(data, version != 0);
  CWriteAutoCAD writer;
  if (!writer.WriteFile(CString::FromUtf8(path), data, version)) {
    std::fprintf(stderr, "cannot write %s\n", path);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "read") return Read(argv[2]);
  if (argc == 4 && std::string(argv[1]) == "write") return Write(argv[2], argv[3]);
  std::fputs("usage: dxf_exchange_tool read <file.dxf> | write <r12|2000> <file.dxf>\n", stderr);
  return 2;
}
