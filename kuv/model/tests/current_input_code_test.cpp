// The input code of the parameter panes: from the input kind and current effect without a selection, from the
// selected object with the records it carries, and the focus object of the selection.
#include <gtest/gtest.h>

#include "kuv/model/current_parameters.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/tests/current_parameters_test_util.h"

namespace kuv {
namespace {

using test::ParmDesign;
using test::ParmObject;

TEST(CurrentInputCode, WithoutSelectionTheInputKindChoosesCodeAndDefaultSet) {
  struct Case {
    INT kind;
    BYTE effect;
    INT code;
    INT set;
    bool forced;
  };
  const Case cases[] = {
      {1, 33, 51, 0, false}, {1, 0, 12, 0, true},   {2, 0, 14, 0, true},   {3, 0, 13, 0, true},
      {6, 0, 10, 14, true},  {7, 8, 18, 2, true},   {7, 9, 21, 2, true},   {7, 10, 19, 2, true},
      {7, 11, 0, 2, true},   {8, 11, 20, 3, true},  {8, 33, 51, 3, true},  {8, 46, 52, 3, true},
      {8, 0, 1, 3, true},    {9, 0, 8, 10, true},   {10, 34, 61, 5, true}, {10, 0, 4, 5, true},
      {11, 35, 62, 6, true}, {11, 0, 3, 6, true},   {12, 36, 63, 4, true}, {12, 0, 2, 4, true},
      {13, 100, 60, 7, true}, {13, 127, 64, 7, true}, {13, 6, 5, 7, true}, {14, 0, 7, 9, true},
      {16, 0, 11, 12, true}, {17, 0, 16, 11, true}, {4, 0, -1, 1, true},   {5, 0, -1, 1, true},
      {15, 0, -1, 1, true},  {-1, 0, -1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " effect " << int(c.effect));
    ParmDesign d;
    d.AddParmObject(8, 8)->Selected = false;  // not selected: no source
    d.state.m_nInputTool = c.kind;
    d.state.m_nCurEffect = c.effect;
    tagStitchParmSet& entry = d.state.m_pDocDefaults->m_Sets[c.set];
    entry.m_byInputStyle = 13;  // a wrong byte, forced back unless the marker effect keeps it
    INT code = 0;
    tagInputCodeInfo info;
    info.m_byEffect = 9;
    EXPECT_FALSE(GetCurrentInputCode(d.state, &code, &info));
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(info.m_byEffect, 0);
    EXPECT_EQ(entry.m_byInputStyle, c.forced ? c.set : 13);
    EXPECT_EQ(d.current.m_nObjAttr1, 1000 + c.set);
  }
}

TEST(CurrentInputCode, TheProgramDefaultsServeWhileChosen) {
  ParmDesign d;
  g_bUseProgramParmDefaults = 1;
  tagStitchParmSet& program = ProgramParmDefaultTable().m_Sets[5];
  const INT saved = program.m_nObjAttr1;
  program.m_nObjAttr1 = 4242;
  d.state.m_nInputTool = 10;
  INT code = 0;
  EXPECT_FALSE(GetCurrentInputCode(d.state, &code, nullptr));
  EXPECT_EQ(d.current.m_nObjAttr1, 4242);
  program.m_nObjAttr1 = saved;
}

TEST(CurrentInputCode, TheColumnKindGivesTheSameCodesSelectedOrNot) {
  for (const BYTE effect : {BYTE(34), BYTE(0)}) {
    ParmDesign d;
    d.state.m_nInputTool = 10;
    d.state.m_nCurEffect = effect;
    INT withoutSelection = 0;
    EXPECT_FALSE(GetCurrentInputCode(d.state, &withoutSelection, nullptr));

    ParmObject* object = d.AddParmObject(10, 7, effect);
    object->c.m_nMode = 5;
    INT selected = 0;
    EXPECT_TRUE(GetCurrentInputCode(d.state, &selected, nullptr));
    EXPECT_EQ(selected, withoutSelection);
    EXPECT_EQ(selected, effect == 34 ? 61 : 4);
    EXPECT_EQ(d.state.m_selEffectC.m_nMode, effect == 34 ? 5 : 0);  // the record only with its effect
  }
}

TEST(CurrentInputCode, TheSelectedObjectFillsTheRecordsItsCodeNames) {
  enum Record { None, Marker, A, B, C, CD };
  struct Case {
    INT type;
    INT kind;
    BYTE effect;
    INT code;
    Record record;
  };
  const Case cases[] = {
      {1, 3, 33, 51, Marker}, {1, 3, 0, 12, None},  {2, 1, 0, 14, None},   {3, 2, 0, 13, None},
      {4, 9, 0, 15, None},    {5, 17, 0, 9, None},  {6, 6, 0, 10, None},   {7, 11, 7, 18, A},
      {7, 11, 9, 21, A},      {7, 11, 10, 19, A},   {7, 11, 2, 0, None},   {8, 8, 11, 20, A},
      {8, 8, 16, 50, None},   {8, 8, 45, 52, None}, {8, 8, 33, 51, None},  {8, 8, 0, 1, None},
      {9, 15, 0, 8, None},    {10, 7, 34, 61, C},   {11, 16, 35, 62, C},   {12, 12, 36, 63, CD},
      {12, 12, 0, 2, None},   {13, 5, 30, 60, B},   {13, 5, 38, 64, B},    {13, 5, 6, 17, None},
      {13, 3, 6, 5, None},    {14, 14, 0, 7, None}, {16, 4, 0, 11, None},  {17, 10, 0, 16, None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " effect " << int(c.effect));
    ParmDesign d;
    ParmObject* object = d.AddParmObject(c.type, c.kind, c.effect);
    object->marker = tagShapeMarker{3, {4.0, 5.0}};
    object->a.m_wSecondField = 7;
    object->b.m_nMode = 8;
    object->c.m_nMode = 9;
    object->d.m_nCount = 10;
    INT code = 0;
    tagInputCodeInfo info;
    EXPECT_TRUE(GetCurrentInputCode(d.state, &code, &info));
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(d.state.m_curPointKind, c.record == Marker ? 3 : 0);
    EXPECT_EQ(d.state.m_curPoint.y, c.record == Marker ? 5.0 : 0.0);
    EXPECT_EQ(d.state.m_curEffectA.m_wSecondField, c.record == A ? 7 : 0);
    EXPECT_EQ(d.state.m_selEffectB.m_nMode, c.record == B ? 8 : 0);
    EXPECT_EQ(d.state.m_selEffectC.m_nMode, c.record == C || c.record == CD ? 9 : 0);
    EXPECT_EQ(d.state.m_selEffectD.m_nCount, c.record == CD ? 10 : 0);
    // The manual line gives its column values, the adjust line its int with its effect.
    EXPECT_EQ(info.m_dColumnValue1, c.type == 7 || c.type == 8 ? 1.5 : 0.0);
    EXPECT_EQ(info.m_byEffect, c.type == 8 ? c.effect : 0);
    // The current set is a copy of the object's, tagged with its effect and type.
    EXPECT_EQ(d.current.m_nObjAttr1, object->set.m_nObjAttr1);
    EXPECT_EQ(d.current.m_byCallerFlag2, c.effect);
    EXPECT_EQ(d.current.m_nCallerValue, c.type);
  }
}

TEST(CurrentInputCode, APolylineWithoutItsMarkerKeepsThePlainCode) {
  ParmDesign d;
  d.AddParmObject(1, 3, 33);
  INT code = 0;
  EXPECT_TRUE(GetCurrentInputCode(d.state, &code, nullptr));
  EXPECT_EQ(code, 12);
}

TEST(CurrentInputCode, ATypeWithoutAPaneGivesMinusOneAndCopiesNothing) {
  for (const INT type : {15, 0, 18}) {
    ParmDesign d;
    ParmObject* object = d.AddParmObject(type, 15, 0);
    INT code = 0;
    EXPECT_FALSE(GetCurrentInputCode(d.state, &code, nullptr));
    EXPECT_EQ(code, -1);
    EXPECT_EQ(d.current.m_nObjAttr1, 0);
    EXPECT_FALSE(object->HasEditFocus());
  }
}

TEST(CurrentInputCode, TheFocusObjectIsTheFirstWithFocusElseTheFirstFinishedSelected) {
  ParmDesign d;
  ParmObject* unfinished = d.AddParmObject(8, 8);
  unfinished->Modified = false;
  unfinished->EditFocus = true;
  ParmObject* first = d.AddParmObject(8, 8);
  ParmObject* second = d.AddParmObject(8, 8);
  ParmObject* unselected = d.AddParmObject(8, 8);
  unselected->Selected = false;
  unselected->EditFocus = true;

  CDrawObject* found = nullptr;
  bool any = false;
  EXPECT_FALSE(FindParmFocusObject(d.canvas.m_pHead, &found, &any));
  EXPECT_TRUE(any);
  EXPECT_EQ(found, first);

  second->EditFocus = true;
  EXPECT_TRUE(FindParmFocusObject(d.canvas.m_pHead, &found, &any));
  EXPECT_EQ(found, second);

  second->EditFocus = false;
  first->Selected = second->Selected = false;
  found = nullptr;
  EXPECT_FALSE(FindParmFocusObject(d.canvas.m_pHead, &found, &any));
  EXPECT_FALSE(any);
  EXPECT_EQ(found, nullptr);
}

TEST(CurrentInputCode, TheSelectedObjectTakesTheFocusAndGivesItsSetUnlessOutOfTheOrder) {
  ParmDesign d;
  ParmObject* object = d.AddParmObject(14, 14);
  object->OutlineOnly = true;
  INT code = 0;
  EXPECT_TRUE(GetCurrentInputCode(d.state, &code, nullptr));
  EXPECT_EQ(code, 7);
  EXPECT_TRUE(object->HasEditFocus());
  EXPECT_EQ(d.current.m_nObjAttr1, 0);  // out of the stitch order: its set is not taken

  object->OutlineOnly = false;
  object->withSet = false;
  EXPECT_TRUE(GetCurrentInputCode(d.state, &code, nullptr));
  EXPECT_EQ(d.current.m_nObjAttr1, 0);
}

}  // namespace
}  // namespace kuv
