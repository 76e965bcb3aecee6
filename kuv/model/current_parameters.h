// The current input parameters and the selected objects. From the selection to the parameter panes: the input
// code that chooses the pane and tool, with the current set and effect records taken from the selected object or
// the defaults of the input kind. From the panes to the selection: the edited parameters and line effects go into
// the selected objects as one undo step.
#pragma once

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/object_effect_records.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;
struct tagStitchParmSet;

// What the input code's object tells its caller besides the code.
struct tagInputCodeInfo {
  double m_dColumnValue1 = 0;  // the first five: a manual line's column values, int, double and byte
  double m_dColumnValue2 = 0;
  INT m_nColumnValue = 0;
  double m_dColumnDouble = 0;
  BYTE m_byColumnByte = 0;
  BYTE m_byEffect = 0;   // an adjust line's effect code; cleared for every other object
  INT m_nLineValue = 0;  // an adjust line's own int
};

// The marker of an ellipse or a polyline with effect 33.
struct tagShapeMarker {
  BYTE m_byKind = 0;
  tagxypoint m_Point;
};

// What a design object answers of its effect records. The classes that carry records derive from this beside
// CDrawObject; every answer here is "none", so a class overrides only what it has.
class CEffectRecordHolder {
 public:
  virtual ~CEffectRecordHolder() = default;
  // The marker of an ellipse or polyline; null without one.
  virtual const tagShapeMarker* GetShapeMarker() { return nullptr; }
  // Takes a new marker; the caller regenerates the stitches.
  virtual void SetShapeMarker(const tagShapeMarker& marker) {}
  // The line effect: the manual line's A record, the adjust line's second A record.
  virtual tagEffectParmA* GetEffectParmA() { return nullptr; }
  // The manual line's setter of the A record's second field.
  virtual void SetEffectSecondField(WORD value) {}
  virtual tagEffectParmB* GetEffectParmB() { return nullptr; }
  virtual tagEffectParmC* GetEffectParmC() { return nullptr; }
  virtual tagEffectParmD* GetEffectParmD() { return nullptr; }
  // Writes the object's own values into the info (a manual line its column values, an adjust line its int).
  virtual void FillInputCodeInfo(tagInputCodeInfo& info) {}
};

// The object's effect records; null for a class that carries none.
CEffectRecordHolder* EffectRecordsOf(CDrawObject& object);

// Walks the chain from `head` over the selected objects whose input is finished: answers the first that holds the
// edit focus (true). Without one the first such object is written with false. `found` tells whether any was seen.
bool FindParmFocusObject(CDrawObjectNew* head, CDrawObject** object, bool* found);

// The input code of the focus object of the selection (true), filling the current records from it and giving it
// the focus; without one the code of the input kind and current effect, the current set taken from the defaults of
// the input kind (false). -1 with false for an object of a type that has no pane.
bool GetCurrentInputCode(tagDocEditState& state, INT* code, tagInputCodeInfo* info);

// Carries the edited parameters (`given`, or the current set when null) into the selected objects (any object when
// `selectedOnly` is false) as one undo step; mode 100 carries the edit into every selected object. 1 when a step
// was filed, else 0.
INT ApplyCurrentParameters(tagDocEditState& state, bool selectedOnly, BYTE mode, tagStitchParmSet* given);
// Carries the current line effect into the first selected manual or adjust object, as one undo step.
void ApplyLineEffect(tagDocEditState& state);
// Every selected object whose input is finished and that takes part in the stitch order takes the current set.
void ReapplyCurrentParmSet(CDrawObjectNew* head, tagDocEditState& state);

}  // namespace kuv
