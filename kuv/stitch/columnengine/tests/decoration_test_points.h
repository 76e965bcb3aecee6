// Sequin and rhinestone schemes and the needle points they are checked on, shared by the decoration tests.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine::test {

// Without shape bits (bit 15 lies outside the form table) a scheme's extents are half its size on each side.
inline constexpr INT kNoShape = 0x8000;

// Effect blocks borrow their schemes: the test keeps them.
struct Decorations {
  std::deque<tagSEQUIN_SCHEME> sequins;
  std::deque<tagRHINESTONE_SCHEME> stones;
  tagEffectParamBlock effects;
  tagGroupParamBlock geometry;

  // A scheme whose extents are size x 5 on each side.
  void AddSequin(INT code, double sizeMm) {
    tagSEQUIN_SCHEME& scheme = sequins.emplace_back();
    scheme.iType = code;
    scheme.dSpacing = sizeMm;
    effects.m_SequinSchemes.m_Schemes.AddTail(&scheme);
  }
  void AddStone(INT code, double sizeMm) {
    tagRHINESTONE_SCHEME& stone = stones.emplace_back();
    stone.iType = code;
    stone.dSpacing = sizeMm;
    effects.m_RhinestoneSchemes.m_Entries.AddTail(&stone);
  }
};

inline tagSTITCH_PT Stitch(double x, double y, BYTE role) {
  tagSTITCH_PT s = StitchPointAt(x, y);
  s.role = role;
  return s;
}

// One needle point as the tests look at it.
struct Seen {
  double x;
  int kind;
  int subCode;
  int code;
};

inline std::vector<Seen> SeenAlongX(const StitchPointList& list) {
  std::vector<Seen> seen;
  for (const tagSTITCH_PT& s : list) seen.push_back({s.x, s.kind, s.subCode, s.formMask});
  return seen;
}

inline void ExpectSeen(const std::vector<Seen>& actual, std::initializer_list<Seen> expected) {
  ASSERT_EQ(actual.size(), expected.size());
  size_t i = 0;
  for (const Seen& e : expected) {
    EXPECT_NEAR(actual[i].x, e.x, 1e-9) << "at " << i;
    EXPECT_EQ(actual[i].kind, e.kind) << "at " << i;
    EXPECT_EQ(actual[i].subCode, e.subCode) << "at " << i;
    EXPECT_EQ(actual[i].code, e.code) << "at " << i;
    ++i;
  }
}

}  // namespace kuv::columnengine::test
