// The turning fill (kind 207): a column filled across two rails whose stitches turn with them.
//
// Only what the stitch recognizer sets is declared so far: the parameter block and the construction from a
// template; the object itself comes with its own build.
#pragma once

#include "plintor/stitch/objects/column_params.h"
#include "plintor/stitch/objects/stitch_run.h"

namespace plintor {

class CTurnCeed : public CStitchRun {
  PLAT_DECLARE_DYNAMIC(CTurnCeed)

 public:
  CTurnCeed() { InitTurnCeedPara(m_para); }
  // A new turning fill with the parameters of the template (the defaults when null).
  explicit CTurnCeed(const CTurnCeed* source);

  tagTURNCEED_PARA m_para;
};

}  // namespace plintor
