// The design file information: names and numbers the file information dialog edits and the design file header
// stores. The editing state makes it on demand.
#pragma once

#include <memory>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDesignFileInfo {
  INT nValue0 = 0;  // stored and restored unchanged
  INT nValue1 = 0;
  INT nValue2 = 0;
  CString strName;
  CString strDesigner;
  CString strText3;
  CString strNumber;
  CString strPrice;
  CString strText6;
  CString strText7;
  CString strText8;  // not stored
  CString strText9;  // not stored
  std::unique_ptr<BYTE[]> pData;  // optional data block
  INT nDataBytes = 0;
  INT nValue3 = 0;
};

// The design file's code names the same record so.
using tagDesignInfo = tagDesignFileInfo;

}  // namespace kuv
