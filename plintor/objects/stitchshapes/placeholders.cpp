// Stand-ins for stitch-shape services that other code already calls. Each gives the neutral result its callers
// handle; the stitch shapes replace these bodies when they are built.
#include "plintor/objects/stitchshapes/as_bird_shape.h"
#include "plintor/objects/stitchshapes/ceed.h"
#include "plintor/objects/stitchshapes/objconfig.h"

namespace plintor {

// Stand-in: no contour.
tagCEED_POINT* CASBirdShape::BuildContour(int* count, int*) {
  if (count) *count = 0;
  return nullptr;
}

PLAT_IMPLEMENT_DYNAMIC(CCeed, CStitchFill)

// Stand-in for the construction from a template: the parameter block and the link-line settings are copied; the
// template's outlines and textures come with the object's own build.
CCeed::CCeed(const CCeed* source) : CCeed() {
  if (!source) return;
  m_CeedPara = source->m_CeedPara;
  m_LinkPara = source->m_LinkPara;
}

// Stand-in: only the stitch templates that exist so far answer.
CObject* tagDEFAULT_OBJECT_PARA::GetDefaultObjectByKind(int kind) {
  switch (kind) {
    case 201:
      return &m_run;
    case 202:
      return &m_satin;
    case 207:
      return &m_turnCeed;
    case 209:
      return &m_ceed;
    default:
      return nullptr;
  }
}

}  // namespace plintor
