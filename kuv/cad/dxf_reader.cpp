#include "kuv/cad/dxf_reader.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "kuv/cad/dxf_curve_readers.h"
#include "kuv/cad/dxf_entity_readers.h"
#include "kuv/cad/dxf_read_error.h"
#include "kuv/cad/dxf_spline_eval.h"
#include "platform/base/codepage.h"
#include "platform/base/exceptions.h"
#include "platform/base/parse.h"

namespace kuv {

namespace {

constexpr int kLineModeProbe = 20;
// Below this many splines in a block they are evaluated one after the other.
constexpr int kParallelSplines = 4;
constexpr int kUtf8CodePage = 65001;
constexpr const char16_t* kOutOfMemory = u"There is not enough memory to read the drawing.";

// The entity names that end the entity being read.
constexpr const char16_t* kKeywords[] = {
    u"VERTEX",   u"POINT",          u"LWPOLYLINE", u"POLYLINE",  u"LINE",       u"TEXT",      u"INSERT",
    u"MLINE",    u"MTEXT",          u"SPLINE",     u"ARC",       u"SEQEND",     u"BLOCK",     u"ENDBLK",
    u"SECTION",  u"ENDSEC",         u"CIRCLE",     u"ELLIPSE",   u"ATTDEF",     u"XLINE",     u"DIMENSION",
    u"ATTRIB",   u"BODY",           u"HATCH",      u"SOLID",     u"DICTIONARY", u"3DFACE",    u"3DSOLID",
    u"ACAD_PROXY_ENTITY", u"ARCALIGNEDTEXT", u"IMAGE", u"LEADER", u"OLEFRAME",  u"OLE2FRAME", u"RAY",
    u"REGION",   u"RTEXT",          u"SHAPE",      u"TOLERANCE", u"TRACE",      u"VIEWPORT",  u"WIPEOUT"};

// Reads one entity into a fresh record and keeps it when its reader says so.
template <class Record, class List, class Reader>
bool ReadInto(CReadAutoCAD& reader, List& list, Reader readEntity) {
  Record record;
  if (!readEntity(reader, record)) return false;
  list.AddTail(std::move(record));
  return true;
}

// The same for a curve, whose points count against the limits.
template <class Reader>
bool ReadCurveInto(CReadAutoCAD& reader, CCurveNotchInforList& list, Reader readEntity) {
  CCurveNotchInfor record;
  if (!readEntity(reader, record)) return false;
  reader.CountPoints(record.m_Curve.m_PointList);
  reader.CountPoints(record.m_Curve.m_CtrlPointList);
  list.AddTail(std::move(record));
  return true;
}

// A group code line: an optional sign and digits only.
bool IsGroupCodeText(const CString& text) {
  const std::u16string_view view = text.view();
  std::size_t i = view.empty() || (view[0] != u'-' && view[0] != u'+') ? 0 : 1;
  if (i == view.size()) return false;
  for (; i < view.size(); ++i) {
    if (view[i] < u'0' || view[i] > u'9') return false;
  }
  return true;
}

bool IsUsableCodePage(int codePage) {
  try {
    plat::FromAnsi("\x80", codePage);
    return true;
  } catch (const CNotSupportedException&) {
    return false;
  }
}

// The code page of a file's texts: UTF-8 from AutoCAD 2007 files (AC1021) on, whatever the header says; before,
// the header's ANSI code page; the ANSI code page of the system when the file names none that can be used.
int TextCodePage(const CString& version, const CString& codePage) {
  if (version.GetLength() == 6 && version.Left(2).CompareNoCase(u"AC") == 0 && _wtoi(version.Mid(2)) >= 1021) {
    return kUtf8CodePage;
  }
  if (codePage.Left(5).CompareNoCase(u"ANSI_") == 0) {
    const int page = _wtoi(codePage.Mid(5));
    if (page > 0 && IsUsableCodePage(page)) return page;
  }
  return 0;
}

}  // namespace

int CReadAutoCAD::ReadFile(const CString& path, int blockMode, int readSolids) {
  m_FileInfo = CAutoCADFileInfo();
  m_strError.Empty();
  m_nPointTotal = 0;
  if (!m_source.Open(path)) {
    m_strError = u"The file cannot be opened.";
    return 0;
  }
  m_bLineMode = m_source.ProbeLineFeed(kLineModeProbe) ? 1 : 0;
  try {
    ReadSections();
  } catch (const DxfReadError& error) {
    m_strError = error.GetMessage();
  } catch (const std::bad_alloc&) {
    m_strError = kOutOfMemory;
  } catch (const CMemoryException&) {
    m_strError = kOutOfMemory;
  }
  m_source.Close();
  if (m_strError.IsEmpty()) return 1;
  m_FileInfo = CAutoCADFileInfo();
  return 0;
}

CString CReadAutoCAD::ReadDxfLine() { return m_source.ReadLine(m_bLineMode != 0); }

void CReadAutoCAD::ReadGroupPair() {
  m_strCode = ReadDxfLine();
  // An empty line at the very end is the end of the file, not a broken pair.
  if (!IsGroupCodeText(m_strCode) && !(m_strCode.IsEmpty() && AtEnd())) {
    Fail(u"A group code was expected, but the line reads \"" + m_strCode.Left(40) + u"\".");
  }
  m_strValue = ReadDxfLine();
}

void CReadAutoCAD::Fail(const CString& message) const {
  CString where;
  where.Format(u"Line %lld: ", m_source.LineNumber());
  throw DxfReadError(where + message);
}

void CReadAutoCAD::CountPoints(const CPointDataList& points) {
  if (points.GetCount() > kMaxEntityPoints) throw DxfReadError(u"An entity has more points than can be read.");
  for (const CPointData& point : points) {
    if (!(std::fabs(point.m_dX) <= kMaxDxfValue && std::fabs(point.m_dY) <= kMaxDxfValue)) {
      throw DxfReadError(u"An entity reaches coordinates out of range.");
    }
  }
  m_nPointTotal += points.GetCount();
  if (m_nPointTotal > kMaxDrawingPoints) throw DxfReadError(u"The drawing has more points than can be read.");
}

bool CReadAutoCAD::IsDxfKeywordName(const CString& text) {
  for (const char16_t* keyword : kKeywords) {
    if (text.CompareNoCase(keyword) == 0) return true;
  }
  return false;
}

bool CReadAutoCAD::IsDxfKeyword() const {
  return (m_strCode.IsEmpty() || m_strCode == u"0") && IsDxfKeywordName(m_strValue);
}

int CReadAutoCAD::GroupCode() const { return _wtoi(m_strCode); }
int CReadAutoCAD::ValueInt() const { return _wtoi(m_strValue); }

double CReadAutoCAD::ValueNumber() const {
  const double value = _wtof(m_strValue);
  if (!(std::fabs(value) <= kMaxDxfValue)) Fail(u"The number " + m_strValue.Left(40) + u" is out of range.");
  return value;
}

bool CReadAutoCAD::ValueIs(const char16_t* keyword) const { return m_strValue.CompareNoCase(keyword) == 0; }

CPointData CReadAutoCAD::ReadCoordinatePair() {
  CPointData point;
  point.m_dX = ValueNumber();
  ReadGroupPair();
  point.m_dY = -ValueNumber();
  return point;
}

void CReadAutoCAD::ReadSections() {
  m_FileInfo = CAutoCADFileInfo();
  m_strCode = u"1";
  m_strValue.Empty();
  // The section being read, from its 0/SECTION pair to its 0/ENDSEC pair; a file that ends inside one is cut off.
  bool inSection = false;
  CString sectionName;
  const auto ended = [&] { return ValueIs(u"ENDSEC"); };
  while (!AtEnd()) {
    ReadGroupPair();
    const int code = GroupCode();
    if (code == 0 && ValueIs(u"EOF")) break;
    if (code == 0 && ValueIs(u"SECTION")) {
      inSection = true;
      sectionName.Empty();
    } else if (code == 0 && ended()) {
      inSection = false;
    } else if (code == 2 && inSection && sectionName.IsEmpty()) {
      sectionName = m_strValue;
      if (ValueIs(u"HEADER")) {
        ReadHeader();
        if (ended()) inSection = false;
      } else if (ValueIs(u"ENTITIES")) {
        CAuBlockInfor block;
        ReadEntities(block, false);
        m_FileInfo.m_EntityBlock = std::move(block);
        if (ended()) inSection = false;
      }
    } else if (code == 0 && ValueIs(u"TABLE")) {
      ReadTables();
      if (ended()) inSection = false;
    } else if (code == 0 && ValueIs(u"BLOCK")) {
      CAuBlockInfor block;
      if (ReadEntities(block, true)) m_FileInfo.m_BlockList.AddTail(std::move(block));
    }
  }
  if (inSection) Fail(u"The file ends inside its " + sectionName + u" section: it is incomplete.");
  for (CAuBlockInfor& block : m_FileInfo.m_BlockList) FinishCurves(block);
  FinishCurves(m_FileInfo.m_EntityBlock);
}

void CReadAutoCAD::ReadHeader() {
  while (!AtEnd()) {
    ReadGroupPair();
    if (GroupCode() == 0 && ValueIs(u"ENDSEC")) return;
    if (GroupCode() != 9) continue;
    const CString name = m_strValue;
    ReadGroupPair();
    if (name.CompareNoCase(u"$ACADVER") == 0) {
      m_FileInfo.m_strVersion = m_strValue;
    } else if (name.CompareNoCase(u"$DWGCODEPAGE") == 0) {
      m_FileInfo.m_strCodePage = m_strValue;
    } else if (name.CompareNoCase(u"$INSUNITS") == 0) {
      m_FileInfo.m_nInsUnits = ValueInt();
    } else {
      continue;
    }
    m_source.SetCodePage(TextCodePage(m_FileInfo.m_strVersion, m_FileInfo.m_strCodePage));
  }
}

void CReadAutoCAD::ReadTables() {
  // One record of each kind per table, refilled without clearing: an entry lacking a group keeps the value read
  // before it in the same table.
  CLayerInfor layer;
  CLTypeInfor lineType;
  bool readNext = true;
  do {
    if (GroupCode() != 0 || readNext) ReadGroupPair();
    readNext = true;
    if (ValueIs(u"LAYER")) {
      readNext = false;
      if (ReadLayer(layer)) m_FileInfo.m_TableInfo.m_LayerList.AddTail(layer);
    } else if (ValueIs(u"LTYPE")) {
      readNext = false;
      if (ReadLType(lineType)) m_FileInfo.m_TableInfo.m_LTypeList.AddTail(lineType);
    }
  } while (!AtEnd() && !ValueIs(u"ENDTAB") && !(GroupCode() == 0 && ValueIs(u"ENDSEC")));
}

bool CReadAutoCAD::ReadLayer(CLayerInfor& layer) {
  bool named = false;
  do {
    ReadGroupPair();
    switch (GroupCode()) {
      case 0: return named;
      case 2: layer.m_strName = m_strValue; named = true; break;
      case 6: layer.m_strLType = m_strValue; break;
      case 62: layer.m_strColor = m_strValue; break;
      case 70: layer.m_nFlags = ValueInt(); break;
      default: break;
    }
  } while (!AtEnd());
  return named;
}

bool CReadAutoCAD::ReadLType(CLTypeInfor& lineType) {
  bool named = false;
  do {
    ReadGroupPair();
    switch (GroupCode()) {
      case 0: return named;
      case 2: lineType.m_strName = m_strValue; named = true; break;
      case 3: lineType.m_strDescription = m_strValue; break;
      default: break;
    }
  } while (!AtEnd());
  return named;
}

int CReadAutoCAD::ReadEntities(CAuBlockInfor& block, bool isBlock) {
  block.Reset();
  m_strCode = u"1";
  m_strValue.Empty();
  bool readNext = true;
  bool named = false;
  bool inBlockHead = isBlock;  // a BLOCK's own groups come before its first entity
  for (;;) {
    if (GroupCode() != 0 || readNext) ReadGroupPair();
    readNext = true;
    const int code = GroupCode();
    if (!named && code == 2) {
      block.m_strName = m_strValue;
      named = true;
    } else if (inBlockHead && code == 10) {
      const CPointData base = ReadCoordinatePair();
      block.m_BasePoint.m_dX = base.m_dX;
      block.m_BasePoint.m_dY = base.m_dY;
    } else if (code == 0) {
      inBlockHead = false;
      // Each reader starts at this pair and stops at the pair that ended its entity, which is looked at next.
      readNext = false;
      if (ValueIs(u"ARC")) {
        ReadCurveInto(*this, block.m_CurveList, ReadArc);
      } else if (ValueIs(u"CIRCLE")) {
        ReadCurveInto(*this, block.m_CurveList, ReadCircle);
      } else if (ValueIs(u"ELLIPSE")) {
        ReadCurveInto(*this, block.m_CurveList, ReadEllipse);
      } else if (ValueIs(u"LINE")) {
        ReadCurveInto(*this, block.m_CurveList, ReadLineEntity);
      } else if (ValueIs(u"POLYLINE")) {
        ReadCurveInto(*this, block.m_CurveList, ReadPolyline);
      } else if (ValueIs(u"LWPOLYLINE")) {
        ReadCurveInto(*this, block.m_CurveList, ReadLWPolyline);
      } else if (ValueIs(u"SPLINE")) {
        ReadCurveInto(*this, block.m_CurveList, ReadSpline);
      } else if (ValueIs(u"TEXT") || ValueIs(u"MTEXT")) {
        CTextData text;
        if (ValueIs(u"TEXT") ? ReadText(*this, text) : ReadMText(*this, text)) {
          CString value;
          const int kind = ParseAnnotation(*this, text.m_strText, value);
          StoreAnnotation(kind, value, block);
          block.m_TextList.AddTail(std::move(text));
        }
      } else if (ValueIs(u"ATTRIB") || ValueIs(u"ATTDEF")) {
        ReadInto<CTextData>(*this, block.m_TextList, ReadText);
      } else if (ValueIs(u"POINT")) {
        ReadInto<CPointData>(*this, block.m_PointList, ReadPoint);
      } else if (ValueIs(u"DIMENSION")) {
        ReadInto<CDimension>(*this, block.m_DimensionList, ReadDimension);
      } else if (ValueIs(u"INSERT")) {
        ReadInto<CInsertData>(*this, block.m_InsertList, ReadInsert);
      } else {
        // Anything else (MLINE and SOLID among them) is passed over pair by pair.
        readNext = true;
      }
    }
    if (AtEnd()) break;
    if (isBlock ? ValueIs(u"ENDBLK") : ValueIs(u"ENDSEC")) break;
  }
  if (!isBlock) return 1;
  const bool empty = block.m_CurveList.IsEmpty() && block.m_TextList.IsEmpty() && block.m_PointList.IsEmpty() &&
                     block.m_DimensionList.IsEmpty() && block.m_InsertList.IsEmpty();
  return empty ? 0 : 1;
}

void CReadAutoCAD::FinishCurves(CAuBlockInfor& block) {
  std::vector<CCurveInfor*> splines;
  for (CCurveNotchInfor& curve : block.m_CurveList) {
    curve.m_Curve.m_nType = 4;
    if (!curve.m_Curve.m_CtrlPointList.IsEmpty()) splines.push_back(&curve.m_Curve);
  }
  // The splines are evaluated side by side, each on its own; then they are counted in drawing order, so that the
  // first refusal is the one reading them one by one would give. Once the points evaluated would pass the
  // drawing's limit the rest wait for that count, which evaluates them only if no refusal came first.
  const int count = int(splines.size());
  std::vector<std::exception_ptr> failures(splines.size());
  std::vector<char> evaluated(splines.size(), 0);
  std::atomic<long long> points{m_nPointTotal};
#pragma omp parallel for schedule(dynamic, 1) if (count >= kParallelSplines)
  for (int i = 0; i < count; ++i) {
    if (points.load(std::memory_order_relaxed) > kMaxDrawingPoints) continue;
    try {
      EvaluateSpline(*splines[std::size_t(i)]);
      evaluated[std::size_t(i)] = 1;
      points.fetch_add(splines[std::size_t(i)]->m_PointList.GetCount(), std::memory_order_relaxed);
    } catch (...) {
      failures[std::size_t(i)] = std::current_exception();
    }
  }
  for (std::size_t i = 0; i < splines.size(); ++i) {
    if (failures[i]) std::rethrow_exception(failures[i]);
    if (!evaluated[i]) EvaluateSpline(*splines[i]);
    CountPoints(splines[i]->m_PointList);
  }
}

}  // namespace kuv
