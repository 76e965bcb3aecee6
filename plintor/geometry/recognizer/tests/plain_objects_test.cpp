#include <gtest/gtest.h>

#include "plintor/devices/output/tape.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"
#include "plintor/stitch/needlestitch.h"

namespace plintor {
namespace {

const CStitchPos& Marker(CObject* object) {
  auto* tape = DYNAMIC_DOWNCAST(CTape, object);
  EXPECT_NE(tape, nullptr);
  return tape->m_stitch.m_listNeedle.GetHead()->m_listPos.GetHead();
}

TEST(RecognizerPlainObjects, AdjacentUnrecognisedStretchesMakeOneTape) {
  CStitchRecognizer r(nullptr, 10);
  CNeedleStitch source(7);
  r.m_pSource = &source;
  r.m_nCursor = 0;
  int made = 0;
  EXPECT_EQ(r.MakePlainObject(nullptr, 0, 4, &made), 0);  // a gap
  EXPECT_EQ(r.MakePlainObject(nullptr, 4, 9, &made), 0);  // a segment that could not be built
  EXPECT_EQ(made, 1);
  ASSERT_EQ(r.m_objects.GetCount(), 1);
  const CStitchPos& marker = Marker(r.m_objects.GetHead());
  EXPECT_EQ(marker.byKind, RECOG_MARKER_KIND);
  EXPECT_EQ(marker.x, 0);
  EXPECT_EQ(marker.y, 10);
  EXPECT_EQ(r.m_nCursor, 11);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CTape, r.m_objects.GetHead())->m_stitch.m_listNeedle.GetHead()->m_nNeedle, 7);
}

// An object of another kind ends the tape: the next stretch starts a new one.
class Other : public CObject {};

TEST(RecognizerPlainObjects, AnotherObjectBetweenStartsANewTape) {
  CStitchRecognizer r(nullptr, 10);
  r.m_nCursor = 5;
  int made = 0;
  r.MakePlainObject(nullptr, 5, 6, &made);
  r.m_objects.AddTail(new Other);
  r.m_nCursor = 20;
  r.MakePlainObject(nullptr, 20, 22, &made);
  EXPECT_EQ(made, 2);
  ASSERT_EQ(r.m_objects.GetCount(), 3);
  const CStitchPos& second = Marker(r.m_objects.GetTail());
  EXPECT_EQ(second.x, 20);
  EXPECT_EQ(second.y, 22);
  EXPECT_EQ(r.m_nCursor, 23);
}

}  // namespace
}  // namespace plintor
