// Copy and comparison of the effect records objects carry: which fields count, which stay the destination's, and
// the column record's optional extension.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "kuv/model/parm/object_effect_records.h"

namespace kuv {
namespace {

TEST(ObjectEffectRecords, ANewDensityTableHoldsItsTwelveRows) {
  const tagDensityTable table;
  EXPECT_EQ(table.m_nRowCount, 12);
  EXPECT_EQ(table.m_bEnabled, 1);
  EXPECT_EQ(table.m_Rows[0].m_dStep, 0.1);
  EXPECT_EQ(table.m_Rows[0].m_dDensity, 0.54);
  EXPECT_EQ(table.m_Rows[5].m_dStep, 3.0);
  EXPECT_EQ(table.m_Rows[5].m_dDensity, 0.43);
  EXPECT_EQ(table.m_Rows[11].m_dStep, 9.0);
  EXPECT_EQ(table.m_Rows[11].m_dDensity, 0.33);
  EXPECT_EQ(table.m_dTailValues[0], 2.0);
  EXPECT_EQ(table.m_dTailValues[1], 0.4);

  const tagEffectParmE extension;
  EXPECT_EQ(extension.m_dValues[0], 12.1);
  EXPECT_EQ(extension.m_Group.m_dValues[2], 3.5);
  EXPECT_EQ(extension.m_FirstOption.m_dValue, 0.33);
  EXPECT_EQ(extension.m_dAngle, 45.0);
  EXPECT_EQ(extension.m_nValueFlag, 1);
  EXPECT_EQ(extension.m_Offsets.m_First.m_dValues[9], -0.25);
}

TEST(ObjectEffectRecords, TheRowCountBelongsToItsTable) {
  tagDensityTable a;
  tagDensityTable b;
  b.m_nRowCount = 7;
  EXPECT_TRUE(IsSameEffectParm(a, b));

  a.m_Rows[11].m_dDensity = 0.3;  // the last of the 24 row values counts
  EXPECT_FALSE(IsSameEffectParm(a, b));
  a.m_dSecondValue = 0.6;
  CopyEffectParm(a, b);
  EXPECT_EQ(b.m_nRowCount, 7);
  EXPECT_EQ(b.m_Rows[11].m_dDensity, 0.3);
  EXPECT_EQ(b.m_dSecondValue, 0.6);
  EXPECT_TRUE(IsSameEffectParm(a, b));
}

TEST(ObjectEffectRecords, OffsetListsCompareTheSlotsInUse) {
  tagOffsetLists a;
  tagOffsetLists b;
  b.m_First.m_dValues[5] = 1.0;  // count 2: slot 5 is not in use
  b.m_Second.m_dValues[9] = 1.0;
  EXPECT_TRUE(IsSameEffectParm(a, b));
  CopyEffectParm(b, a);
  EXPECT_EQ(a.m_First.m_dValues[5], 1.0);
  EXPECT_EQ(a.m_Second.m_dValues[9], 1.0);

  b.m_First.m_dValues[1] = 0.5;  // in use
  EXPECT_FALSE(IsSameEffectParm(a, b));
  b = a;
  b.m_Second.m_nCount = 3;
  EXPECT_FALSE(IsSameEffectParm(a, b));
}

TEST(ObjectEffectRecords, AnOffsetCountPastTheSlotsComparesTheTenSlots) {
  tagOffsetLists a;
  a.m_First.m_nCount = 1000;
  a.m_Second.m_nCount = -5;
  tagOffsetLists b = a;
  EXPECT_TRUE(IsSameEffectParm(a, b));
  b.m_First.m_dValues[9] = 7.0;
  EXPECT_FALSE(IsSameEffectParm(a, b));
}

TEST(ObjectEffectRecords, EveryDoubleOfTheLineEffectCounts) {
  tagEffectParmA a;
  tagEffectParmA b;
  EXPECT_TRUE(IsSameEffectParm(a, b));
  b.m_dMoreValues[0] = 0.5;  // the eighth double, after the byte, word and byte
  EXPECT_FALSE(IsSameEffectParm(a, b));
  b = a;
  b.m_dValues[6] = std::nan("");
  a.m_dValues[6] = std::nan("");
  EXPECT_FALSE(IsSameEffectParm(a, b));  // exact comparison: NaN equals nothing

  tagEffectParmA copy;
  b.m_wSecondField = 9;
  CopyEffectParm(b, copy);
  EXPECT_EQ(copy.m_wSecondField, 9);
  EXPECT_TRUE(std::isnan(copy.m_dValues[6]));
}

TEST(ObjectEffectRecords, TheFillEffectComparesItsNestedRecords) {
  tagEffectParmB a;
  tagEffectParmB b;
  b.m_Offsets.m_First.m_dValues[4] = 3.0;  // past the count
  EXPECT_TRUE(IsSameEffectParm(a, b));
  b.m_Groups[2].m_dValues[1] = 1.0;
  EXPECT_FALSE(IsSameEffectParm(a, b));
  CopyEffectParm(b, a);
  EXPECT_TRUE(IsSameEffectParm(a, b));

  tagEffectParmD d1;
  tagEffectParmD d2;
  d2.m_dLength = 2.0;
  EXPECT_FALSE(IsSameEffectParm(d1, d2));
  CopyEffectParm(d2, d1);
  EXPECT_TRUE(IsSameEffectParm(d1, d2));
}

TEST(ObjectEffectRecords, TheColumnExtensionFollowsTheSource) {
  tagEffectParmC withExtension;
  withExtension.m_pExtension = std::make_unique<tagEffectParmE>();
  withExtension.m_pExtension->m_byChecked = 1;
  withExtension.m_SecondDensity.m_nRowCount = 5;
  tagEffectParmC without;
  EXPECT_FALSE(IsSameEffectParm(withExtension, without));
  EXPECT_FALSE(IsSameEffectParm(without, withExtension));

  // No extension in the source: the destination's goes.
  CopyEffectParm(without, withExtension);
  EXPECT_EQ(withExtension.m_pExtension, nullptr);
  EXPECT_EQ(withExtension.m_SecondDensity.m_nRowCount, 5);
  EXPECT_TRUE(IsSameEffectParm(withExtension, without));

  // An extension in the source only: the destination gets its own copy.
  tagEffectParmC source;
  source.m_byKind = 12;
  source.m_pExtension = std::make_unique<tagEffectParmE>();
  source.m_pExtension->m_Density.m_Rows[3].m_dStep = 2.5;
  source.m_pExtension->m_Density.m_nRowCount = 4;
  CopyEffectParm(source, without);
  ASSERT_NE(without.m_pExtension, nullptr);
  EXPECT_NE(without.m_pExtension.get(), source.m_pExtension.get());
  EXPECT_EQ(without.m_pExtension->m_Density.m_Rows[3].m_dStep, 2.5);
  EXPECT_EQ(without.m_pExtension->m_Density.m_nRowCount, 12);
  EXPECT_TRUE(IsSameEffectParm(source, without));
  without.m_pExtension->m_dAngle = 30.0;
  EXPECT_FALSE(IsSameEffectParm(source, without));

  CopyEffectParm(source, source);  // onto itself: nothing changes
  EXPECT_NE(source.m_pExtension, nullptr);
}

}  // namespace
}  // namespace kuv
