// A design for the current-parameter tests: objects with a parameter set and every effect record, in a design with
// an undo store, a current set and a document default table.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "kuv/model/current_parameters.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/tests/undo_test_util.h"
#include "kuv/resources/options.h"

namespace kuv::test {

class ParmObject : public UndoObject, public CEffectRecordHolder {
 public:
  ParmObject(INT number, INT objType, INT kind, BYTE effect) : UndoObject(number, Numbered(number, 3)) {
    ObjType = objType;
    Kind = kind;
    StyleCode = effect;
    Selected = true;
    set.m_nObjAttr1 = 100 + number;
  }

  tagStitchParmSet* GetParmSet() override { return withSet ? &set : nullptr; }
  void ApplyParameterRecord(tagDocEditState&, const tagStitchParmSet& parms) override {
    ++applied;
    appliedFrom = &parms;
  }

  // The links recalculated after an edit regenerate marked objects at once: the marks are counted.
  void SetStitchesOutdated(BYTE outdated) override {
    if (outdated != 0) ++outdatedMarks;
    UndoObject::SetStitchesOutdated(outdated);
  }

  const tagShapeMarker* GetShapeMarker() override { return marker ? &*marker : nullptr; }
  void SetShapeMarker(const tagShapeMarker& value) override { marker = value; }
  tagEffectParmA* GetEffectParmA() override { return &a; }
  void SetEffectSecondField(WORD value) override { secondFieldSet = value; }
  tagEffectParmB* GetEffectParmB() override { return &b; }
  tagEffectParmC* GetEffectParmC() override { return &c; }
  tagEffectParmD* GetEffectParmD() override { return &d; }
  void FillInputCodeInfo(tagInputCodeInfo& info) override {
    info.m_dColumnValue1 = 1.5;
    info.m_nLineValue = 77;
  }

  tagStitchParmSet set;
  bool withSet = true;
  std::optional<tagShapeMarker> marker;
  tagEffectParmA a;
  tagEffectParmB b;
  tagEffectParmC c;
  tagEffectParmD d;
  int applied = 0;
  int outdatedMarks = 0;
  const tagStitchParmSet* appliedFrom = nullptr;
  std::optional<WORD> secondFieldSet;
};

struct ParmDesign : UndoDesign {
  ParmDesign() : programDefaults(g_bUseProgramParmDefaults) {
    g_bUseProgramParmDefaults = 0;
    state.m_pCurParmSet = &current;
    state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
    for (int k = 0; k < kInputStyleCount; ++k) {
      state.m_pDocDefaults->m_Sets[k].m_byInputStyle = BYTE(k);
      state.m_pDocDefaults->m_Sets[k].m_nObjAttr1 = 1000 + k;
    }
  }
  ~ParmDesign() {
    state.m_pCurParmSet = nullptr;
    g_bUseProgramParmDefaults = programDefaults;
  }

  ParmObject* AddParmObject(INT objType, INT kind, BYTE effect = 0) {
    auto* object = Adopt(new ParmObject(state.m_nNextNumber, objType, kind, effect));
    ++state.m_nNextNumber;
    return object;
  }

  tagStitchParmSet current;
  BYTE programDefaults;
};

}  // namespace kuv::test
