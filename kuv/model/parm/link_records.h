// The two connection blocks embedded in every parameter set: how stitching travels to the next object (outer)
// and between the parts of the object (inner).
#pragma once

#include "platform/base/types.h"

namespace kuv {

// Lock modes: 0 off, 1 always, 2 after a trim or colour change. Trim modes: 0 off, 1 always, 2 when the
// connection is longer than the trim length.
struct tagOuterLineParm {
  BYTE m_byStyle = 0;  // 0 jump, 1 run
  double m_dRunLength = 3.0;
  double m_dJumpLength = 7.0;
  INT m_nOuterValue = 1;
  BYTE m_byTrimMode = 2;
  double m_dTrimLength = 6.0;
  BYTE m_byStartLockMode = 0;  // InitOuterLineParm gives 2
  double m_dStartLockLength = 0.6;
  BYTE m_bStartLockStraight = 0;  // 0 standard, 1 straight
  BYTE m_byEndLockMode = 0;       // InitOuterLineParm gives 2
  double m_dEndLockLength = 0.6;
  BYTE m_bEndLockStraight = 0;
  // The two trailing values belong to the object, not to the connection: whole-set copies keep the target's.
  INT m_nFilterShort = 1;
  INT m_nHorizontal = 0;

  bool operator==(const tagOuterLineParm&) const = default;
};

struct tagInnerLineParm {
  BYTE m_byStyle = 1;
  double m_dRunLength = 3.0;
  double m_dJumpLength = 7.0;
  BYTE m_byTrimMode = 0;
  double m_dTrimLength = 6.0;
  BYTE m_byStartLockMode = 0;
  double m_dStartLockLength = 0.6;
  BYTE m_bStartLockStraight = 0;
  BYTE m_byEndLockMode = 0;
  double m_dEndLockLength = 0.6;
  BYTE m_bEndLockStraight = 0;

  bool operator==(const tagInnerLineParm&) const = default;
};

// The constructor values, except that the outer block locks at start and end after a trim or colour change.
void InitOuterLineParm(tagOuterLineParm& parm);
void InitInnerLineParm(tagInnerLineParm& parm);

// Every field.
void CopyOuterLineParm(tagOuterLineParm& target, const tagOuterLineParm& source);
// Every field but m_nFilterShort and m_nHorizontal, which the target keeps.
void CopyOuterLineLinkFields(tagOuterLineParm& target, const tagOuterLineParm& source);

}  // namespace kuv
