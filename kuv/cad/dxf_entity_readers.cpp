#include "kuv/cad/dxf_entity_readers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/parse.h"

namespace kuv {

namespace {

constexpr int kTextEntityKind = 5;

// Group 1 of a TEXT and what follows it. A value may run on over further lines: they are joined with single
// spaces up to the first line that reads as a non-zero group code (or a line "0", or the end of the file). A
// height or angle right after the text is taken; any other group is passed over up to the next entity.
void ReadTextValue(CReadAutoCAD& reader, CTextData& text) {
  text.m_strText = reader.m_strValue;
  reader.m_strCode = reader.ReadDxfLine();
  while (_wtoi(reader.m_strCode) == 0) {
    if (reader.m_strCode == u"0" || reader.AtEnd()) break;
    text.m_strText += u' ';
    text.m_strText += reader.m_strCode;
    reader.m_strCode = reader.ReadDxfLine();
  }
  const int code = _wtoi(reader.m_strCode);
  if (code == 40) {
    reader.m_strValue = reader.ReadDxfLine();
    text.m_bHeight = 1;
    text.m_dHeight = reader.ValueNumber();
  } else if (code == 50) {
    reader.m_strValue = reader.ReadDxfLine();
    text.m_dAngle = reader.ValueNumber();
  } else {
    CString line = reader.m_strCode;
    while (!CReadAutoCAD::IsDxfKeywordName(line) && !reader.AtEnd()) line = reader.ReadDxfLine();
    reader.m_strValue = line;
    reader.m_strCode = CString(u"0");
  }
}

}  // namespace

bool ReadText(CReadAutoCAD& reader, CTextData& text) {
  text.Reset();
  text.m_nType = kTextEntityKind;
  reader.ReadPairsUntilKeyword([&] {
    switch (reader.GroupCode()) {
      case 1: ReadTextValue(reader, text); break;
      case 8: text.m_strLayer = reader.m_strValue; break;
      case 10: {
        const CPointData point = reader.ReadCoordinatePair();
        text.m_Point.m_dX = point.m_dX;
        text.m_Point.m_dY = point.m_dY;
        break;
      }
      case 40:
        text.m_bHeight = 1;
        text.m_dHeight = reader.ValueNumber();
        break;
      case 50: text.m_dAngle = reader.ValueNumber(); break;
      default: break;
    }
  });
  return !text.m_strText.IsEmpty();
}

bool ReadMText(CReadAutoCAD& reader, CTextData& text) {
  text.Reset();
  reader.ReadPairsUntilKeyword([&] {
    switch (reader.GroupCode()) {
      case 1: {
        // Chunks of group 3 come first; paragraph marks become line feeds, other codes stay.
        CString whole = text.m_strText + reader.m_strValue;
        whole.Replace(u"\\P", u"\n");
        text.m_strText = whole;
        break;
      }
      case 3: text.m_strText += reader.m_strValue; break;
      case 8: text.m_strLayer = reader.m_strValue; break;
      case 10: {
        const CPointData point = reader.ReadCoordinatePair();
        text.m_Point.m_dX = point.m_dX;
        text.m_Point.m_dY = point.m_dY;
        break;
      }
      case 40:
        text.m_bHeight = 1;
        text.m_dHeight = reader.ValueNumber();
        break;
      case 72: text.m_dAngle = reader.ValueInt() == 3 ? -90.0 : 0.0; break;  // 3: top to bottom
      // The rotation, in degrees or as the direction of the text's x axis; the last one given counts.
      case 50: text.m_dAngle = reader.ValueNumber(); break;
      case 11: {
        const CPointData direction = reader.ReadCoordinatePair();
        if (direction.m_dX != 0 || direction.m_dY != 0) {
          text.m_dAngle = std::atan2(-direction.m_dY, direction.m_dX) * 180.0 / std::numbers::pi;
        }
        break;
      }
      default: break;
    }
  });
  return !text.m_strText.IsEmpty();
}

bool ReadPoint(CReadAutoCAD& reader, CPointData& point) {
  point = CPointData();
  CString layer;
  reader.ReadPairsUntilGroup(10, [&] {
    if (reader.GroupCode() == 8) layer = reader.m_strValue;
  });
  point = reader.ReadCoordinatePair();
  point.m_strLayer = layer;
  return true;
}

bool ReadDimension(CReadAutoCAD& reader, CDimension& dimension) {
  dimension.Reset();
  reader.ReadPairsUntilKeyword([&] {
    const int code = reader.GroupCode();
    if (code >= 10 && code <= 16) {
      const CPointData point = reader.ReadCoordinatePair();
      dimension.m_Point[code - 9].m_dX = point.m_dX;
      dimension.m_Point[code - 9].m_dY = point.m_dY;
    } else if (code == 1) {
      // "()" and "(<>)" stand for the measured value.
      const CString& value = reader.m_strValue;
      if (!value.IsEmpty() && value != u"()" && value != u"(<>)") {
        dimension.m_bMeasure = 0;
        dimension.m_strText = value;
      }
    } else if (code == 2) {
      dimension.m_strBlockName = reader.m_strValue;
    } else if (code == 70) {
      dimension.m_nDimType = reader.ValueInt();
    }
  });
  return dimension.MakeText() == 1;
}

bool ReadInsert(CReadAutoCAD& reader, CInsertData& insert) {
  insert.Reset();
  bool named = false, placed = false;
  reader.ReadPairsUntilKeyword([&] {
    switch (reader.GroupCode()) {
      case 2:
        if (!named) insert.m_strBlockName = reader.m_strValue;
        named = true;
        break;
      case 10:
        if (!placed) {
          const CPointData point = reader.ReadCoordinatePair();
          insert.m_Point.m_dX = point.m_dX;
          insert.m_Point.m_dY = point.m_dY;
        }
        placed = true;
        break;
      case 41: insert.m_dScaleX = reader.ValueNumber(); break;
      case 42: insert.m_dScaleY = reader.ValueNumber(); break;
      case 50: insert.m_dAngle = reader.ValueNumber(); break;
      case 70: insert.m_nColumns = std::max(1, reader.ValueInt()); break;
      case 71: insert.m_nRows = std::max(1, reader.ValueInt()); break;
      case 44: insert.m_dColumnSpacing = reader.ValueNumber(); break;
      case 45: insert.m_dRowSpacing = reader.ValueNumber(); break;
      default: break;
    }
  });
  return named && placed;
}

int ParseAnnotation(const CReadAutoCAD& reader, const CString& text, CString& value) {
  CString trimmed = text;
  trimmed.Trim();
  const int colon = trimmed.Find(u':');
  if (!reader.m_bParseAnnotations || colon < 0) return kAnnotationNone;
  value = trimmed.Mid(colon + 1);
  value.Trim();
  CString key = trimmed.Left(colon);
  key.MakeUpper();
  if (key.Find(u"NAME") >= 0) return key.Find(u"STYLE") >= 0 ? kAnnotationNone : kAnnotationPieceName;
  if (key.Find(u"PIECE") >= 0) return kAnnotationPieceName;
  if (key.Find(u"SIZE") >= 0) return kAnnotationSize;
  if (key.Find(u"MATERIAL") >= 0) return kAnnotationMaterial;
  if (key.Find(u"QUANTITY") >= 0) return kAnnotationQuantity;
  return kAnnotationNone;
}

void StoreAnnotation(int kind, const CString& value, CAuBlockInfor& block) {
  if (value.IsEmpty()) return;
  switch (kind) {
    case kAnnotationPieceName:
      if (block.m_strPieceName.IsEmpty()) block.m_strPieceName = value;
      break;
    case kAnnotationSize:
      if (block.m_strSize.IsEmpty()) block.m_strSize = value;
      break;
    case kAnnotationMaterial: block.m_MaterialArray.Add(value); break;
    case kAnnotationQuantity: block.m_QuantityArray.Add(UINT(_wtoi(value))); break;
    default: break;
  }
}

}  // namespace kuv
