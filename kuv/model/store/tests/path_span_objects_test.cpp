#include "kuv/model/store/path_span_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"

namespace kuv {
namespace {

using T = ObjectType;

class Shape : public CDrawObject {
 public:
  explicit Shape(T type) { ObjType = static_cast<INT>(type); }
  DesignPointList* GetOutlineList() override { return &outline; }
  void StoreEndPoints() override { ++endsStored; }
  void SetStitchesOutdated(BYTE value) override { outdated = value; }
  DesignPointList outline{10};
  INT endsStored = 0;
  BYTE outdated = 0;
};

template <T type>
CDrawObject* Make(tagDocEditState&) {
  return new Shape(type);
}

std::vector<std::pair<double, double>> Coordinates(const DesignPointList& list) {
  std::vector<std::pair<double, double>> out;
  for (const tagsu_dPOINT& p : list) out.emplace_back(p.x, p.y);
  return out;
}

class PathPieceObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterObjectConstructor(INT(T::Polyline), &Make<T::Polyline>);
    RegisterObjectConstructor(INT(T::Ellipse), &Make<T::Ellipse>);
    RegisterObjectConstructor(INT(T::Adjust), &Make<T::Adjust>);
    RegisterObjectConstructor(INT(T::Manual), &Make<T::Manual>);
  }
  void TearDown() override {
    for (const T type : {T::Polyline, T::Ellipse, T::Adjust, T::Manual}) RegisterObjectConstructor(INT(type), nullptr);
  }
  // A piece over the points added, first to last.
  PathPiece Piece(std::vector<std::tuple<double, double, BYTE>> points) {
    PathPiece piece;
    for (const auto& [x, y, kind] : points) {
      tagsu_dPOINT p;
      p.x = x, p.y = y, p.kind = kind;
      const POSITION added = path.AddTail(p);
      if (piece.first == nullptr) piece.first = added;
      piece.last = added;
    }
    piece.path = &path;
    return piece;
  }

  DesignPointList path{10};
  tagDocEditState state;
};

TEST_F(PathPieceObjects, APieceBecomesAShapeMovedByTheOffset) {
  struct Case {
    bool adjust;
    BYTE firstKind;
    T type;
  };
  for (const Case c : {Case{false, 0, T::Polyline}, Case{false, 8, T::Ellipse}, Case{true, 0, T::Adjust}}) {
    SCOPED_TRACE(INT(c.type));
    path.RemoveAll();
    PathPiece piece = Piece({{0, 0, c.firstKind}, {10, 0, 0}, {10, 10, 0}});
    piece.useAdjustLine = c.adjust;
    tagsu_dPOINT offset;
    offset.x = 5, offset.y = -1;
    CDrawObject* out = nullptr;
    ASSERT_TRUE(BuildObjectFromPathPiece(piece, offset, out, state));
    std::unique_ptr<Shape> made(static_cast<Shape*>(out));
    EXPECT_EQ(made->GetObjType(), INT(c.type));
    EXPECT_EQ(Coordinates(made->outline), (std::vector<std::pair<double, double>>{{5, -1}, {15, -1}, {15, 9}}));
    EXPECT_FALSE(made->IsClosed());
    EXPECT_TRUE(made->IsModified());
    EXPECT_EQ(made->endsStored, c.adjust ? 1 : 0);
    EXPECT_EQ(made->outdated, c.adjust ? 1 : 0);
  }
}

TEST_F(PathPieceObjects, AnAdjustLineTakesACircleAsClosedArcPointsWithoutItsLastPoint) {
  PathPiece piece = Piece({{0, 0, 8}, {10, 10, 0}, {20, 0, 0}});
  piece.useAdjustLine = 1;
  CDrawObject* out = nullptr;
  ASSERT_TRUE(BuildObjectFromPathPiece(piece, tagsu_dPOINT{}, out, state));
  std::unique_ptr<Shape> made(static_cast<Shape*>(out));
  EXPECT_TRUE(made->IsClosed());
  ASSERT_GE(made->outline.GetCount(), 2);
  EXPECT_NEAR(made->outline.GetHead().x, 0, 1e-9);
  const tagsu_dPOINT& last = made->outline.GetTail();
  EXPECT_GT(std::abs(last.x - 20) + std::abs(last.y), 1e-6);  // the arc's end went
  for (const tagsu_dPOINT& p : made->outline) EXPECT_NEAR(std::hypot(p.x - 10, p.y), 10, 1e-6);
}

TEST_F(PathPieceObjects, NothingIsMadeWhenTheClassCannotBeMade) {
  RegisterObjectConstructor(INT(T::Adjust), nullptr);
  PathPiece piece = Piece({{0, 0, 0}, {10, 0, 0}});
  piece.useAdjustLine = 1;
  CDrawObject* out = nullptr;
  EXPECT_FALSE(BuildObjectFromPathPiece(piece, tagsu_dPOINT{}, out, state));
  EXPECT_EQ(out, nullptr);
}

TEST_F(PathPieceObjects, EachPieceWithAFirstNodeBecomesAnObjectOfTheInputType) {
  CList<PathPiece, const PathPiece&> pieces(10);
  PathPiece circle = Piece({{0, 0, 8}, {4, 4, 0}, {0, 0, 0}});
  circle.closed = 1;
  pieces.AddTail(circle);
  pieces.AddTail(PathPiece{});  // no first node
  pieces.AddTail(Piece({{20, 0, 0}, {30, 0, 0}}));
  struct Case {
    INT inputType;
    std::vector<T> types;
  };
  for (const Case& c : {Case{8, {T::Adjust, T::Adjust}}, Case{11, {T::Manual, T::Manual}},
                        Case{3, {T::Polyline, T::Polyline}}, Case{0, {T::Ellipse, T::Polyline}}}) {
    SCOPED_TRACE(c.inputType);
    DrawObjectPtrList out(10);
    EXPECT_EQ(BuildObjectsFromPathPieces(out, pieces, c.inputType, state), 3);
    std::vector<T> types;
    std::vector<bool> closed;
    for (CDrawObject* made : out) {
      types.push_back(static_cast<T>(made->GetObjType()));
      closed.push_back(made->IsClosed());
      delete made;
    }
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(closed, (std::vector<bool>{true, false}));
  }
}

TEST_F(PathPieceObjects, DataThatIsNoCombinedObjectGivesNoOutline) {
  DesignPointList points(10);
  GroupIndexList groups(10);
  BYTE data[16] = {};
  EXPECT_FALSE(ReadCombinedObjectOutline(state, data, sizeof data, points, groups));
  EXPECT_TRUE(points.IsEmpty());
  EXPECT_TRUE(groups.IsEmpty());
}

}  // namespace
}  // namespace kuv
