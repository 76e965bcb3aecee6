// The ceed fill object (object kind 209): a region filled in rows by the fill engine.
//
// Only the smallest shape that the fill engine reads and the stitch recognizer sets is declared so far: the fill
// values, the colour and the construction from a template; the outline list, the pattern list (whose positions
// the engine's outline and parameter records refer to), the link-line values and the stitch list come with the
// stitch-object base. The object's pages, storage and generator come with its own build.
#pragma once

#include "plintor/stitch/objects/column_params.h"
#include "plintor/stitch/objects/stitch_run.h"

namespace plintor {

class CCeed : public CStitchFill {
  PLAT_DECLARE_DYNAMIC(CCeed)

 public:
  CCeed() { InitCeedPara(m_CeedPara); }
  // A new fill with the parameters of the template (the defaults when null).
  explicit CCeed(const CCeed* source);

  tagCEED_FILL_PARA m_CeedPara;
  int m_nNeedle = 0;  // the colour its runs are sewn with
};

}  // namespace plintor
