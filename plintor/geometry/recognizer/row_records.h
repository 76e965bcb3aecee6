// Records of the recognizer's row analyses: the row points cut from a fill or row segment, the chains that link
// row points across the rows, and the row pattern handed to the objects made from the segment.
#pragma once

#include <cstddef>

namespace plintor {

// One point of a row; while turn rows are cut, a source index of -1 marks a turn point.
struct tagROW_POINT {
  int x;
  int y;
  int nSource;  // index of the point in the segment's input points
};
static_assert(sizeof(tagROW_POINT) == 12);

// The needle pattern of a fill's rows as a slant texture reads it. The builders copy it byte for byte, so the
// layout is fixed; the analyses leave the reserved bytes 0.
struct tagROW_PATTERN {
  int nStitchLength;  // along the rows
  int nReserved1[3];
  double dShiftA;  // first row shift, a fraction of the stitch length
  double dShiftB;  // second row shift
  int nReserved2[2];
  int nRepeat;        // rows repeated without a shift
  int nStartOffset;   // of the first needle point, 0 .. stitch length - 1
  int nPatternFlags;  // 0 from the analyses
  int nReserved3;
};
static_assert(sizeof(tagROW_PATTERN) == 56 && offsetof(tagROW_PATTERN, dShiftA) == 16 &&
              offsetof(tagROW_PATTERN, dShiftB) == 24 && offsetof(tagROW_PATTERN, nRepeat) == 40 &&
              offsetof(tagROW_PATTERN, nStartOffset) == 44 && offsetof(tagROW_PATTERN, nPatternFlags) == 48);

// Chains of row points (heap nodes, one per row point while the analysis runs).
struct tagROW_CHAIN_NODE {
  int nIndex;  // row point
  tagROW_CHAIN_NODE* pPrev;
  tagROW_CHAIN_NODE* pNext;
};

struct tagROW_CHAIN {
  tagROW_CHAIN_NODE* pFirst;
  tagROW_CHAIN_NODE* pLast;
  int nCount;
};

struct tagROW_CHAIN_ENTRY {
  tagROW_CHAIN* pChain;
  tagROW_CHAIN_ENTRY* pPrev;
  tagROW_CHAIN_ENTRY* pNext;
};

// Kept in the order of each chain's first row point.
struct tagROW_CHAIN_LIST {
  tagROW_CHAIN_ENTRY* pFirst;
  tagROW_CHAIN_ENTRY* pLast;
  int nCount;
};

}  // namespace plintor
