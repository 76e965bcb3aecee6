// The questions the command states ask of the selection: small scans of the object chain in chain order that
// answer at the first decisive object, and the forwarders of the passes that follow a link recalculation.
// Kind is the object kind code of the class, type the archive type code (GetObjType), subtype the input style
// byte (StyleCode), the count value the number of input points.
#pragma once

#include "platform/base/array.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

bool IsSingleAdjustSelected(CDrawObjectNew* head);
bool AnyHiddenFlagObject(CDrawObjectNew* head);
bool TwoSelectedAdjustOrManual(CDrawObjectNew* head, BYTE& counter);
bool AnySelectedPolylineOrStitched(CDrawObjectNew* head);
bool TwoSelectedStitched(CDrawObjectNew* head, BYTE& counter);
bool AnySelectedColumnObject(CDrawObjectNew* head);
bool TwoSelectedMultiStitchLines(CDrawObjectNew* head, BYTE& counter);
bool AnySelectedMultiStitch(CDrawObjectNew* head);
// Polylines (subtype 0 or 20), adjust lines and manual lines count in bytes; opposite-edge objects in the high and
// double-edge objects in the low byte of `columns`.
bool TwoSelectedOfSameClass(CDrawObjectNew* head, BYTE& polylines, BYTE& adjusts, BYTE& manuals, WORD& columns);
bool AnySelectedShapeOrPlainAdjust(CDrawObjectNew* head);
bool TwoSelectedStitchedLines(CDrawObjectNew* head, INT& counter);
bool AnySelectedTwoPointLine(CDrawObjectNew* head);
bool AnySelectedSplittable(CDrawObjectNew* head);
bool AnySelectedLongColumn(CDrawObjectNew* head);
bool AnySelectedMultiPointLine(CDrawObjectNew* head);
bool AnySelected(CDrawObjectNew* head);
bool AnySelectedFillWithStitches(CDrawObjectNew* head);
bool TwoSelectedStitchedAdjustOrManual(CDrawObjectNew* head, INT& counter);
bool AnyNonShapeObject(CDrawObjectNew* head);
bool TwoSelectedStitchedAdjustOrManualB(CDrawObjectNew* head, BYTE& counter);
bool AnySelectedFillOrLine(CDrawObjectNew* head);
// Counts selected and unselected objects alike.
bool MoreThanThreeInputObjects(CDrawObjectNew* head, BYTE& counter);
bool AnySelectedEditableLine(CDrawObjectNew* head);
bool TwoSelected(CDrawObjectNew* head, BYTE& counter);
bool TwoSelectedByMode(CDrawObjectNew* head, BYTE mode);
bool AnySelectedByMode(CDrawObjectNew* head, BYTE mode);
bool AnySelectedTextOrCombined(CDrawObjectNew* head);
bool AnyStitchOfKind3(CDrawObjectNew* head);
// A selected compound fill (type 13) with a hole among its groups.
bool AnySelectedFillWithKind1Group(CDrawObjectNew* head);

// The first selected object, from the state's selection array before the chain; keeps its subtype byte in the
// state's current kind. False when nothing is selected.
bool FindFirstSelectedObjectKind(tagDocEditState& state, CDrawObjectNew* head);
// Follows a compound fill selected alone into hole editing. False when no shape, line or fill is selected.
bool TrackSelectedCompoundFill(CDesignContent& canvas, tagDocEditState& state);
// The compound fill object's: rebuilds the outlines of its groups before its holes are edited.
void PrepareGroupOutlines(CDrawObject& compoundFill);

// Appends every node whose object is selected, shown and not locked.
void CollectVisibleSelectedNodes(CDrawObjectNew* head, CArray<CDrawObjectNew*, CDrawObjectNew*>& nodes);
// Recomputes the links of every node of the mark order that carries an object, then empties the order.
void ProcessMarkedLinkNodes(tagDocEditState& state, CDesignContent& canvas);
// Hand the chain to the link pass and to the design-wide attribute pass.
void ForwardLinkPass(CDrawObjectNew* head, tagDocEditState& state, BYTE& changed);
void ForwardAttributePass(CDesignContent& canvas, CDrawObjectNew* head, BYTE flag);

}  // namespace kuv
