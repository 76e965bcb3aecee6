#include "kuv/model/selection_predicates.h"

#include "kuv/geometry/points/group_info.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/sewing_parts.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/store.h"
#include "kuv/operations/sewing_neighbours.h"

namespace kuv {
namespace {

// Calls f(object) for each object in chain order until it answers true.
template <class F>
bool AnyObject(CDrawObjectNew* head, F&& f) {
  for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && f(*node->pObject)) return true;
  }
  return false;
}

template <class F>
bool AnySelectedWhere(CDrawObjectNew* head, F&& f) {
  return AnyObject(head, [&](CDrawObject& o) { return o.IsSelected() && f(o); });
}

// True once the counter, raised for each selected object that passes, exceeds 1.
template <class Counter, class F>
bool TwoSelectedWhere(CDrawObjectNew* head, Counter& counter, F&& f) {
  return AnySelectedWhere(head, [&](CDrawObject& o) { return f(o) && ++counter > 1; });
}

bool IsVisible(CDrawObject& o) { return !o.IsObjHidden(); }
INT StitchCount(CDrawObject& o) { return ListCount(o.GetStitchList()); }
INT CountValue(CDrawObject& o) {
  DesignPointList* points = o.GetOutlineList();
  return points != nullptr ? INT(points->GetCount()) : 0;
}
bool IsAdjustOrManual(CDrawObject& o) { return o.Kind == 8 || o.Kind == 11; }
bool HasLineData(CDrawObject& o) { return o.GetLineData() != nullptr; }

}  // namespace

bool IsSingleAdjustSelected(CDrawObjectNew* head) {
  INT count = 0;
  AnySelectedWhere(head, [&](CDrawObject& o) {
    if (o.Kind == 8) ++count;
    return count > 1;
  });
  return count == 1;
}

bool AnyHiddenFlagObject(CDrawObjectNew* head) {
  return AnyObject(head, [](CDrawObject& o) { return o.IsLocked(); });
}

bool TwoSelectedAdjustOrManual(CDrawObjectNew* head, BYTE& counter) {
  return TwoSelectedWhere(head, counter, IsAdjustOrManual);
}

bool AnySelectedPolylineOrStitched(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) { return (IsVisible(o) && o.Kind == 3) || StitchCount(o) > 0; });
}

bool TwoSelectedStitched(CDrawObjectNew* head, BYTE& counter) {
  return TwoSelectedWhere(head, counter, [](CDrawObject& o) { return StitchCount(o) > 0; });
}

bool AnySelectedColumnObject(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) { return o.Kind == 7 || o.Kind == 16; });
}

bool TwoSelectedMultiStitchLines(CDrawObjectNew* head, BYTE& counter) {
  return TwoSelectedWhere(head, counter, [](CDrawObject& o) { return IsAdjustOrManual(o) && StitchCount(o) > 1; });
}

bool AnySelectedMultiStitch(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) { return StitchCount(o) > 1; });
}

bool TwoSelectedOfSameClass(CDrawObjectNew* head, BYTE& polylines, BYTE& adjusts, BYTE& manuals, WORD& columns) {
  const auto bump = [](BYTE& counter) {
    const bool second = counter >= 1 && counter < 255;
    if (counter < 255) ++counter;
    return second;
  };
  return AnySelectedWhere(head, [&](CDrawObject& o) {
    switch (o.Kind) {
      case 3:
        return (o.StyleCode == 0 || o.StyleCode == 20) && bump(polylines);
      case 8:
        return bump(adjusts);
      case 11:
        return bump(manuals);
      case 7: {
        BYTE high = BYTE(columns >> 8);
        const bool second = bump(high);
        columns = WORD((high << 8) | (columns & 0xFF));
        return second;
      }
      case 16: {
        BYTE low = BYTE(columns & 0xFF);
        const bool second = bump(low);
        columns = WORD((columns & 0xFF00) | low);
        return second;
      }
      default:
        return false;
    }
  });
}

bool AnySelectedShapeOrPlainAdjust(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) {
    return (o.Kind >= 1 && o.Kind <= 3) || o.Kind == 5 || (o.Kind == 8 && o.StyleCode == 0);
  });
}

bool TwoSelectedStitchedLines(CDrawObjectNew* head, INT& counter) {
  return TwoSelectedWhere(head, counter, [](CDrawObject& o) { return IsAdjustOrManual(o) && o.HasStitches(); });
}

bool AnySelectedTwoPointLine(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) {
    return IsVisible(o) && o.HasStitches() && IsAdjustOrManual(o) && o.StyleCode == 0 && CountValue(o) == 2;
  });
}

bool AnySelectedSplittable(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) {
    if (!IsVisible(o) || !o.HasStitches() || o.GetStitchList() == nullptr) return false;
    const INT count = StitchCount(o);
    const bool line = (o.Kind == 8 && (o.StyleCode == 0 || o.StyleCode == 13)) || (o.Kind == 11 && o.StyleCode == 0);
    if (line) return count >= 1;
    const bool other = (o.Kind == 4 && o.StyleCode == 0) || (o.Kind >= 1 && o.Kind <= 3 && HasLineData(o));
    return other && count > 1;
  });
}

bool AnySelectedLongColumn(CDrawObjectNew* head) {
  return AnySelectedWhere(
      head, [](CDrawObject& o) { return IsVisible(o) && o.HasStitches() && o.Kind == 7 && CountValue(o) > 3; });
}

bool AnySelectedMultiPointLine(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) {
    if (!IsVisible(o) || !o.HasStitches()) return false;
    return (IsAdjustOrManual(o) && o.StyleCode == 0 && CountValue(o) > 1) || (o.Kind == 4 && StitchCount(o) > 1);
  });
}

bool AnySelected(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject&) { return true; });
}

bool AnySelectedFillWithStitches(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) {
    const INT k = o.Kind;
    return o.HasStitchData && (k == 4 || k == 5 || k == 7 || k == 8 || k == 12 || k == 16);
  });
}

bool TwoSelectedStitchedAdjustOrManual(CDrawObjectNew* head, INT& counter) {
  return TwoSelectedWhere(head, counter, [](CDrawObject& o) { return o.HasStitchData && IsAdjustOrManual(o); });
}

bool AnyNonShapeObject(CDrawObjectNew* head) {
  return AnyObject(head, [](CDrawObject& o) { return o.Kind < 0 || o.Kind > 3; });
}

bool TwoSelectedStitchedAdjustOrManualB(CDrawObjectNew* head, BYTE& counter) {
  return TwoSelectedWhere(head, counter, [](CDrawObject& o) { return o.HasStitchData && IsAdjustOrManual(o); });
}

bool AnySelectedFillOrLine(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) { return o.Kind == 4 || IsAdjustOrManual(o); });
}

bool MoreThanThreeInputObjects(CDrawObjectNew* head, BYTE& counter) {
  return AnyObject(head, [&](CDrawObject& o) {
    const INT k = o.Kind;
    return (k == 5 || k == 7 || k == 8 || k == 11 || k == 12 || k == 16) && ++counter > 3;
  });
}

bool AnySelectedEditableLine(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) { return o.Kind == 3 || IsAdjustOrManual(o) || o.Kind == 12; });
}

bool TwoSelected(CDrawObjectNew* head, BYTE& counter) {
  return TwoSelectedWhere(head, counter, [](CDrawObject&) { return true; });
}

bool TwoSelectedByMode(CDrawObjectNew* head, BYTE mode) {
  BYTE counter = 0;
  return TwoSelectedWhere(head, counter, [&](CDrawObject& o) {
    const INT type = o.GetObjType();
    return mode == 0 ? o.IsOutlineOnly() : mode == 1 && type >= 1 && type <= 3;
  });
}

bool AnySelectedByMode(CDrawObjectNew* head, BYTE mode) {
  return AnySelectedWhere(head, [&](CDrawObject& o) {
    if (mode == 1) return o.GetObjType() >= 1 && o.GetObjType() <= 3;
    if (mode != 0) return false;
    return o.IsOutlineOnly() || (o.Kind == 11 && o.StyleCode >= 7 && o.StyleCode <= 10) ||
           (o.Kind == 8 && (o.StyleCode == 0 || o.StyleCode == 11));
  });
}

bool AnySelectedTextOrCombined(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) { return o.GetObjType() == 5 || o.GetObjType() == 6; });
}

bool AnyStitchOfKind3(CDrawObjectNew* head) {
  return AnyObject(head, [](CDrawObject& o) {
    if (!o.HasStitches() || o.IsOutlineOnly()) return false;
    StitchPointList* list = o.GetStitchList();
    if (list == nullptr) return false;
    for (const tagSTITCH_PT& stitch : *list) {
      if (stitch.mark == 1 && stitch.kind == 3) return true;
    }
    return false;
  });
}

void CollectVisibleSelectedNodes(CDrawObjectNew* head, CArray<CDrawObjectNew*, CDrawObjectNew*>& nodes) {
  for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    CDrawObject* o = node->pObject;
    if (o != nullptr && o->IsSelected() && !o->IsObjHidden() && !o->IsLocked()) nodes.Add(node);
  }
}

bool AnySelectedFillWithKind1Group(CDrawObjectNew* head) {
  return AnySelectedWhere(head, [](CDrawObject& o) {
    if (o.GetObjType() != 13) return false;
    GroupIndexList* groups = o.GetSecondList();
    if (groups == nullptr) return false;
    for (POSITION pos = groups->GetHeadPosition(); pos != nullptr;) {
      if (GroupKindOf(groups->GetNext(pos)) == 1) return true;
    }
    return false;
  });
}

bool FindFirstSelectedObjectKind(tagDocEditState& state, CDrawObjectNew* head) {
  CDrawObject* first = nullptr;
  for (INT_PTR i = 0; i < state.m_aSelectedObjects.GetSize() && first == nullptr; ++i) {
    first = state.m_aSelectedObjects[i];
  }
  if (first == nullptr) {
    AnySelectedWhere(head, [&](CDrawObject& o) {
      first = &o;
      return true;
    });
  }
  if (first == nullptr) return false;
  state.m_byCurrentKind = first->StyleCode;
  return true;
}

bool TrackSelectedCompoundFill(CDesignContent& canvas, tagDocEditState& state) {
  INT counted = 0;  // selected shapes, lines and fills other than compound fills
  INT fills = 0;
  CDrawObject* fill = nullptr;
  INT fillPosition = 0;
  AnySelectedWhere(canvas.m_pHead, [&](CDrawObject& o) {
    switch (o.Kind) {
      case 5:
        ++fills;
        fill = &o;
        fillPosition = counted + fills - 1;
        break;
      case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 11: case 12: case 16:
        ++counted;
        break;
      default:
        break;
    }
    return false;
  });
  if (fill != state.m_pTrackedFill) {
    state.m_pTrackedFill = nullptr;
    state.m_nTrackedFillPosition = 0;
    state.m_bTrackedFillOn = 0;
  }
  if (fills == 1 && counted == 0) {
    if (fill != state.m_pTrackedFill) {
      state.m_bTrackedFillOn = 1;
      state.m_pTrackedFill = fill;
      state.m_nTrackedFillPosition = fillPosition;
      PrepareGroupOutlines(*fill);
    }
    return true;
  }
  if (fills == 0 && counted == 0) return false;
  state.m_bTrackedFillOn = 0;
  return true;
}

void ProcessMarkedLinkNodes(tagDocEditState& state, CDesignContent& canvas) {
  for (INT_PTR i = 0; i < state.m_LinkMarkOrder.GetSize(); ++i) {
    CDrawObjectNew* node = state.m_LinkMarkOrder[i];
    if (node != nullptr && node->pObject != nullptr) canvas.RecalcNodeLinks(state, node);
  }
  state.m_LinkMarkOrder.RemoveAll();
}

void ForwardLinkPass(CDrawObjectNew* head, tagDocEditState& state, BYTE& changed) {
  RunLinkPass(head, state, changed);
}

void ForwardAttributePass(CDesignContent& canvas, CDrawObjectNew* head, BYTE flag) {
  RunAttributePass(canvas, head, flag, 1, 0);
}

}  // namespace kuv
