#include "kuv/cad/dxf_reader.h"

#include <utility>

#include "kuv/cad/dxf_curve_readers.h"
#include "kuv/cad/dxf_entity_readers.h"
#include "kuv/cad/dxf_spline_eval.h"
#include "platform/base/parse.h"

namespace kuv {

namespace {

constexpr int kLineModeProbe = 20;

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

}  // namespace

int CReadAutoCAD::ReadFile(const CString& path, int blockMode, int readSolids) {
  m_FileInfo = CAutoCADFileInfo();
  if (!m_source.Open(path)) return 0;
  m_bLineMode = m_source.ProbeLineFeed(kLineModeProbe) ? 1 : 0;
  ReadSections();
  m_source.Close();
  return 1;
}

CString CReadAutoCAD::ReadDxfLine() { return m_source.ReadLine(m_bLineMode != 0); }

void CReadAutoCAD::ReadGroupPair() {
  m_strCode = ReadDxfLine();
  m_strValue = ReadDxfLine();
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
double CReadAutoCAD::ValueNumber() const { return _wtof(m_strValue); }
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
  while (!AtEnd()) {
    ReadGroupPair();
    if (ValueIs(u"TABLE")) {
      ReadTables();
    } else if (ValueIs(u"BLOCK")) {
      CAuBlockInfor block;
      if (ReadEntities(block, true)) m_FileInfo.m_BlockList.AddTail(std::move(block));
    } else if (ValueIs(u"ENTITIES")) {
      CAuBlockInfor block;
      ReadEntities(block, false);
      m_FileInfo.m_EntityBlock = std::move(block);
    }
  }
  for (CAuBlockInfor& block : m_FileInfo.m_BlockList) FinishCurves(block);
  FinishCurves(m_FileInfo.m_EntityBlock);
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
  } while (!AtEnd() && !ValueIs(u"ENDTAB"));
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
  for (;;) {
    if (GroupCode() != 0 || readNext) ReadGroupPair();
    readNext = true;
    const int code = GroupCode();
    if (!named && code == 2) {
      block.m_strName = m_strValue;
      named = true;
    } else if (code == 0) {
      // Each reader starts at this pair and stops at the pair that ended its entity, which is looked at next.
      readNext = false;
      if (ValueIs(u"ARC")) {
        ReadInto<CCurveNotchInfor>(*this, block.m_CurveList, ReadArc);
      } else if (ValueIs(u"CIRCLE")) {
        ReadInto<CCurveNotchInfor>(*this, block.m_CurveList, ReadCircle);
      } else if (ValueIs(u"ELLIPSE")) {
        ReadInto<CCurveNotchInfor>(*this, block.m_CurveList, ReadEllipse);
      } else if (ValueIs(u"LINE")) {
        ReadInto<CCurveNotchInfor>(*this, block.m_CurveList, ReadLineEntity);
      } else if (ValueIs(u"POLYLINE")) {
        ReadInto<CCurveNotchInfor>(*this, block.m_CurveList, ReadPolyline);
      } else if (ValueIs(u"LWPOLYLINE")) {
        ReadInto<CCurveNotchInfor>(*this, block.m_CurveList, ReadLWPolyline);
      } else if (ValueIs(u"SPLINE")) {
        ReadInto<CCurveNotchInfor>(*this, block.m_CurveList, ReadSpline);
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
  for (CCurveNotchInfor& curve : block.m_CurveList) {
    curve.m_Curve.m_nType = 4;
    if (!curve.m_Curve.m_CtrlPointList.IsEmpty()) EvaluateSpline(curve.m_Curve);
  }
}

}  // namespace kuv
