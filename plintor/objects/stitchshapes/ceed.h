// The ceed fill object (object kind 209): a region filled in rows by the fill engine.
//
// Only the smallest shape that the fill engine reads is declared so far: the fill values, the outline list, the
// pattern list (whose positions the engine's outline and parameter records refer to), the link-line values, the
// colour and the stitch list. The object's pages, storage and generator come with its own build.
#pragma once

#include "platform/base/ptr_collections.h"
#include "plintor/base/sysparams.h"
#include "plintor/stitch/objects/column_params.h"
#include "plintor/stitch/stitch.h"

namespace plintor {

class CCeed : public CObject {
 public:
  CCeed() { InitCeedPara(m_CeedPara); }
  // The outlines and the patterns belong to the object.
  ~CCeed() override {
    for (CObject* outline : m_listOutline) delete outline;
    for (CObject* pattern : m_patterns) delete pattern;
  }
  CCeed(const CCeed&) = delete;
  CCeed& operator=(const CCeed&) = delete;

  tagCEED_FILL_PARA m_CeedPara;
  CObList m_listOutline{10};
  CObList m_patterns{10};
  tagLINK_LINE_PARA m_LinkPara;
  int m_nNeedle = 0;  // the colour its runs are sewn with
  CStitch m_stitch;
};

}  // namespace plintor
