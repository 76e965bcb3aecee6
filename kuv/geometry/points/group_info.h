// Groups of a path: a piece or contour named by its first and last point, with an optional attached record.
// The stored form is 20 bytes (two 4-byte list-position slots, the flags word, the value, a 4-byte pointer slot);
// in the ordinal form used by copies and files the position slots hold 0-based point indexes instead.
#pragma once

#include <cstdint>

#include "kuv/geometry/points/design_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

// Kinds of attached record, in the high byte of the flags word.
enum GroupKind : BYTE {
  kGroupPlain = 0,
  kGroupFromShaping = 1,  // some outlines made by the shaping operations; no attached record
  kGroupConnection = 2,   // attached tagDirection_Info
  kGroupReference = 3,    // attached tagGroupPair
};

struct tagGROUP_INDEX {
  POSITION first = nullptr;  // first point of the group
  POSITION last = nullptr;   // last point of the group
  WORD flags = 0;            // low byte: closed flag (1 closed) or subtype; high byte: GroupKind
  INT value = 0;             // carried unchanged
  void* attached = nullptr;  // owned by the entry: kind 2 a tagDirection_Info, kind 3 a tagGroupPair
};
// The contour routines know the same record by this name.
using tagGROUP_INFO = tagGROUP_INDEX;

inline BYTE GroupLowByte(const tagGROUP_INDEX& g) { return BYTE(g.flags & 0xFF); }
inline BYTE GroupKindOf(const tagGROUP_INDEX& g) { return BYTE(g.flags >> 8); }

// One record under three uses (stored as 80 bytes: two 24-byte points, four 4-byte slots, two doubles):
//  - a crossing of two paths: the point as a point of each path, the crossed piece of each path and the
//    parameter on it (the two group slots stay null);
//  - the connection record of a kind-2 group (also called the shape payload): two points, two other groups of
//    the same list, a point inside each of them, and two values carried unchanged.
struct tagDirection_Info {
  tagsu_dPOINT firstPoint;
  tagsu_dPOINT secondPoint;
  POSITION firstGroup = nullptr;
  POSITION secondGroup = nullptr;
  POSITION firstPiece = nullptr;   // connection: the point inside the first group
  POSITION secondPiece = nullptr;  // connection: the point inside the second group
  double firstT = 0;
  double secondT = 0;
};
using tagGroupShapePayload = tagDirection_Info;

// The attached record of a kind-3 group (8 bytes stored): a group of the same list and a point inside its range.
struct tagGroupPair {
  POSITION group = nullptr;
  POSITION point = nullptr;
};

// The ordinal form keeps indexes in the position slots (-1 for none).
inline POSITION OrdinalToSlot(INT ordinal) { return reinterpret_cast<POSITION>(std::intptr_t(ordinal)); }
inline INT SlotToOrdinal(POSITION slot) { return INT(reinterpret_cast<std::intptr_t>(slot)); }

using GroupIndexList = CList<tagGROUP_INDEX, tagGROUP_INDEX>;

}  // namespace kuv
