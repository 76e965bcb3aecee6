// Equality of parameter records and of whole parameter sets. Doubles compare exactly (a NaN equals nothing);
// point lists compare within 0.001 per coordinate.
#pragma once

#include <concepts>
#include <type_traits>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/model/parm/parm_set.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

// IsSameStitchParmSet results.
inline constexpr BYTE kParmSetsDiffer = 0;
inline constexpr BYTE kParmSetsEqual = 1;
inline constexpr BYTE kParmSetsDifferInConnections = 100;

// Same count, and `same` holds for every pair of entries at the same position.
template <class List, class Same>
bool SameInOrder(const List& a, const List& b, Same same) {
  if (a.GetCount() != b.GetCount()) return false;
  auto ib = b.begin();
  for (const auto& x : a) {
    if (!same(x, *ib)) return false;
    ++ib;
  }
  return true;
}

// Same count; pair by pair x and y closer than 0.001 and the same byte after the point kind.
bool IsSamePointList(const DesignPointList& a, const DesignPointList& b);
// Same count; pair by pair both ends, the flags word and the value (attached records are not compared).
bool IsSameGroupIndexList(const GroupIndexList& a, const GroupIndexList& b);
bool IsSameStringList(const CStringList& a, const CStringList& b);
// Same count; pair by pair every field of the schemes, their thread and their form.
bool IsSameSequinSchemeList(const SequinSchemeList& a, const SequinSchemeList& b);
// Same count; pair by pair kind and spacing.
bool IsSameRhinestoneEntries(const RhinestoneSchemeList& a, const RhinestoneSchemeList& b);

// Records compared field by field (and the compound-fill flag byte).
template <class T>
  requires std::is_trivially_copyable_v<T> && std::equality_comparable<T>
bool IsSameParmRecord(const T& a, const T& b) {
  return a == b;
}
// Every field but the mode byte.
bool IsSameParmRecord(const tagEStitchParm& a, const tagEStitchParm& b);
// The offsets only as far as the first record uses them.
bool IsSameParmRecord(const tagTatamiParm& a, const tagTatamiParm& b);
bool IsSameParmRecord(const tagMotifParm& a, const tagMotifParm& b);
bool IsSameParmRecord(const tagTextureParm& a, const tagTextureParm& b);
bool IsSameParmRecord(const tagTextureEffectParm& a, const tagTextureEffectParm& b);
// The name without regard to case, the points and the sizes.
bool IsSameParmRecord(const tagCrossParm& a, const tagCrossParm& b);
// The name, the lines, every flag and value but the layout; the size only while the first record's first
// lettering flag is 0; of the layout only the positions of the first record's baseline type.
bool IsSameParmRecord(const tagTextParm& a, const tagTextParm& b);
// Every field but the fourth and fifth bytes, and the scheme list.
bool IsSameParmRecord(const tagSequinSchemeSet& a, const tagSequinSchemeSet& b);
// Both flag bytes and the entry list.
bool IsSameParmRecord(const tagRhinestoneSchemeSet& a, const tagRhinestoneSchemeSet& b);

// kParmSetsEqual, kParmSetsDiffer, or (only with `withConnections`) kParmSetsDifferInConnections when the sets
// differ in their connection blocks alone. The records compared depend on the input style and stitch type: a
// record held by one set only counts as equal unless its presence matters for that style.
BYTE IsSameStitchParmSet(const tagStitchParmSet& a, const tagStitchParmSet& b, BYTE withConnections);

}  // namespace kuv
