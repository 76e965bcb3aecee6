// A shape hit record as InitShapeHitRecord leaves it, with given mode and widths.
#pragma once

#include "plintor/base/shape_hit.h"

namespace plintor {

inline tagSHAPE_HIT HitRecord(int mode, double handW2, double hitW2, double dispTol = 1.0) {
  tagSHAPE_HIT hit{};
  hit.m_nMode = mode;
  hit.m_dDistance = -1;
  hit.m_dHandW2 = handW2;
  hit.m_dHitW2 = hitW2;
  hit.m_dDispTol = dispTol;
  hit.m_nIndex1 = hit.m_nIndex2 = -1;
  hit.m_byKind = 255;
  hit.m_ptHit = POINT{-7, -7};
  hit.m_dT = -7;
  return hit;
}

}  // namespace plintor
