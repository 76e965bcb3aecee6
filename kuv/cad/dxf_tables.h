// The TABLES section of a DXF drawing (line types and layers) and the style information of a pattern drawing.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/object.h"
#include "platform/base/string_collections.h"

namespace kuv {

class CStyleInfo : public CObject {
 public:
  CStyleInfo() = default;
  CStyleInfo(const CStyleInfo&) = default;
  CStyleInfo& operator=(const CStyleInfo&) = default;
  CStyleInfo(CStyleInfo&&) = default;
  CStyleInfo& operator=(CStyleInfo&&) = default;

  CString m_strName;
  CString m_strSampleSize;  // the conversion sets "M"
  CStringList m_SizeList;   // the conversion sets the one entry "M"
  int m_nValue = 0;
  CString m_strText1;
  CString m_strText2;
};

class CLTypeInfor : public CObject {
 public:
  CLTypeInfor() = default;
  CLTypeInfor(const CLTypeInfor&) = default;
  CLTypeInfor& operator=(const CLTypeInfor&) = default;
  CLTypeInfor(CLTypeInfor&&) = default;
  CLTypeInfor& operator=(CLTypeInfor&&) = default;

  CString m_strName;         // group 2
  CString m_strDescription;  // group 3
};

class CLTypeInforList : public CList<CLTypeInfor, const CLTypeInfor&> {
 public:
  using CList::CList;
};

class CLayerInfor : public CObject {
 public:
  CLayerInfor() = default;
  CLayerInfor(const CLayerInfor&) = default;
  CLayerInfor& operator=(const CLayerInfor&) = default;
  CLayerInfor(CLayerInfor&&) = default;
  CLayerInfor& operator=(CLayerInfor&&) = default;

  CString m_strName;   // group 2
  int m_nFlags = 0;    // group 70
  CString m_strColor;  // colour number as text (group 62)
  CString m_strLType;  // line type name (group 6)
};

class CLayerInforList : public CList<CLayerInfor, const CLayerInfor&> {
 public:
  using CList::CList;
};

class CAuTableInfor : public CObject {
 public:
  CAuTableInfor() = default;
  CAuTableInfor(const CAuTableInfor&) = default;
  CAuTableInfor& operator=(const CAuTableInfor&) = default;
  CAuTableInfor(CAuTableInfor&&) = default;
  CAuTableInfor& operator=(CAuTableInfor&&) = default;

  CLTypeInforList m_LTypeList;
  CLayerInforList m_LayerList;
};

}  // namespace kuv
