#include "kuv/model/pick_filters.h"

#include <gtest/gtest.h>

#include <set>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/layers.h"
#include "kuv/model/ui_hooks.h"

namespace kuv {
namespace {

class ColourList : public IColourBar {
 public:
  bool IsEntryShown(INT number) const override { return shown.count(number) != 0; }
  void MarkEntryUsed(INT) override {}
  std::set<INT> shown;
};

class FilterSwitch : public IMainFrameState {
 public:
  bool IsColourFilterOn() const override { return on; }
  bool on = true;
};

CDrawObject ObjectOf(ObjectKind kind, BYTE layer = 0, INT colour = 0) {
  CDrawObject object;
  object.Kind = INT(kind);
  object.ObjType = kind == ObjectKind::Polyline ? INT(ObjectType::Polyline) : 0;
  object.Layer = layer;
  object.ColorNumber = colour;
  return object;
}

struct Layers {
  Layers() {
    for (tagLayerInfo& l : records) array.Add(&l);
  }
  tagLayerInfo records[2];
  LayerArray array;
};

TEST(IsObjectPickable, ClassFiltersThenColourListThenLayer) {
  tagDocEditState state;
  CDrawObject shape = ObjectOf(ObjectKind::Polyline, 0, 4);
  CDrawObject line = ObjectOf(ObjectKind::Adjust);
  CDrawObject picture = ObjectOf(ObjectKind::Picture);
  EXPECT_EQ(IsObjectPickable(state, shape), 0);
  state.m_bPickShapes = 1;
  EXPECT_EQ(IsObjectPickable(state, shape), 1);
  state.m_nPickLineFilters[0] = state.m_nPickLineFilters[1] = state.m_nPickLineFilters[2] = 0;
  EXPECT_EQ(IsObjectPickable(state, line), 0);
  state.m_nPickLineFilters[2] = 1;
  EXPECT_EQ(IsObjectPickable(state, line), 1);
  EXPECT_EQ(IsObjectPickable(state, picture), 1);

  ColourList list;
  FilterSwitch frame;
  state.m_pPickFilterList = &list;
  EXPECT_EQ(IsObjectPickable(state, shape), 1);  // no main frame: the filter is off
  InstallMainFrameState(&frame);
  EXPECT_EQ(IsObjectPickable(state, shape), 0);
  list.shown.insert(5);  // colour 4 is entry 5
  EXPECT_EQ(IsObjectPickable(state, shape), 1);
  InstallMainFrameState(nullptr);

  Layers layers;
  state.m_aLayers = &layers.array;
  layers.records[0].bVisible = 0;
  EXPECT_EQ(IsObjectPickable(state, shape), 0);
  CDrawObject beyond = ObjectOf(ObjectKind::Polyline, 2);
  EXPECT_EQ(IsObjectPickable(state, beyond), 1);
}

TEST(IsObjectLayerSelectable, OnlyAnExistingLayerThatIsNotEditableRefuses) {
  tagDocEditState state;
  const CDrawObject first = ObjectOf(ObjectKind::Star, 0), beyond = ObjectOf(ObjectKind::Star, 2);
  EXPECT_EQ(IsObjectLayerSelectable(state, first), 1);
  Layers layers;
  state.m_aLayers = &layers.array;
  layers.records[0].bPickable = 0;
  EXPECT_EQ(IsObjectLayerSelectable(state, first), 0);
  EXPECT_EQ(IsObjectLayerSelectable(state, beyond), 1);
}

TEST(GetLayerColor, LayerColourElseTheDesignColourElseColourZero) {
  tagDocEditState state;
  Layers layers;
  state.m_aLayers = &layers.array;
  layers.records[1].crColor = 0x123456;
  INT index = 7;
  COLORREF colour = 0;
  GetLayerColor(1, index, state, colour);
  EXPECT_EQ(colour, COLORREF(0x123456));
  EXPECT_EQ(index, 7);

  // Layer 0 has no colour; the design has none of colour 7 either.
  GetLayerColor(0, index, state, colour);
  EXPECT_EQ(index, 0);
}

}  // namespace
}  // namespace kuv
