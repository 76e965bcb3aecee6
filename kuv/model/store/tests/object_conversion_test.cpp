#include "kuv/model/store/object_conversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/store/input_entry_bytes.h"
#include "kuv/model/store/object_builders.h"

namespace kuv {
namespace {

using T = ObjectType;

tagsu_dPOINT Pt(double x, double y, BYTE kind = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

std::vector<std::pair<double, double>> Coordinates(const DesignPointList& list) {
  std::vector<std::pair<double, double>> out;
  for (const tagsu_dPOINT& p : list) out.emplace_back(p.x, p.y);
  return out;
}

// Any class of object: control points, an input list with its runs (rails, branches, holes), a box, stitches.
class ShapeDouble : public CDrawObject {
 public:
  explicit ShapeDouble(T type) { ObjType = static_cast<INT>(type); }
  DesignPointList* GetOutlineList() override { return &outline; }
  DesignPointList* GetInputList() override { return &input; }
  GroupIndexList* GetSecondList() override { return &runs; }
  tagsu_dBOX GetOutlineExtent() override { return box; }
  StitchPointList* GetStitchList() override { return &stitches; }
  bool HasStitches() const override { return !stitches.IsEmpty(); }
  void CloneForBackUp(tagDocEditState&, CDrawObject*& target) override {
    auto* clone = new ShapeDouble(static_cast<T>(ObjType));
    clone->StyleCode = StyleCode;
    clone->outline.AddTail(&outline);
    target = clone;
  }
  void StoreEndPoints() override { ++endsStored; }
  void OnOutlineChanged() override { ++recomputed; }
  void GenerateStitches(tagDocEditState&) override { ++generated; }

  // A run of the input list, recorded as one group.
  void AddRun(std::vector<tagsu_dPOINT> points) {
    tagGROUP_INDEX group;
    for (const tagsu_dPOINT& p : points) {
      const POSITION added = input.AddTail(p);
      if (group.first == nullptr) group.first = added;
      group.last = added;
    }
    runs.AddTail(group);
  }

  DesignPointList outline{10};
  DesignPointList input{10};
  GroupIndexList runs{10};
  StitchPointList stitches{10};
  tagsu_dBOX box{};
  INT endsStored = 0;
  INT recomputed = 0;
  INT generated = 0;
};

template <T type>
CDrawObject* MakeDouble(tagDocEditState&) {
  return new ShapeDouble(type);
}

class ObjectConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    Register<T::Polyline, T::Ellipse, T::Rectangle, T::Manual, T::Adjust, T::Branch, T::OppositeEdge,
             T::DoubleEdge, T::CentreLine, T::CompoundFill, T::Star, T::Inlay>();
  }
  void TearDown() override {
    for (INT code = 1; code <= 17; ++code) {
      if (code != 15) RegisterObjectConstructor(code, nullptr);
    }
  }
  template <T... types>
  static void Register() {
    (RegisterObjectConstructor(static_cast<INT>(types), &MakeDouble<types>), ...);
  }

  // The branch: its first side (0, 0) - (10, 5) - (20, 0), a second side, box (0, 0) - (20, 8).
  static std::unique_ptr<ShapeDouble> Branch() {
    auto branch = std::make_unique<ShapeDouble>(T::Branch);
    branch->AddRun({Pt(0, 0), Pt(10, 5), Pt(20, 0)});
    branch->AddRun({Pt(10, 5), Pt(10, 8)});
    branch->box.min = Pt(0, 0);
    branch->box.max = Pt(20, 8);
    return branch;
  }

  tagDocEditState state;
};

TEST_F(ObjectConversion, ABranchBecomesAManualLineOrAnOppositeEdgeLine) {
  auto branch = Branch();
  using Converter = std::function<bool(CDrawObject*&, tagDocEditState&, CDrawObject&)>;
  for (const Converter& convert : {Converter(ConvertToAdjustLine), Converter(ConvertToMiddleLine)}) {
    CDrawObject* out = nullptr;
    ASSERT_TRUE(convert(out, state, *branch));
    std::unique_ptr<CDrawObject> made(out);
    EXPECT_EQ(made->GetObjType(), static_cast<INT>(T::Manual));
    EXPECT_EQ(Coordinates(*made->GetOutlineList()),
              (std::vector<std::pair<double, double>>{{0, 0}, {10, 5}, {20, 0}}));
    EXPECT_TRUE(made->IsModified());
    EXPECT_EQ(static_cast<ShapeDouble&>(*made).endsStored, 1);
  }
  CDrawObject* out = nullptr;
  ASSERT_TRUE(ConvertToTwainLine(out, state, *branch));
  std::unique_ptr<CDrawObject> column(out);
  EXPECT_EQ(column->GetObjType(), static_cast<INT>(T::OppositeEdge));
  // The two rails run across the branch's box, top then bottom.
  EXPECT_EQ(Coordinates(*column->GetInputList()),
            (std::vector<std::pair<double, double>>{{0, 0}, {20, 0}, {0, 8}, {20, 8}}));
  EXPECT_EQ(column->GetSecondList()->GetCount(), 2);
  EXPECT_EQ(branch->outline.GetCount(), 0);  // the source is never changed
}

TEST_F(ObjectConversion, AnEllipseBecomesAClosedPolylineWithoutItsClosingPoint) {
  ShapeDouble ellipse(T::Ellipse);
  for (const tagsu_dPOINT& p : {Pt(0, 0), Pt(10, 0), Pt(10, 10), Pt(0, 0)}) ellipse.outline.AddTail(p);
  CDrawObject* out = nullptr;
  ASSERT_TRUE(ConvertToPolyline(out, state, ellipse));
  std::unique_ptr<CDrawObject> polyline(out);
  EXPECT_EQ(polyline->GetObjType(), static_cast<INT>(T::Polyline));
  EXPECT_EQ(Coordinates(*polyline->GetOutlineList()),
            (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 10}}));
  EXPECT_TRUE(polyline->IsClosed());
  EXPECT_TRUE(polyline->IsModified());
  EXPECT_EQ(ellipse.outline.GetCount(), 4);
}

TEST_F(ObjectConversion, ACentreLineOfTheSpecialSubtypeIsClonedWithSubtypeZero) {
  for (const auto& [subtype, expected] : {std::pair<BYTE, BYTE>{36, 0}, {35, 35}, {0, 0}}) {
    ShapeDouble centre(T::CentreLine);
    centre.StyleCode = subtype;
    centre.SetClosed(true);
    centre.outline.AddTail(Pt(1, 2));
    CDrawObject* out = nullptr;
    ASSERT_TRUE(ConvertToMiddleLine(out, state, centre));
    std::unique_ptr<CDrawObject> clone(out);
    EXPECT_NE(clone.get(), &centre);
    EXPECT_EQ(clone->StyleCode, expected) << int(subtype);
    EXPECT_TRUE(clone->IsClosed());
    EXPECT_EQ(centre.StyleCode, subtype);
  }
}

TEST_F(ObjectConversion, AnUnlistedSourceTypeMakesNothingAndLeavesTheSlot) {
  struct Case {
    bool (*convert)(CDrawObject*&, tagDocEditState&, CDrawObject&);
    T source;
  };
  const Case cases[] = {
      {ConvertToPolyline, T::Polyline}, {ConvertToPolyline, T::Text},     {ConvertToEllipse, T::Ellipse},
      {ConvertToRectangle, T::Picture}, {ConvertToManualLine, T::Manual}, {ConvertToAdjustLine, T::Adjust},
      {ConvertToMiddleLine, T::Combined}, {ConvertToTwainLine, T::CentreLine},
      {ConvertToOppositeLine, T::CentreLine}, {ConvertToStarLine, T::Star}, {ConvertToInlayLine, T::Polyline},
  };
  CDrawObject* const marker = reinterpret_cast<CDrawObject*>(0x1);
  for (const Case& c : cases) {
    ShapeDouble source(c.source);
    CDrawObject* out = marker;
    EXPECT_FALSE(c.convert(out, state, source)) << static_cast<INT>(c.source);
    EXPECT_EQ(out, marker);
  }
  // In append mode the compound fill already made keeps its runs.
  ShapeDouble text(T::Text);
  ShapeDouble fill(T::CompoundFill);
  fill.AddRun({Pt(0, 0), Pt(5, 0), Pt(5, 5)});
  CDrawObject* out = &fill;
  EXPECT_FALSE(ConvertToSunkenLine(out, state, text, true));
  EXPECT_EQ(out, &fill);
  EXPECT_EQ(fill.input.GetCount(), 3);
  EXPECT_EQ(fill.runs.GetCount(), 1);
}

TEST_F(ObjectConversion, NeedlePointsBecomeTheManualLinesControlPoints) {
  ShapeDouble star(T::Star);
  star.outline.AddTail(Pt(50, 50));
  tagSTITCH_PT plain;
  plain.x = 1, plain.y = 2, plain.kind = 1;
  tagSTITCH_PT other;
  other.x = 3, other.y = 4, other.kind = 2;
  star.stitches.AddTail(plain);
  star.stitches.AddTail(other);
  CDrawObject* out = nullptr;
  ASSERT_TRUE(ConvertToManualLine(out, state, star));
  std::unique_ptr<CDrawObject> manual(out);
  const DesignPointList& points = *manual->GetOutlineList();
  ASSERT_EQ(points.GetCount(), 2);
  EXPECT_EQ(points.GetHead().kind, 7);
  EXPECT_EQ(points.GetTail().kind, 6);
  EXPECT_EQ(points.GetTail().x, 3);
  EXPECT_EQ(static_cast<ShapeDouble&>(*manual).generated, 1);
  // Without needle points the control points are taken.
  star.stitches.RemoveAll();
  ASSERT_TRUE(ConvertToManualLine(out, state, star));
  std::unique_ptr<CDrawObject> fromPath(out);
  EXPECT_EQ(Coordinates(*fromPath->GetOutlineList()), (std::vector<std::pair<double, double>>{{50, 50}}));
  EXPECT_EQ(static_cast<ShapeDouble&>(*fromPath).generated, 0);
}

TEST_F(ObjectConversion, AppendedOutlinesJoinOneCompoundFill) {
  ShapeDouble first(T::Polyline);
  first.outline.AddTail(Pt(0, 0));
  first.outline.AddTail(Pt(9, 0));
  ShapeDouble second(T::Rectangle);
  second.outline.AddTail(Pt(1, 1));
  CDrawObject* out = nullptr;
  ASSERT_TRUE(ConvertToSunkenLine(out, state, first, true));
  std::unique_ptr<CDrawObject> fill(out);
  ASSERT_TRUE(ConvertToSunkenLine(out, state, second, true));
  EXPECT_EQ(out, fill.get());
  EXPECT_EQ(fill->GetSecondList()->GetCount(), 2);
  EXPECT_EQ(fill->GetInputList()->GetCount(), 3);
  EXPECT_FALSE(fill->IsModified());  // finished by the caller
}

TEST_F(ObjectConversion, ATreatedPolylineGivesTheCompoundFillItsTreatedPath) {
  // The treatment drops a point repeating the one before it.
  class Treated : public ShapeDouble {
   public:
    Treated() : ShapeDouble(T::Polyline) {}
    bool GetRequestData(INT request, void* data, void*) override {
      if (request != kRequestPathTreatment || !hasRecord) return false;
      *static_cast<const void**>(data) = &record;
      return true;
    }
    bool hasRecord = true;
    INT record = 0;
  };
  struct Case {
    INT kind;
    BYTE subtype;
    bool hasRecord;
    INT points;
  };
  for (const Case c : {Case{INT(ObjectKind::Polyline), 33, true, 2}, Case{INT(ObjectKind::Polyline), 33, false, 3},
                       Case{INT(ObjectKind::Polyline), 32, true, 3}, Case{INT(ObjectKind::Ellipse), 33, true, 3}}) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << INT(c.subtype) << " " << c.hasRecord);
    Treated source;
    source.Kind = c.kind;
    source.StyleCode = c.subtype;
    source.hasRecord = c.hasRecord;
    for (const tagsu_dPOINT& p : {Pt(0, 0), Pt(0, 0), Pt(9, 0)}) source.outline.AddTail(p);
    CDrawObject* out = nullptr;
    ASSERT_TRUE(ConvertToSunkenLine(out, state, source, false));
    std::unique_ptr<CDrawObject> fill(out);
    EXPECT_EQ(fill->GetInputList()->GetCount(), c.points);
    EXPECT_EQ(source.outline.GetCount(), 3);  // the source keeps its points
  }
}

TEST_F(ObjectConversion, AClassThatCannotBeMadeLeavesTheSlotEmpty) {
  RegisterObjectConstructor(static_cast<INT>(T::Polyline), nullptr);
  ShapeDouble rectangle(T::Rectangle);
  CDrawObject* out = nullptr;
  EXPECT_FALSE(ConvertToPolyline(out, state, rectangle));
  EXPECT_EQ(out, nullptr);
}

TEST_F(ObjectConversion, AStitchObjectCopiesTheNeedlePointsOfItsSource) {
  ShapeDouble source(T::Star);
  CDrawObject* out = nullptr;
  EXPECT_FALSE(BuildStitchLineFromStitches(source, out, state));
  EXPECT_EQ(out, nullptr);
  for (const double x : {1.0, 2.0, 3.0}) {
    tagSTITCH_PT stitch;
    stitch.x = x;
    stitch.y = -x;
    source.stitches.AddTail(stitch);
  }
  ASSERT_TRUE(BuildStitchLineFromStitches(source, out, state));
  std::unique_ptr<CDrawObject> line(out);
  EXPECT_NE(dynamic_cast<CStitchLine*>(line.get()), nullptr);
  const StitchPointList& copy = *line->GetStitchList();
  ASSERT_EQ(copy.GetCount(), 3);
  EXPECT_EQ(copy.GetTail().x, 3.0);
  EXPECT_EQ(copy.GetTail().y, -3.0);
  EXPECT_TRUE(line->IsSelected());
  EXPECT_TRUE(line->IsModified());
  EXPECT_EQ(source.stitches.GetCount(), 3);
}

TEST_F(ObjectConversion, AnAdjustLineFollowsTheFirstRailClosed) {
  auto branch = Branch();
  CDrawObject* out = nullptr;
  ASSERT_TRUE(BuildAdjustLineFromRails(*branch, out, state));
  std::unique_ptr<CDrawObject> line(out);
  EXPECT_EQ(line->GetObjType(), static_cast<INT>(T::Adjust));
  EXPECT_EQ(Coordinates(*line->GetOutlineList()), (std::vector<std::pair<double, double>>{{0, 0}, {10, 5}, {20, 0}}));
  EXPECT_TRUE(line->IsClosed());
  EXPECT_TRUE(line->IsModified());
  EXPECT_EQ(static_cast<ShapeDouble&>(*line).endsStored, 1);
}

}  // namespace
}  // namespace kuv
