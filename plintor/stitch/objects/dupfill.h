// The duplicate fill object (kind 210): copies of a motif laid one after another along its outline.
//
// Only what the duplicate fill kernel writes back is declared so far: the parameter record, whose reference
// line is the object's handle line. Outlines, generation, handle editing, pages and storage come with the
// object's own build.
#pragma once

#include "platform/base/object.h"
#include "plintor/stitch/objects/column_params.h"

namespace plintor {

class CDupFill : public CObject {
 public:
  CDupFill() { InitDupFillPara(m_para); }

  // ptRefStart and ptRefEnd are the handle line: the first copy's slot after a generation.
  tagDUPFILL_PARA m_para;
};

}  // namespace plintor
