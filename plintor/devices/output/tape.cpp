#include "plintor/devices/output/tape.h"

#include "plintor/stitch/needlestitch.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CTape, CObject)

CTape::CTape(CNeedleStitch* run, BOOL recalc) {
  m_stitch.m_listNeedle.AddTail(run);
  if (recalc) RecalcBoundRect(TRUE);
}

}  // namespace plintor
