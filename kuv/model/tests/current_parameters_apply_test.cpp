// The edited parameters, effect records and line effects going into the selection: which objects change, which
// keep a back-up copy, and whether one undo step is filed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kuv/model/current_parameters.h"
#include "kuv/model/tests/current_parameters_test_util.h"

namespace kuv {
namespace {

using test::ParmDesign;
using test::ParmObject;

// The object numbers of the filed step's versions; empty without a step.
std::vector<INT> FiledNumbers(const ParmDesign& d) {
  std::vector<INT> numbers;
  if (d.store.m_UndoList.IsEmpty()) return numbers;
  const tagUNREDO_ITEM& step = *d.store.m_UndoList.GetTail();
  for (const tagObjectInsert_Info* entry : *static_cast<ObjectInsertList*>(step.Atoms.GetHead()->pPayload)) {
    numbers.push_back(entry->pObject->ObjectNumber);
  }
  return numbers;
}

// Two adjust lines of one type, the first holding the focus; the panes edited the current set.
struct EditedDesign : ParmDesign {
  EditedDesign() {
    first = AddParmObject(8, 8);
    second = AddParmObject(8, 8);
    first->EditFocus = true;
    state.m_bParmsEdited = 1;
  }
  ParmObject* first;
  ParmObject* second;
};

TEST(ApplyCurrentParameters, NothingEditedOrNothingChangedFilesNothing) {
  for (const BYTE edited : {BYTE(0), BYTE(1)}) {
    EditedDesign d;
    d.state.m_bParmsEdited = edited;
    d.current.m_nObjAttr1 = d.first->set.m_nObjAttr1;  // the focus object's set is the current one
    EXPECT_EQ(ApplyCurrentParameters(d.state, true, 0, nullptr), 0);
    EXPECT_TRUE(d.store.m_UndoList.IsEmpty());
    EXPECT_EQ(d.first->BackUpCopy, nullptr);
    EXPECT_EQ(d.first->applied + d.second->applied, 0);
  }
}

TEST(ApplyCurrentParameters, AChangedSetGoesIntoEverySelectedObjectAsOneStep) {
  EditedDesign d;
  ParmObject* unselected = d.AddParmObject(8, 8);
  unselected->Selected = false;
  ParmObject* outOfOrder = d.AddParmObject(8, 8);
  outOfOrder->OutlineOnly = true;
  d.canvas.m_bDrawEnabled = 1;
  EXPECT_EQ(ApplyCurrentParameters(d.state, true, 0, nullptr), 1);
  EXPECT_EQ(FiledNumbers(d), (std::vector<INT>{1, 2}));
  for (ParmObject* object : {d.first, d.second}) {
    EXPECT_EQ(object->applied, 1);
    EXPECT_EQ(object->appliedFrom, &d.current);
    EXPECT_GT(object->outdatedMarks, 0);
  }
  EXPECT_EQ(unselected->applied + outOfOrder->applied, 0);
  EXPECT_EQ(d.canvas.m_bDrawEnabled, 1);
}

TEST(ApplyCurrentParameters, ObjectsOfOneTypeTakeOnlyWhatThePanesChanged) {
  EditedDesign d;
  ParmObject* withoutSet = d.AddParmObject(8, 8);
  withoutSet->withSet = false;
  d.state.m_pEditedParm = std::make_unique<tagStitchParmSet>();
  d.state.m_pParmBeforeEdit = std::make_unique<tagStitchParmSet>();
  for (tagStitchParmSet* set : {d.state.m_pEditedParm.get(), d.state.m_pParmBeforeEdit.get(), &d.first->set,
                                &d.second->set}) {
    set->m_byStitchType = BYTE(StitchType::Satin);
  }
  d.state.m_pEditedParm->m_pSatin = std::make_unique<tagSatinParm>();
  d.state.m_pParmBeforeEdit->m_pSatin = std::make_unique<tagSatinParm>();
  d.first->set.m_pSatin = std::make_unique<tagSatinParm>();
  d.state.m_pEditedParm->m_pSatin->m_dSpacing = 3.0;  // the edit
  // The second object lacks the record: it receives a whole copy, which carries nothing.
  tagStitchParmSet given;
  EXPECT_EQ(ApplyCurrentParameters(d.state, true, 0, &given), 1);

  EXPECT_EQ(d.first->set.m_pSatin->m_dSpacing, 3.0);
  EXPECT_GT(d.first->outdatedMarks, 0);
  EXPECT_EQ(d.second->BackUpCopy, nullptr);
  EXPECT_EQ(d.second->outdatedMarks, 0);
  EXPECT_EQ(withoutSet->applied, 1);  // without a set of its own it takes the given one
  EXPECT_EQ(withoutSet->appliedFrom, &given);
  EXPECT_EQ(FiledNumbers(d), (std::vector<INT>{1, 3}));
}

TEST(ApplyCurrentParameters, TheWholeSelectionModeCopiesTheConnections) {
  EditedDesign d;
  d.state.m_pEditedParm = std::make_unique<tagStitchParmSet>();
  d.state.m_pParmBeforeEdit = std::make_unique<tagStitchParmSet>();
  d.state.m_pEditedParm->m_OuterLine.m_dRunLength = 5.0;
  d.current.m_nObjAttr1 = d.first->set.m_nObjAttr1;  // no difference: the mode alone carries the edit
  EXPECT_EQ(ApplyCurrentParameters(d.state, true, 100, nullptr), 1);
  for (ParmObject* object : {d.first, d.second}) {
    EXPECT_EQ(object->set.m_OuterLine.m_dRunLength, 5.0);
    EXPECT_EQ(object->generateMode, 1);
    EXPECT_EQ(object->storedFlag, 0);
    EXPECT_GT(object->outdatedMarks, 0);
  }
  EXPECT_EQ(FiledNumbers(d), (std::vector<INT>{1, 2}));
}

TEST(ApplyCurrentParameters, AnEditedEffectRecordGoesIntoTheFocusObjectAlone) {
  enum Edit { EditB, EditC, EditD, EditCOfCentreLine };
  struct Case {
    INT type;
    INT kind;
    Edit edit;
    bool taken;
  };
  const Case cases[] = {
      {13, 5, EditB, true}, {10, 7, EditC, true}, {11, 16, EditC, true}, {12, 12, EditC, true},
      {12, 12, EditD, true}, {12, 12, EditCOfCentreLine, false}, {17, 10, EditC, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " edit " << int(c.edit));
    ParmDesign d;
    ParmObject* focus = d.AddParmObject(c.type, c.kind);
    ParmObject* other = d.AddParmObject(c.type, c.kind);
    focus->EditFocus = true;
    d.state.m_bParmsEdited = 1;
    d.current.m_nObjAttr1 = focus->set.m_nObjAttr1;
    switch (c.edit) {
      case EditB: d.state.m_editEffectB.m_dSpacing = 2.0; break;
      case EditC: d.state.m_editEffectC.m_dWidth = 2.0; break;
      case EditD: d.state.m_editEffectD.m_dAngle = 2.0; break;
      case EditCOfCentreLine:
        d.state.m_editEffectC.m_byKind = 12;  // the centre line keeps its own column record
        d.state.m_editEffectC.m_dWidth = 2.0;
        break;
    }
    EXPECT_EQ(ApplyCurrentParameters(d.state, true, 0, nullptr), c.taken ? 1 : 0);
    EXPECT_EQ(FiledNumbers(d), c.taken ? std::vector<INT>{1} : std::vector<INT>{});
    EXPECT_EQ(focus->b.m_dSpacing + focus->c.m_dWidth + focus->d.m_dAngle, c.taken ? 2.0 : 0.0);
    EXPECT_EQ(focus->outdatedMarks > 0, c.taken);
    EXPECT_EQ(other->c.m_dWidth, 0.0);
    EXPECT_EQ(focus->applied + other->applied, 0);
  }
}

TEST(ApplyCurrentParameters, APolylineTakesTheCurrentMarkerAndRegenerates) {
  ParmDesign d;
  ParmObject* polyline = d.AddParmObject(1, 3, 33);
  polyline->EditFocus = true;
  polyline->marker = tagShapeMarker{1, {2.0, 3.0}};
  d.state.m_bParmsEdited = 1;
  d.current.m_nObjAttr1 = polyline->set.m_nObjAttr1;
  d.state.m_curPointKind = 1;
  d.state.m_curPoint = {2.0, 3.0};
  EXPECT_EQ(ApplyCurrentParameters(d.state, true, 0, nullptr), 0);  // the same marker

  d.state.m_curPoint = {2.0, 4.0};
  EXPECT_EQ(ApplyCurrentParameters(d.state, true, 0, nullptr), 1);
  EXPECT_EQ(polyline->marker->m_Point.y, 4.0);
  EXPECT_EQ(polyline->generated, 1);
  EXPECT_EQ(FiledNumbers(d), std::vector<INT>{1});
}

TEST(ApplyLineEffect, TheFirstManualOrAdjustFocusObjectTakesTheLineEffect) {
  struct Case {
    INT kind;
    BYTE effect;
    bool taken;
  };
  const Case cases[] = {{11, 7, true}, {11, 10, true}, {11, 11, false}, {8, 11, true}, {8, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " effect " << int(c.effect));
    ParmDesign d;
    ParmObject* passedOver = d.AddParmObject(12, 12, c.effect);
    ParmObject* line = d.AddParmObject(7, c.kind, c.effect);
    ParmObject* later = d.AddParmObject(7, c.kind, c.effect);
    passedOver->EditFocus = line->EditFocus = later->EditFocus = true;
    d.state.m_curEffectA.m_wSecondField = 4;
    d.state.m_curEffectA.m_dValues[0] = 1.0;
    ApplyLineEffect(d.state);
    EXPECT_EQ(FiledNumbers(d), c.taken ? std::vector<INT>{2} : std::vector<INT>{});
    EXPECT_EQ(line->a.m_dValues[0], c.taken ? 1.0 : 0.0);
    EXPECT_EQ(line->applied, c.taken ? 1 : 0);
    EXPECT_EQ(line->outdatedMarks > 0, c.taken);
    // Only the manual line's distance effect goes through its own setter.
    EXPECT_EQ(line->secondFieldSet.has_value(), c.taken && c.kind == 11 && c.effect == 10);
    EXPECT_EQ(later->a.m_dValues[0], 0.0);
    EXPECT_EQ(passedOver->a.m_dValues[0], 0.0);
  }
}

TEST(ApplyLineEffect, AnEqualLineEffectFilesNothing) {
  ParmDesign d;
  ParmObject* line = d.AddParmObject(7, 11, 9);
  line->EditFocus = true;
  ApplyLineEffect(d.state);
  EXPECT_TRUE(d.store.m_UndoList.IsEmpty());
  EXPECT_EQ(line->BackUpCopy, nullptr);
}

TEST(ReapplyCurrentParmSet, SelectedFinishedObjectsInTheOrderTakeTheCurrentSet) {
  ParmDesign d;
  ParmObject* taken = d.AddParmObject(8, 8);
  ParmObject* outOfOrder = d.AddParmObject(8, 8);
  outOfOrder->OutlineOnly = true;
  ParmObject* unfinished = d.AddParmObject(8, 8);
  unfinished->Modified = false;
  ReapplyCurrentParmSet(d.canvas.m_pHead, d.state);
  EXPECT_EQ(taken->applied, 1);
  EXPECT_EQ(taken->appliedFrom, &d.current);
  EXPECT_GT(taken->outdatedMarks, 0);
  EXPECT_EQ(outOfOrder->applied + unfinished->applied, 0);
}

}  // namespace
}  // namespace kuv
