// The base of every stitch object (CStitchRun) and of the fill kinds (CStitchFill): the stitch data, the link-line
// settings, the owned outline list with each outline's role, and the pattern list of the outline pairs.
//
// Only what the stitch recognizer's makers set is declared so far; pages, generation, storage and the kind's own
// outline handling come with the stitch objects' own build, and the bodies in placeholders.cpp stand in until then.
#pragma once

#include <vector>

#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"
#include "plintor/base/sysparams.h"
#include "plintor/stitch/stitch.h"

namespace plintor {

class CStitchRun : public CObject {
  PLAT_DECLARE_DYNAMIC(CStitchRun)

 public:
  CStitchRun() = default;
  // Deletes the outlines and the patterns.
  ~CStitchRun() override;
  CStitchRun(const CStitchRun&) = delete;
  CStitchRun& operator=(const CStitchRun&) = delete;

  // Takes the outline over with its role (a curve also keeps the role in its attributes).
  virtual void AddOutline(CObject* outline, int role);
  // Takes over a curve and its second object (a texture) as one pair with that code.
  void SetOutlinePair(CObject* curve, CObject* second, int code);

  CStitch m_stitch;
  tagLINK_LINE_PARA m_LinkPara;
  CObList m_listOutline{10};        // owned
  std::vector<int> m_outlineRoles;  // one per outline
  CObList m_patterns{10};           // owned: the second objects of the outline pairs
};

class CStitchFill : public CStitchRun {
  PLAT_DECLARE_DYNAMIC(CStitchFill)

 public:
  // Takes the texture over and applies it to the fill's outlines under that code.
  void ApplyToOutlines(CObject* texture, int code);

  std::vector<int> m_appliedCodes;  // one per texture applied, in order
};

}  // namespace plintor
