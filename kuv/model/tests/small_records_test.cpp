// The small records kept beside parameter sets.
#include <gtest/gtest.h>

#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/parm/small_records.h"
#include "kuv/model/parm_release.h"

namespace kuv {
namespace {

TEST(SmallRecords, ConstructorValues) {
  const tagPointListParam shape;
  EXPECT_EQ(shape.m_nType, 0);
  EXPECT_EQ(shape.m_dValueA, 3.0);
  EXPECT_EQ(shape.m_dValueB, 3.0);
  EXPECT_TRUE(shape.m_Points.IsEmpty());
  EXPECT_EQ(shape.m_Ends.GetSize(), 0);
  const tagPtrArrayRange range;
  EXPECT_EQ(range.m_dFrom, 0.0);
  EXPECT_EQ(range.m_dTo, 0.0);
  const tagInfoStrings info;
  EXPECT_TRUE(info.m_strTexts[8].IsEmpty());
  EXPECT_EQ(info.m_pData, nullptr);
}

TEST(SmallRecords, ResetBufferTripleReleasesEveryBuffer) {
  tagBufferTriple triple;
  triple.m_bFlag = 1;
  triple.m_wValue = 77;
  for (tagOwnedBuffer& buffer : triple.m_Buffers) {
    buffer.m_pData = std::make_unique<BYTE[]>(16);
    buffer.m_nSize = 16;
    buffer.m_nCapacity = 16;
  }
  ResetBufferTriple(triple);
  EXPECT_EQ(triple.m_bFlag, 0);
  EXPECT_EQ(triple.m_wValue, 0);
  for (const tagOwnedBuffer& buffer : triple.m_Buffers) {
    EXPECT_FALSE(buffer.m_pData);
    EXPECT_EQ(buffer.m_nSize, 0u);
    EXPECT_EQ(buffer.m_nCapacity, 0u);
  }
}

TEST(SmallRecords, ObjPointCopyLeavesTheLooseDoubles) {
  tagObjPointParm source;
  source.m_Point.x = 5.0;
  source.m_dValues[3] = 1.0;
  source.m_nValue = 2;
  source.m_dLoose[1] = 3.0;
  source.m_nValues[1] = 4;
  source.m_dGroup3[2] = 6.0;
  source.m_byFlag = 1;
  tagObjPointParm target;
  target.m_dLoose[1] = 9.0;
  CopyObjPointParm(target, source);
  EXPECT_EQ(target.m_Point.x, 5.0);
  EXPECT_EQ(target.m_dValues[3], 1.0);
  EXPECT_EQ(target.m_nValue, 2);
  EXPECT_EQ(target.m_dLoose[1], 9.0);
  EXPECT_EQ(target.m_nValues[1], 4);
  EXPECT_EQ(target.m_dGroup3[2], 6.0);
  EXPECT_EQ(target.m_byFlag, 1);

  tagGroupPair pair{OrdinalToSlot(3), OrdinalToSlot(4)};
  ClearIntPair(pair);
  EXPECT_EQ(pair.group, nullptr);
  EXPECT_EQ(pair.point, nullptr);
}

TEST(FreeDefaultParmSets, ReleasesTheRecordsOfEveryEntry) {
  tagStitchParmDefaultTable table;
  for (int style = 0; style < kInputStyleCount; ++style) {
    table.m_Sets[style].m_byInputStyle = BYTE(style);
    LoadStitchParmDefaults(table.m_Sets[style], nullptr);
  }
  FreeDefaultParmSets(&table);
  for (const tagStitchParmSet& set : table.m_Sets) {
    EXPECT_FALSE(set.m_pAutoJump || set.m_pRun || set.m_pSatin || set.m_pTatami || set.m_pText || set.m_pInlay);
  }
  FreeDefaultParmSets(nullptr);
}

}  // namespace
}  // namespace kuv
