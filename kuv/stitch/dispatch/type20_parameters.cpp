#include "kuv/stitch/dispatch/type20_parameters.h"

#include "kuv/model/object_codes.h"

namespace kuv {

void Type20Parameters(const tagStitchParamBlock& parm, tagStitchParmSet& parameters) {
  parameters.m_byStitchType = BYTE(StitchType::CurveTatami);
  EnsureRecord(parameters.m_pCurveTatami) = parm.m_Tatami;
}

}  // namespace kuv
