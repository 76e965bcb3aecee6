#include "plintor/stitch/stitchposition.h"

#include "plintor/stitch/stitchpos.h"

namespace plintor {

namespace {
constexpr BYTE kBlockMarks = SP_BLOCK_FIRST | SP_BLOCK_INNER | SP_BLOCK_LAST;
constexpr BYTE kStrideCode = 120;
constexpr BYTE kTurnStrideCode = 121;
}  // namespace

int SpSetBlockMark(STITCHPOSITION* record, int mark) {
  record->byFlags = static_cast<BYTE>(record->byFlags & ~kBlockMarks);
  if (mark != SP_BLOCK_FIRST && mark != SP_BLOCK_INNER && mark != SP_BLOCK_LAST) return 0;
  record->byFlags = static_cast<BYTE>(record->byFlags | mark);
  return 1;
}

int SpFromStitchPos(const CStitchPos& pos, int needle, STITCHPOSITION* record) {
  if (pos.IsFlag3()) return 0;
  record->byKind = pos.byKind;
  record->byCode = pos.byCode;
  record->x = pos.x;
  record->y = pos.y;
  record->byFlags = pos.byFlags;
  record->byNeedle = static_cast<BYTE>(needle);
  SpSetBlockMark(record, SP_BLOCK_INNER);
  return 1;
}

int SpFromCurvePoint(const CCurvePoint& point, int needle, STITCHPOSITION* record) {
  if (point.byType > NODE_CUBIC) return 0;
  record->byFlags = 0;
  record->byKind = static_cast<BYTE>(254 - point.byType);
  record->byCode = 255;
  record->byNeedle = static_cast<BYTE>(needle);
  record->x = point.x;
  record->y = point.y;
  SpSetBlockMark(record, SP_BLOCK_INNER);
  return 1;
}

int SpMakePathEnd(int mode, int x, int y, STITCHPOSITION* record, const tagOUTPUTTAPE_PARA* target) {
  if (mode != 0 && mode != 1) return 0;
  CStitchPos end(POS_FUNCTION, mode == 0 ? kStrideCode : kTurnStrideCode);
  end.x = x;
  end.y = y;
  if (target && end.IsUnsupportedByTarget(target)) return 0;
  return SpFromStitchPos(end, 0, record);
}

}  // namespace plintor
