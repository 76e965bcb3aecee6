#include "plintor/base/shape_hit.h"

#include <gtest/gtest.h>

#include <set>

#include "plintor/base/drawcontext.h"
#include "plintor/base/key_state.h"
#include "plintor/base/sysparams.h"

namespace plintor {
namespace {

class HeldKeys : public CKeyStateSource {
 public:
  explicit HeldKeys(std::set<int> keys) : m_keys(std::move(keys)) {}
  SHORT GetKeyState(int vk) override { return m_keys.count(vk) ? SHORT(0x8000) : SHORT(0); }

 private:
  std::set<int> m_keys;
};

class ShapeHit : public ::testing::Test {
 protected:
  void SetUp() override { ResetSystemParameters(0); }
  void TearDown() override { InstallKeyStateSource(nullptr); }
};

TEST_F(ShapeHit, RoleFilter) {
  const struct {
    int role, mask, enabled;
  } cases[] = {{15, -1, 1},     {15, 0x200, 1}, {15, 0x008, 1}, {15, 0x004, 0},  {12, 0x100, 1},
               {5, 0x3FF, 1},   {5, 0x1FF, 0},  {0, 0x001, 1},  {704, 0x080, 1}, {703, 0x080, 0},
               {703, 0x040, 1}, {17, 0x020, 1}, {16, 0x00F, 0}};
  for (const auto& c : cases) EXPECT_EQ(IsRoleHitEnabled(c.role, c.mask) != 0, c.enabled != 0) << c.role;
}

TEST_F(ShapeHit, HalfWidthsFollowTheZoom) {
  const tagVIEW_XFORM zoom2{POINT{0, 0}, POINT{0, 0}, 2.0, 1.0};
  EXPECT_DOUBLE_EQ(GetShapeHandHalfWidth(zoom2), 2.5);
  EXPECT_DOUBLE_EQ(GetCurveHitHalfWidth(zoom2), 1.0);

  tagSHAPE_HIT hit{};
  hit.m_nMode = 7;
  hit.m_byKind = 3;
  InitShapeHitRecord(hit, &zoom2);
  EXPECT_EQ(hit.m_nMode, 0);
  EXPECT_EQ(hit.m_dDistance, -1.0);
  EXPECT_DOUBLE_EQ(hit.m_dDispTol, 0.05);
  EXPECT_DOUBLE_EQ(hit.m_dHandW2, 2.5);
  EXPECT_EQ(hit.m_byKind, 255);
  EXPECT_EQ(hit.m_nIndex1, -1);

  hit.m_nMode = 2;
  InitShapeHitRecord(hit, nullptr);
  EXPECT_EQ(hit.m_nMode, 2);
  EXPECT_EQ(hit.m_dHandW2, -1.0);
  EXPECT_EQ(hit.m_dHitW2, -1.0);
  EXPECT_EQ(hit.m_dDispTol, -1.0);
}

TEST_F(ShapeHit, TargetKeepsTheRecordsTolerances) {
  tagHIT_TARGET target{};
  target.m_hit.m_nMode = 3;
  target.m_hit.m_dHitW2 = 4.0;
  target.m_hit.m_nIndex2 = 8;
  target.m_nExtra[5] = 9;
  InitShapeHitTarget(target, nullptr);
  EXPECT_EQ(target.m_hit.m_nMode, 3);
  EXPECT_EQ(target.m_hit.m_dHitW2, 4.0);
  EXPECT_EQ(target.m_hit.m_nIndex2, -1);
  EXPECT_EQ(target.m_nExtra[5], 0);
  EXPECT_EQ(target.m_nLast, 2);
  int quad[4] = {5, 5, 5, 5};
  ResetIndexQuad(quad);
  EXPECT_EQ(quad[0], -1);
  EXPECT_EQ(quad[3], 0);
}

TEST_F(ShapeHit, HeldLetterKeysNarrowTheRoles) {
  int mask = 0;
  EXPECT_EQ(ReadHitRoleKeys(mask), 0);  // no key source: nothing held
  HeldKeys go({'G', 'O'});
  InstallKeyStateSource(&go);
  EXPECT_EQ(ReadHitRoleKeys(mask), 1);
  EXPECT_EQ(mask, 0x005);
  HeldKeys none({'X'});
  InstallKeyStateSource(&none);
  mask = 0x040;
  EXPECT_EQ(ReadHitRoleKeys(mask), 0);
  EXPECT_EQ(mask, 0x040);
}

}  // namespace
}  // namespace plintor
