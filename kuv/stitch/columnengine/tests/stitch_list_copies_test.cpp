#include "kuv/stitch/columnengine/stitch_list_copies.h"

#include <gtest/gtest.h>

namespace kuv::columnengine {
namespace {

tagSTITCH_PT Stitch(double x, BYTE kind) {
  tagSTITCH_PT p;
  p.x = x;
  p.kind = kind;
  p.angle = 30;
  return p;
}

TEST(AppendStitchPtList, AppendsCopiesInOrderAndAListOntoItselfOnce) {
  StitchPointList source;
  source.AddTail(Stitch(1, 2));
  source.AddTail(Stitch(2, 3));
  StitchPointList destination;
  destination.AddTail(Stitch(0, 0));
  AppendStitchPtList(source, destination);
  ASSERT_EQ(destination.GetCount(), 3);
  EXPECT_EQ(destination.GetTail().x, 2);
  EXPECT_EQ(destination.GetTail().kind, 3);
  EXPECT_EQ(destination.GetTail().angle, 30);
  EXPECT_EQ(source.GetCount(), 2);

  AppendStitchPtList(source, source);
  ASSERT_EQ(source.GetCount(), 4);
  EXPECT_EQ(source.GetTail().x, 2);
}

}  // namespace
}  // namespace kuv::columnengine
