// The result of reading one DXF file: every curve and text of the drawing with block references expanded, and the
// layer table for colour lookups. The vector import creates it, reads a file into it and deletes it.
#pragma once

#include <vector>

#include "kuv/cad/dxf_entities.h"
#include "kuv/cad/dxf_point_data.h"
#include "kuv/cad/dxf_tables.h"

namespace kuv {

class CReadDxfData : public CObject {
 public:
  CReadDxfData() = default;
  CReadDxfData(const CReadDxfData&) = default;
  CReadDxfData& operator=(const CReadDxfData&) = default;
  CReadDxfData(CReadDxfData&&) = default;
  CReadDxfData& operator=(CReadDxfData&&) = default;

  // Back to the defaults: lists, style and point arrays emptied, m_nReserved 100.
  void Reset() { *this = CReadDxfData(); }

  // Reads a DXF file and flattens it (dxf_flatten.h): nonzero when the file could be read. A failed read leaves
  // the object reset but for m_strError, which says why. The import passes 0 for both switches.
  int Read(CString path, int blockMode, int readSolids);

  int m_nReserved = 100;  // nothing reads it
  CStyleInfo m_StyleInfo;
  int m_nReadMode = 0;    // block mode of the last successful read
  CCurveNotchInforList m_CurveList;
  CTextDataList m_TextList;
  CLayerInforList m_LayerList;
  CPatternBlockList m_PatternList;
  int m_nArrayFlag = 0;
  // Point arrays the object owns; nothing in the reading path fills them.
  std::vector<std::vector<CPointData>> m_PointArrays;
  // Why the last read failed; empty after a successful one.
  CString m_strError;
};

}  // namespace kuv
