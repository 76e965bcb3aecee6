// Copy and paste of design objects through the private clipboard format: records, branches, groups and stitches
// between two designs, the layer tables of both, and blocks that are short or hostile.
#include "kuv/model/design_clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/side_blocks.h"
#include "kuv/model/store.h"
#include "kuv/model/tests/live_allocations.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "platform/io/file.h"
#include "platform/ui/clipboard.h"

namespace kuv {
namespace {

constexpr INT kCode = 2;  // a type code registered here for the test's own class

// A numbered object with its own stitches, stored with them.
class ClipObject : public CDrawObject {
 public:
  explicit ClipObject(INT number = 0) {
    ObjType = kCode;
    ObjectNumber = number;
    HasStitchData = true;
  }
  void CloneForBackUp(tagDocEditState&, CDrawObject*& target) override {
    delete target;
    auto* copy = new ClipObject;
    copy->CopyBaseAttributes(*this);
    copy->stitches = stitches;
    copy->stored = stored;
    copy->AuxX = AuxX;
    copy->AuxY = AuxY;
    target = copy;
  }
  void SerializeObject(CArchive& ar, const double*) override {
    if (ar.IsStoring()) {
      ar << ObjectNumber << INT(stitches.size());
      for (const auto& [x, y] : stitches) ar << x << y;
    } else {
      INT count = 0;
      ar >> ObjectNumber >> count;
      for (INT i = 0; i < count; ++i) {
        double x = 0, y = 0;
        ar >> x >> y;
        stitches.emplace_back(x, y);
      }
    }
  }
  void GetStitchBounds(BYTE& first, double& minX, double& minY, double& maxX, double& maxY) override {
    for (const auto& [x, y] : stitches) {
      if (first != 0) {
        minX = maxX = x;
        minY = maxY = y;
        first = 0;
      }
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  bool HasStoredStitches() override { return stored != 0; }
  void SetHasStoredStitches(BYTE value) override { stored = value; }
  void SetStitchesOutdated(BYTE value) override { outdated = value; }

  std::vector<std::pair<double, double>> stitches;
  BYTE stored = 0;
  BYTE outdated = 0;
};

CDrawObject* MakeClipObject(tagDocEditState&) { return new ClipObject; }

class FrameBox : public CDrawBRect {
 public:
  tagsu_dBOX* GetBounds() override { return &box; }
  tagsu_dBOX box;
};

struct Design {
  Design() {
    state.m_pCanvas = &canvas;
    state.m_pFrameRect = &frame;
    CDesignContent::RegisterClipboardAndInit(&canvas, &state);
  }
  ~Design() {
    state.m_pFrameRect = nullptr;
    FreeObjectChain(canvas.m_pHead);
    FreeBackUpList(&canvas.m_ClipRecords);
    FreeGroupList(canvas.m_ClipGroups);
    FreeGroupList(canvas.m_Groups);
    FreeLayerTable(state.m_aLayers);
  }
  Design(const Design&) = delete;
  Design& operator=(const Design&) = delete;

  ClipObject& Add(INT number, std::vector<std::pair<double, double>> stitches, CDrawObjectNew* parent = nullptr,
                  INT index = 0) {
    auto* node = new CDrawObjectNew;
    auto* object = new ClipObject(number);
    object->stitches = std::move(stitches);
    object->AuxX = number * 10.0;
    object->AuxY = number * 100.0;
    object->Selected = true;
    node->pObject = object;
    object->ChainEntry = node;
    node->pPrev = canvas.m_pTail;
    if (canvas.m_pTail != nullptr) canvas.m_pTail->pNext = node;
    if (canvas.m_pHead == nullptr) canvas.m_pHead = node;
    canvas.m_pTail = node;
    if (parent != nullptr) {
      if (parent->pBranches == nullptr) parent->pBranches = new NodeList(10);
      parent->pBranches->AddTail(node);
      node->nParentNo = parent->pObject->ObjectNumber;
      node->nInsertIndex = index;
      node->ptInsert.x = 1.5;
      node->ptInsert.y = -2.5;
    }
    return *object;
  }
  CCombine& Group(BYTE selected, std::vector<long> members) {
    auto* group = new CCombine;
    group->bSelected = selected;
    for (const long m : members) group->Members.AddTail(m);
    canvas.m_Groups.AddTail(group);
    return *group;
  }
  void AddLayer(const char16_t* name) {
    if (state.m_aLayers == nullptr) state.m_aLayers = new LayerArray;
    auto* layer = new tagLayerInfo;
    layer->strName = name;
    layer->bCurrent = state.m_aLayers->GetSize() == 0 ? 1 : 0;
    state.m_aLayers->Add(layer);
  }
  std::vector<CString> LayerNames() const {
    std::vector<CString> names;
    if (state.m_aLayers != nullptr) {
      for (INT i = 0; i < state.m_aLayers->GetSize(); ++i) names.push_back(state.m_aLayers->GetAt(i)->strName);
    }
    return names;
  }

  CDesignContent canvas;
  tagDocEditState state;
  FrameBox frame;
};

struct Registered {
  Registered() { RegisterObjectConstructor(kCode, MakeClipObject); }
  ~Registered() { RegisterObjectConstructor(kCode, nullptr); }
};

std::vector<std::vector<long>> Members(const GroupList& groups) {
  std::vector<std::vector<long>> out;
  for (const CCombine* g : groups) out.emplace_back(g->Members.begin(), g->Members.end());
  return out;
}

std::vector<long> BranchNos(const CDrawObjectNew_Back& record) {
  if (record.pBranchNos == nullptr) return {};
  return {record.pBranchNos->begin(), record.pBranchNos->end()};
}

void Copy(Design& design) {
  const BYTE toClipboard = 1;
  CopySelection(design.canvas, design.state, &toClipboard);
}

// The block a copy of the design writes.
std::vector<BYTE> CopiedBlock(Design& design) {
  Copy(design);
  std::vector<BYTE> block;
  EXPECT_TRUE(plat::GetClipboardService().Get(design.canvas.m_nClipFormat, block));
  return block;
}

void PutBlock(UINT format, std::vector<BYTE> block) { plat::GetClipboardService().Put(format, std::move(block)); }

bool ClipboardIsFree() {
  // Another owner than the reader's: the reader's own open clipboard would let it in again.
  if (!OpenClipboard(reinterpret_cast<HWND>(2))) return false;
  CloseClipboard();
  return true;
}

TEST(DesignClipboard, ObjectsWithBranchesGroupsAndStitchesArriveEqual) {
  Registered registered;
  plat::ScopedClipboard clipboard;
  Design source;
  source.Add(1, {{0, 0}, {4, 2}});
  source.Add(2, {{1, 1}}, source.canvas.m_pHead, 7);
  source.Add(3, {{-6, 8}});
  source.Add(4, {{50, 50}}).Selected = false;
  source.Group(1, {1, 2});
  source.Group(0, {3});  // flag clear: not copied
  source.Group(1, {});   // no members: not written
  source.frame.box.min.x = -6;
  source.frame.box.min.y = 0;
  source.frame.box.max.x = 4;
  source.frame.box.max.y = 8;
  g_bClipboardWritten = 0;
  Copy(source);

  EXPECT_EQ(g_bClipboardWritten, 1);
  EXPECT_TRUE(source.canvas.m_ClipRecords.IsEmpty());  // the data lives on in the block
  EXPECT_EQ(Members(source.canvas.m_ClipGroups), (std::vector<std::vector<long>>{{1, 2}, {}}));
  EXPECT_DOUBLE_EQ(source.canvas.m_dCopyHalfWidth, 5.0);
  EXPECT_DOUBLE_EQ(source.canvas.m_dCopyHalfHeight, 4.0);
  EXPECT_EQ(source.canvas.m_RefStitch.x, -6);
  EXPECT_EQ(source.canvas.m_RefStitch.y, 0);

  Design target;
  target.canvas.m_nClipFormat = source.canvas.m_nClipFormat;
  ReadClipboard(target.canvas, target.state);
  EXPECT_TRUE(ClipboardIsFree());
  ASSERT_EQ(target.canvas.m_ClipRecords.GetCount(), 3);
  struct Expected {
    INT number, prev, next, parent, index;
    std::vector<long> branches;
    std::vector<std::pair<double, double>> stitches;
  };
  const Expected expected[] = {
      {1, 0, 2, -1, 0, {2}, {{0, 0}, {4, 2}}},
      {2, 1, 3, 1, 7, {}, {{1, 1}}},
      {3, 2, 4, -1, 0, {}, {{-6, 8}}},
  };
  POSITION at = target.canvas.m_ClipRecords.GetHeadPosition();
  for (const Expected& e : expected) {
    const CDrawObjectNew_Back& record = *target.canvas.m_ClipRecords.GetNext(at);
    auto& object = static_cast<ClipObject&>(*record.pObject);
    SCOPED_TRACE(e.number);
    EXPECT_EQ(object.ObjectNumber, e.number);
    EXPECT_EQ(record.nPrevNo, e.prev);
    EXPECT_EQ(record.nNextNo, e.next);
    EXPECT_EQ(record.nParentNo, e.parent);
    EXPECT_EQ(record.nInsertIndex, e.index);
    EXPECT_EQ(BranchNos(record), e.branches);
    EXPECT_EQ(object.stitches, e.stitches);
    EXPECT_EQ(object.AuxX, e.number * 10.0);
    EXPECT_EQ(object.AuxY, e.number * 100.0);
    EXPECT_FALSE(object.IsSelected());
  }
  const CDrawObjectNew_Back& branch = *target.canvas.m_ClipRecords.GetAt(
      target.canvas.m_ClipRecords.FindIndex(1));
  EXPECT_EQ(branch.ptInsert.x, 1.5);
  EXPECT_EQ(branch.ptInsert.y, -2.5);
  EXPECT_EQ(Members(target.canvas.m_ClipGroups), (std::vector<std::vector<long>>{{1, 2}}));
  EXPECT_EQ(target.canvas.m_ptCopyCorner1.x, -6);
  EXPECT_EQ(target.canvas.m_ptCopyCorner2.y, 8);
  EXPECT_EQ(target.canvas.m_ptCopyCentre.x, -1);
  EXPECT_EQ(target.canvas.m_ptCopyCentre.y, 4);
  EXPECT_EQ(target.canvas.m_RefStitch.x, -6);
  EXPECT_EQ(target.canvas.m_RefStitch.y, 0);

  // A second paste of the same block replaces what the first read.
  ReadClipboard(target.canvas, target.state);
  EXPECT_EQ(target.canvas.m_ClipRecords.GetCount(), 3);
  EXPECT_EQ(target.canvas.m_ClipGroups.GetCount(), 1);
}

TEST(DesignClipboard, CopiedStitchesAreKeptOrMadeAgainByTheObjectsFlags) {
  Registered registered;
  plat::ScopedClipboard clipboard;
  Design design;
  design.Add(1, {{0, 0}});                              // stitches of its own, not outline-only: made again
  design.Add(2, {{0, 0}}).OutlineOnly = true;           // outline-only without stored stitches: made again
  ClipObject& kept = design.Add(3, {{0, 0}});
  kept.OutlineOnly = true;
  kept.stored = 1;                                      // outline-only with stored stitches: taken over
  design.Add(4, {}).HasStitchData = false;              // no stitches: nothing to make
  const BYTE toClipboard = 0;
  CopySelection(design.canvas, design.state, &toClipboard);
  std::vector<BYTE> outdated;
  for (const CDrawObjectNew_Back* record : design.canvas.m_ClipRecords) {
    auto& clone = static_cast<ClipObject&>(*record->pObject);
    EXPECT_EQ(clone.stored, 1);
    outdated.push_back(clone.outdated);
  }
  EXPECT_EQ(outdated, (std::vector<BYTE>{1, 1, 0, 0}));
  EXPECT_FALSE(plat::GetClipboardService().Has(design.canvas.m_nClipFormat));  // byte clear: nothing written
  EXPECT_EQ(design.canvas.m_ClipRecords.GetCount(), 4);
}

TEST(DesignClipboard, PasteIsOfferedOnceSomethingWasCopiedOrIsSelected) {
  Registered registered;
  plat::ScopedClipboard clipboard;
  Design design;
  ClipObject& object = design.Add(1, {{0, 0}});
  object.Selected = false;
  g_bClipboardWritten = 0;
  EXPECT_FALSE(CanPaste(design.state));
  object.Selected = true;
  EXPECT_TRUE(CanPaste(design.state));
  Copy(design);
  object.Selected = false;
  EXPECT_TRUE(CanPaste(design.state));
}

TEST(DesignClipboard, ACopyWithNothingSelectedWritesNothing) {
  Registered registered;
  plat::ScopedClipboard clipboard;
  Design design;
  design.Add(1, {{3, 3}}).Selected = false;
  design.frame.box.min.x = 9;
  g_bClipboardWritten = 0;
  Copy(design);
  EXPECT_FALSE(plat::GetClipboardService().Has(design.canvas.m_nClipFormat));
  EXPECT_EQ(g_bClipboardWritten, 0);
  EXPECT_EQ(design.canvas.m_RefStitch.x, -1000.0);
  EXPECT_EQ(design.canvas.m_RefStitch.y, -1000.0);
  EXPECT_TRUE(design.canvas.m_ClipRecords.IsEmpty());

  // An empty design is not looked at.
  Design empty;
  empty.Group(1, {5});
  Copy(empty);
  EXPECT_TRUE(empty.canvas.m_ClipGroups.IsEmpty());
}

TEST(DesignClipboard, APasteKeepsTheTargetsLayerTable) {
  Registered registered;
  plat::ScopedClipboard clipboard;
  struct Case {
    std::vector<const char16_t*> source, target, after;
  };
  const Case cases[] = {
      {{}, {u"Top", u"Bottom"}, {u"Top", u"Bottom"}},  // a block without layers
      {{u"Mine"}, {u"Top"}, {u"Top"}},                  // a block with layers of its own
      {{u"Mine", u"Yours"}, {}, {u"Mine", u"Yours"}},   // a design without layers takes the block's
  };
  for (const Case& c : cases) {
    Design source;
    for (const char16_t* name : c.source) source.AddLayer(name);
    source.Add(1, {{0, 0}});
    Copy(source);
    Design target;
    for (const char16_t* name : c.target) target.AddLayer(name);
    ReadClipboard(target.canvas, target.state);
    std::vector<CString> after(c.after.begin(), c.after.end());
    EXPECT_EQ(target.LayerNames(), after);
    EXPECT_EQ(target.canvas.m_ClipRecords.GetCount(), 1);
  }
}

TEST(DesignClipboard, AShortBlockEndsInEndOfFileAndKeepsWhatWasRead) {
  Registered registered;
  plat::ScopedClipboard clipboard;
  Design source;
  source.Add(1, {{0, 0}, {1, 1}});
  source.Add(2, {{2, 2}}, source.canvas.m_pHead, 1);
  source.Group(1, {1, 2});
  const std::vector<BYTE> block = CopiedBlock(source);
  ASSERT_FALSE(block.empty());
  for (size_t cut = 0; cut < block.size(); ++cut) {
    SCOPED_TRACE(cut);
    PutBlock(source.canvas.m_nClipFormat, {block.begin(), block.begin() + std::ptrdiff_t(cut)});
    Design target;
    target.canvas.m_nClipFormat = source.canvas.m_nClipFormat;
    try {
      ReadClipboard(target.canvas, target.state);
      ADD_FAILURE() << "read a cut block";
    } catch (CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_TRUE(ClipboardIsFree());
    EXPECT_LE(target.canvas.m_ClipRecords.GetCount(), 2);
  }
}

// A block whose counts claim far more than it holds: written by hand after a valid layer byte.
TEST(DesignClipboard, HostileCountsEndInEndOfFileWithoutALargeAllocation) {
  Registered registered;
  plat::ScopedClipboard clipboard;
  const UINT format = RegisterClipboardFormat(kPrivateClipFormatName);
  auto blockOf = [](const std::function<void(CArchive&)>& body) {
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      body(ar);
      ar.Close();
    }
    const ULONGLONG length = file.GetLength();
    BYTE* bytes = file.Detach();
    std::vector<BYTE> block(bytes, bytes + length);
    std::free(bytes);
    return block;
  };
  constexpr INT kHuge = 0x7FFFFFFF;
  const std::vector<BYTE> blocks[] = {
      blockOf([](CArchive& ar) { ar << BYTE(0) << kHuge; }),                              // records
      blockOf([](CArchive& ar) { ar << BYTE(1) << kHuge; }),                              // layers
      blockOf([](CArchive& ar) {                                                          // branch numbers
        ar << BYTE(0) << INT(1) << kCode << INT(0) << INT(-1) << 0.0 << 0.0 << INT(0) << INT(0) << kHuge;
        for (int i = 0; i < 16; ++i) ar << INT(0);
      }),
      blockOf([](CArchive& ar) {                                                          // groups
        ar << BYTE(0) << INT(0);
        tagsu_dPOINT a, b, c;
        double v = 8.88;
        SerializePointPair(&a, &b, &c, ar, v);
        tagSTITCH_PT s{};
        SerializeStitchPt(&s, ar, v);
        ar << kHuge;
      }),
  };
  for (const std::vector<BYTE>& block : blocks) {
    PutBlock(format, block);
    Design target;
    const long long before = test::LiveAllocations();
    bool ended = false;
    try {
      ReadClipboard(target.canvas, target.state);
    } catch (CArchiveException& e) {
      ended = e.m_cause == CArchiveException::endOfFile;
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(ClipboardIsFree());
    EXPECT_LT(test::LiveAllocations() - before, 64);
  }
}

TEST(DesignClipboard, ATypeCodeWithoutClassStopsTheRecordsAndKeepsTheRest) {
  plat::ScopedClipboard clipboard;
  Design source;
  {
    Registered registered;
    source.Add(1, {{0, 0}});
    source.Add(2, {{1, 1}});
    source.frame.box.min.x = 77;
    source.Group(1, {1, 2});
    Copy(source);
  }
  // The block's second record names a class this program does not have.
  std::vector<BYTE> block;
  ASSERT_TRUE(plat::GetClipboardService().Get(source.canvas.m_nClipFormat, block));
  Registered registered;
  Design target;
  target.canvas.m_nClipFormat = source.canvas.m_nClipFormat;
  target.canvas.m_ptCopyCorner1.x = 5;
  target.canvas.m_RefStitch.x = 6;
  target.Group(0, {9});
  auto* oldGroup = new CCombine;
  oldGroup->Members.AddTail(4);
  target.canvas.m_ClipGroups.AddTail(oldGroup);
  // Code 15 has no class: put it where the second record's code stands.
  const size_t recordSize = (block.size() - 1 - 4 - 2 * 19 - 42 - (4 + 1 + 4 + 8)) / 2;
  const size_t second = 1 + 4 + recordSize;
  ASSERT_EQ(block[second], kCode);
  block[second] = 15;
  PutBlock(source.canvas.m_nClipFormat, block);
  ReadClipboard(target.canvas, target.state);
  EXPECT_TRUE(ClipboardIsFree());
  ASSERT_EQ(target.canvas.m_ClipRecords.GetCount(), 1);
  EXPECT_EQ(target.canvas.m_ClipRecords.GetHead()->pObject->ObjectNumber, 1);
  EXPECT_EQ(target.canvas.m_ptCopyCorner1.x, 5);
  EXPECT_EQ(target.canvas.m_RefStitch.x, 6);
  EXPECT_TRUE(target.canvas.m_ClipGroups.IsEmpty());  // emptied before the records were read
}

TEST(DesignClipboard, NoBlockOrABusyClipboardChangesNothing) {
  Registered registered;
  plat::ScopedClipboard clipboard;
  Design target;
  target.Add(1, {{0, 0}});
  const BYTE toClipboard = 0;
  CopySelection(target.canvas, target.state, &toClipboard);
  ReadClipboard(target.canvas, target.state);  // no block of the format
  EXPECT_EQ(target.canvas.m_ClipRecords.GetCount(), 1);
  ASSERT_TRUE(OpenClipboard(reinterpret_cast<HWND>(1)));
  PutBlock(target.canvas.m_nClipFormat, {0, 0, 0, 0, 0});
  ReadClipboard(target.canvas, target.state);  // open elsewhere
  EXPECT_EQ(target.canvas.m_ClipRecords.GetCount(), 1);
  g_bClipboardWritten = 0;
  CopyToClipboard(target.canvas, target.state);
  EXPECT_EQ(g_bClipboardWritten, 0);
  EXPECT_EQ(target.canvas.m_ClipRecords.GetCount(), 1);
  CloseClipboard();
}

}  // namespace
}  // namespace kuv
