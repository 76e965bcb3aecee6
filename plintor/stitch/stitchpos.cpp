#include "plintor/stitch/stitchpos.h"

#include "plintor/base/matrix.h"
#include "plintor/base/units.h"

namespace plintor {

int CStitchPos::SetCode(BYTE code) {
  if (!IsNeedlePoint()) return 0;
  byCode = code;
  return 1;
}

void CStitchPos::Offset(int dx, int dy) {
  if (!IsPlainStitch()) return;
  x += dx;
  y += dy;
}

void CStitchPos::Scale(double f) {
  if (!IsPlainStitch()) return;
  x = RoundToInt(x * f);
  y = RoundToInt(y * f);
}

void CStitchPos::Transform(const tagMATRIX3& m) {
  if (!IsPlainStitch()) return;
  POINT p{x, y};
  TransformPointByMatrix(p, m);
  x = p.x;
  y = p.y;
}

bool CStitchPos::operator==(const CStitchPos& other) const {
  if (byKind != other.byKind) return false;
  if (byKind <= POS_JUMP) return x == other.x && y == other.y;
  return byKind == POS_FUNCTION && byCode == other.byCode;
}

}  // namespace plintor
