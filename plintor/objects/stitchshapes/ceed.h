// The ceed fill object (object kind 209): a region filled in rows by the fill engine.
//
// Only what the fill engine reads and the stitch recognizer sets is declared so far: the pattern list (of the
// stitch-object base), whose positions the engine's outline and parameter records refer to, the parameter block
// and the construction from a template. The object itself (its pages, generation and storage) comes with its own
// build.
#pragma once

#include "plintor/stitch/objects/column_params.h"
#include "plintor/stitch/objects/stitch_run.h"

namespace plintor {

class CCeed : public CStitchFill {
  PLAT_DECLARE_DYNAMIC(CCeed)

 public:
  CCeed() { InitCeedPara(m_para); }
  // A new fill with the parameters of the template (the defaults when null).
  explicit CCeed(const CCeed* source);

  tagCEED_FILL_PARA m_para;
};

}  // namespace plintor
