// Stitch lists, scheme lists, regions and process-wide switches for the stitch generation tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::test {

inline tagSTITCH_PT Stitch(double x, double y, BYTE role = 0, BYTE jump = 0) {
  tagSTITCH_PT s = StitchPointAt(x, y);
  s.role = role;
  s.subCode = jump;
  return s;
}

inline StitchPointList Stitches(std::initializer_list<tagSTITCH_PT> stitches) {
  StitchPointList list;
  for (const tagSTITCH_PT& s : stitches) list.AddTail(s);
  return list;
}

template <class List>
std::vector<XY> PointsOf(const List& list) {
  std::vector<XY> points;
  for (const auto& p : list) points.push_back({p.x, p.y});
  return points;
}

inline std::vector<int> JumpsOf(const StitchPointList& list) {
  std::vector<int> jumps;
  for (const tagSTITCH_PT& s : list) jumps.push_back(s.subCode);
  return jumps;
}

inline void ExpectPoints(const std::vector<XY>& actual, const std::vector<XY>& expected, double tolerance = 1e-6) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << "at " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << "at " << i;
  }
}

// A process-wide value set for one test and put back afterwards.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& value, T replacement) : value_(value), saved_(value) { value_ = replacement; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { value_ = saved_; }

 private:
  T& value_;
  T saved_;
};

// Sequin and rhinestone schemes of the given codes, lent to an effect block (which never owns its entries).
class LentSchemes {
 public:
  void Sequins(tagEffectParamBlock& settings, std::initializer_list<INT> codes) {
    settings.m_SequinSchemes.m_bOn = 1;
    for (INT code : codes) {
      sequins_.push_back(std::make_unique<tagSEQUIN_SCHEME>());
      sequins_.back()->iType = code;
      settings.m_SequinSchemes.m_Schemes.AddTail(sequins_.back().get());
    }
  }
  void Rhinestones(tagEffectParamBlock& settings, std::initializer_list<INT> codes) {
    settings.m_RhinestoneSchemes.m_bOn = 1;
    for (INT code : codes) {
      rhinestones_.push_back(std::make_unique<tagRHINESTONE_SCHEME>());
      rhinestones_.back()->iType = code;
      settings.m_RhinestoneSchemes.m_Entries.AddTail(rhinestones_.back().get());
    }
  }

 private:
  std::vector<std::unique_ptr<tagSEQUIN_SCHEME>> sequins_;
  std::vector<std::unique_ptr<tagRHINESTONE_SCHEME>> rhinestones_;
};

// Closed contours one after another in one input list, each named by a closed group of the geometry block (the
// first the outline, kind 0; the others holes, kind 1), as the region objects hand them over.
struct Region {
  DesignPointList input;
  tagGroupParamBlock geometry;

  explicit Region(BYTE kind) { geometry.m_byGeomKind = kind; }

  Region& Contour(std::initializer_list<XY> points) {
    const BYTE groupKind = input.IsEmpty() ? kGroupPlain : kGroupFromShaping;
    tagGROUP_INFO group;
    for (const XY& p : points) {
      group.last = input.AddTail(Pt(p.x, p.y));
      if (group.first == nullptr) group.first = group.last;
    }
    group.flags = WORD(1 | groupKind << 8);
    geometry.m_GroupInfo.AddTail(group);
    return *this;
  }
};

}  // namespace kuv::test
