// What the DXF reader makes of one file: its BLOCK definitions, its ENTITIES section read as a block, and its
// layer and line-type tables. Block references are kept as records naming their block.
#pragma once

#include "kuv/cad/dxf_block.h"
#include "kuv/cad/dxf_tables.h"
#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/object.h"

namespace kuv {

class CAuBlockInfoList : public CList<CAuBlockInfor, const CAuBlockInfor&> {
 public:
  using CList::CList;
};

class CAutoCADFileInfo : public CObject {
 public:
  CAutoCADFileInfo() = default;
  CAutoCADFileInfo(const CAutoCADFileInfo&) = default;
  CAutoCADFileInfo& operator=(const CAutoCADFileInfo&) = default;
  CAutoCADFileInfo(CAutoCADFileInfo&&) = default;
  CAutoCADFileInfo& operator=(CAutoCADFileInfo&&) = default;

  CAuBlockInfoList m_BlockList;  // stored BLOCK definitions, in file order
  CAuBlockInfor m_EntityBlock;   // the ENTITIES section
  CAuTableInfor m_TableInfo;
  // From the HEADER section.
  CString m_strVersion;   // $ACADVER, for example "AC1015"
  CString m_strCodePage;  // $DWGCODEPAGE, for example "ANSI_1252"
  int m_nInsUnits = 0;    // $INSUNITS: 0 none given, 1 inches, 2 feet, 4 millimetres, 5 centimetres, 6 metres ...
};

}  // namespace kuv
