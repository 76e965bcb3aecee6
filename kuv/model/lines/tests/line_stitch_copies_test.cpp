#include "kuv/model/lines/line_stitch_copies.h"

#include <gtest/gtest.h>

#include <memory>

#include "kuv/model/lines/tests/line_test_object.h"

namespace kuv::test {
namespace {

TEST(LineStitchCopies, TakingTheSpareTwiceHandsOutTheSavedCopyThenAFreshOne) {
  LineObject line;
  SetStitches(line.data, {Stitch(1, 0), Stitch(2, 0)});
  SaveStitchListCopy(line.data);
  line.data.m_StitchList.GetHead().x = 9;

  std::unique_ptr<StitchPointList> saved(TakeSpareStitchList(line.data));
  EXPECT_EQ(Xs(*saved), (std::vector<double>{1, 2}));
  EXPECT_EQ(line.data.m_pSavedStitches, nullptr);

  std::unique_ptr<StitchPointList> fresh(TakeSpareStitchList(line.data));
  EXPECT_EQ(Xs(*fresh), (std::vector<double>{9, 2}));
  EXPECT_EQ(line.data.m_pSavedStitches, nullptr);
}

TEST(LineStitchCopies, OnlyPositionsAndCodesCountAsAChange) {
  LineObject line;
  EXPECT_EQ(IsLineStitchListChanged(line.data), 0);  // no saved copy
  SetStitches(line.data, {Stitch(1, 0), Stitch(2, 0)});
  SaveStitchListCopy(line.data);
  tagSTITCH_PT& first = line.data.m_StitchList.GetHead();
  first.mark = 1;
  first.angle = 45;
  EXPECT_EQ(IsLineStitchListChanged(line.data), 0);

  first.subCode = 1;
  EXPECT_EQ(IsLineStitchListChanged(line.data), 1);
  first.subCode = 0;
  first.formMask = 4;
  EXPECT_EQ(IsLineStitchListChanged(line.data), 1);
  first.formMask = 0;
  line.data.m_StitchList.AddTail(Stitch(3, 0));
  EXPECT_EQ(IsLineStitchListChanged(line.data), 1);
}

TEST(LineStitchCopies, RestoringTwiceWithTheSameListRestoresBoth) {
  LineObject line;
  SetStitches(line.data, {Stitch(1, 0), Stitch(2, 0)});
  StitchPointList other;
  other.AddTail(Stitch(7, 0));

  RestoreStitchList(line.data, 1, &other);
  EXPECT_EQ(Xs(line.data.m_StitchList), (std::vector<double>{7}));
  EXPECT_EQ(Xs(other), (std::vector<double>{1, 2}));
  EXPECT_EQ(line.data.m_bHasStoredStitches, 1);

  RestoreStitchList(line.data, 0, &other);
  EXPECT_EQ(Xs(line.data.m_StitchList), (std::vector<double>{1, 2}));
  EXPECT_EQ(Xs(other), (std::vector<double>{7}));
  EXPECT_EQ(line.data.m_bHasStoredStitches, 0);

  RestoreStitchList(line.data, 1, nullptr);
  EXPECT_EQ(line.data.m_bHasStoredStitches, 0);
}

}  // namespace
}  // namespace kuv::test
