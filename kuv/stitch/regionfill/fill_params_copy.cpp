#include "kuv/stitch/regionfill/fill_params_copy.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/parm/member_count.h"
#include "kuv/model/parm/parm_copy.h"

namespace kuv::regionfill {

// A member added to the block must be copied below (or left out on purpose, as the motif record is).
static_assert(HasBasesAndMembers<tagStitchParamBlock, 32>);

void CopyFillParams(tagStitchParamBlock& target, const tagStitchParamBlock& source) {
  if (&target == &source) return;
  target.m_byStitchType = source.m_byStitchType;
  CopyParmRecord(target.m_Run, source.m_Run);
  CopyParmRecord(target.m_Satin, source.m_Satin);
  CopyParmRecord(target.m_Tatami, source.m_Tatami);
  CopyParmRecord(target.m_EStitch, source.m_EStitch);
  CopyParmRecord(target.m_Contour, source.m_Contour);
  CopyParmRecord(target.m_Texture, source.m_Texture);
  CopyParmRecord(target.m_Grid, source.m_Grid);
  CopyParmRecord(target.m_Line, source.m_Line);
  CopyParmRecord(target.m_Towel, source.m_Towel);
  CopyParmRecord(target.m_SimpleTowel, source.m_SimpleTowel);
  CopyParmRecord(target.m_Cross, source.m_Cross);
  target.m_Cross.m_byMode = source.m_Cross.m_byMode;  // the record copy leaves the mode byte
  CopyParmRecord(target.m_Zigzag, source.m_Zigzag);
  CopyParmRecord(target.m_ChongKong, source.m_ChongKong);
  CopyParmRecord(target.m_Type6, source.m_Type6);
  CopyParmRecord(target.m_Type8, source.m_Type8);
  CopyParmRecord(target.m_Type9, source.m_Type9);
  CopyParmRecord(target.m_Screw, source.m_Screw);
  CopyParmRecord(target.m_OuterLine, source.m_OuterLine);
  CopyParmRecord(target.m_InnerLine, source.m_InnerLine);
  target.m_nManualValue = source.m_nManualValue;
  target.m_byExtFlag1 = source.m_byExtFlag1;
  target.m_dExtA1 = source.m_dExtA1;
  target.m_dExtA2 = source.m_dExtA2;
  target.m_dExtA3 = source.m_dExtA3;
  target.m_byExtFlag2 = source.m_byExtFlag2;
  target.m_dExtB1 = source.m_dExtB1;
  target.m_dExtB2 = source.m_dExtB2;
  target.m_dExtB3 = source.m_dExtB3;
  target.m_nExtValue = source.m_nExtValue;
  target.m_dTravelStitchLength = source.m_dTravelStitchLength;
}

}  // namespace kuv::regionfill
