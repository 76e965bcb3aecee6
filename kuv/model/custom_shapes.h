// The editing state's current patterns: custom outlines (with groups in the memory form, referring to the
// outline's own points) and a custom list of values. A pattern counts only while its in-use flag is set.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagCustomShape {
  BYTE m_bInUse = 0;
  CString m_strName;
  DesignPointList m_Outline;
};

// An outline with groups; the shape owns the groups' attached records.
struct tagCustomShapeEx : tagCustomShape {
  tagCustomShapeEx() = default;
  tagCustomShapeEx(const tagCustomShapeEx&) = delete;
  tagCustomShapeEx& operator=(const tagCustomShapeEx&) = delete;
  ~tagCustomShapeEx();

  GroupIndexList m_Groups;
};

// The long form adds two values.
struct tagCustomShapeExLong : tagCustomShapeEx {
  INT m_nExtra1 = 0;
  INT m_nExtra2 = 0;
};

struct tagCustomValueList {
  BYTE m_bInUse = 0;
  CString m_strName;
  CList<double, double> m_Values;
};

}  // namespace kuv
