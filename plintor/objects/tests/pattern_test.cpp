#include "plintor/objects/pattern.h"

#include <gtest/gtest.h>

#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;

void ExpectSameInfo(const tagPATTERN_INFO& a, const tagPATTERN_INFO& b) {
  EXPECT_EQ(a.strText1, b.strText1);
  EXPECT_EQ(a.strText2, b.strText2);
  EXPECT_EQ(a.strText3, b.strText3);
  EXPECT_EQ(a.nValue, b.nValue);
  const double da[] = {a.dWidth, a.dHeight, a.dSpacing1, a.dOffset1, a.dSpacing2, a.dOffset2, a.dExtra};
  const double db[] = {b.dWidth, b.dHeight, b.dSpacing1, b.dOffset1, b.dSpacing2, b.dOffset2, b.dExtra};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(da[i], db[i]) << i;
  for (auto [pa, pb] : {std::pair{a.ptReference, b.ptReference}, {a.ptPair2, b.ptPair2}, {a.ptPair3, b.ptPair3}}) {
    EXPECT_EQ(pa.x, pb.x);
    EXPECT_EQ(pa.y, pb.y);
  }
}

tagPATTERN_INFO Sample() {
  tagPATTERN_INFO info;
  info.strText1 = u"库";
  info.strText2 = u"tile.pat";
  info.strText3 = u"Weave";
  info.nValue = 3;
  info.dWidth = 120.0;
  info.dHeight = 80.0;
  info.dSpacing1 = 1.5;
  info.dOffset1 = -0.25;
  info.dSpacing2 = 2.5;
  info.dOffset2 = 0.75;
  info.dExtra = 9.0;
  info.ptReference = POINT{10, -20};
  info.ptPair2 = POINT{-3, 4};
  info.ptPair3 = POINT{5, 6};
  return info;
}

TEST(PatternInfo, WrittenAndReadBackIsEqual) {
  tagPATTERN_INFO info = Sample();
  const Bytes bytes = Stored([&](CArchive& ar) { SerializePatternInfo(ar, info); });
  // Version, three wide texts (FF FFFE, length byte, units), the int, seven doubles, three points.
  EXPECT_EQ(bytes.size(), 4u + (4 + 2) + (4 + 16) + (4 + 10) + 4 + 56 + 24);
  EXPECT_EQ(At<int32_t>(bytes, bytes.size() - 24), 10);
  EXPECT_EQ(At<int32_t>(bytes, bytes.size() - 20), -20);

  tagPATTERN_INFO back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializePatternInfo(ar, back); }), bytes.size());
  ExpectSameInfo(back, info);
}

TEST(PatternInfo, UnknownVersionStopsTheLoadAndKeepsTheRecord) {
  tagPATTERN_INFO info = Sample();
  Bytes bytes = Stored([&](CArchive& ar) { SerializePatternInfo(ar, info); });
  Put<int32_t>(bytes, 0, 1);
  tagPATTERN_INFO kept;
  kept.strText2 = u"kept";
  ExpectUnknownVersion(
      bytes, [&](CArchive& ar) { SerializePatternInfo(ar, kept); }, u"tagPATTERN_INFO", 1);
  EXPECT_EQ(kept.strText2, u"kept");
  EXPECT_EQ(kept.nValue, 0);
}

}  // namespace
}  // namespace plintor
