#include "kuv/model/content_block.h"

#include <memory>
#include <cmath>
#include <exception>
#include <unordered_set>
#include <utility>

#include "kuv/formats/lettering_text_records.h"
#include "kuv/model/chain_records.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/frame_placement.h"
#include "kuv/model/globals.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"
#include "kuv/model/selection.h"
#include "kuv/model/side_blocks.h"
#include "kuv/model/store.h"
#include "kuv/model/store_only_writers.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {
namespace {

// Versions from which a field is present.
constexpr double kOldFormatVersion = 2.2;  // saved as the older format: pictures in a list of their own
constexpr double kListLayersFrom = 4.1;
constexpr double kTypeTableFrom = 2.638;
constexpr double kMarkerFrom = 2.639;
constexpr double kStoredDoublesFrom = 2.43;
constexpr double kChainFrom = 5.0;
constexpr double kFormTableAbove = 1.95;
constexpr double kStartEndAbove = 1.85;
constexpr double kGuideLinesAbove = 1.35;
constexpr double kLayerTableFrom = 2.56;
constexpr double kFramePlacementFrom = 4.22;
constexpr double kTextRecordsFrom = 3.2;

// No design holds this many objects; a larger count comes from a damaged file.
constexpr INT kMaxObjects = 16'000'000;
// Each object takes at least its type code (or its entry in the type table).
constexpr ULONGLONG kLeastObjectBytes = 4;

// The middle of the design area, where a centred design goes.
constexpr double kAreaCentre = 35000.0;
constexpr double kLeastCentringMove = 0.001;

[[noreturn]] void Damaged(CArchive& ar) {
  const CFile* file = ar.GetFile();
  throw CArchiveException(CArchiveException::endOfFile, file ? file->GetFilePath() : CString());
}

// Reads a layer table beside the state's own and puts it in place only when it was read whole; a failed read
// leaves the state's table as it was.
void LoadLayerTableWhole(CArchive& ar, tagDocEditState& state) {
  LayerArray* read = nullptr;
  std::swap(read, state.m_aLayers);
  try {
    SerializeLayerTable(ar, state);
  } catch (...) {
    std::swap(read, state.m_aLayers);
    FreeLayerTable(read);
    throw;
  }
  std::swap(read, state.m_aLayers);
  FreeLayerTable(state.m_aLayers);
  state.m_aLayers = read;
}

// Moves the objects of `front` before those of `list`, keeping their order; `front` ends empty.
void MoveInFront(CObList& front, CObList& list) {
  list.AddHead(&front);
  front.RemoveAll();
}

// --- Object list ---

int LoadObjectList(CArchive& ar, tagDocEditState& state, CObList& list, double version) {
  if (version >= kListLayersFrom) LoadLayerTableWhole(ar, state);
  INT count = 0;
  ar >> count;
  if (count > kMaxObjects) Damaged(ar);
  archive_io::CheckStoredCount(ar, count, kLeastObjectBytes);
  if (version >= kTypeTableFrom) {
    // The table repeats the records' codes; it is passed one code at a time.
    for (INT i = 0; i < count; ++i) {
      INT code = 0;
      ar >> code;
    }
  }
  for (INT i = 0; i < count; ++i) {
    CDrawObject* object = nullptr;
    try {
      INT code = 0;
      ar >> code;
      if (version >= kMarkerFrom) {
        CString marker;
        ar >> marker;
      }
      if (!CreateObjectFromArchive(object, state, ar, code, version)) return 0;
      if (object == nullptr) return 1;
      if (version >= kStoredDoublesFrom) ar >> object->AuxX >> object->AuxY;
      list.AddTail(object);
    } catch (...) {
      delete object;
      return 1;
    }
  }
  return 1;
}

// --- Body, storing ---

// The older format keeps no chain: its tree lists every object that has stitches, at the top level.
void StoreOrderFromChain(CArchive& ar, CDesignContent& canvas, double version) {
  StitchOrderList order(10);
  try {
    for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr; node = node->pNext) {
      CDrawObject* object = node->pObject;
      if (object == nullptr || object->GetStitchList() == nullptr) continue;
      auto* record = new CStitch;
      record->nObjectNo = object->ObjectNumber;
      record->nInsertIndex = node->nInsertIndex;
      record->ptInsert.x = node->ptInsert.x;
      record->ptInsert.y = node->ptInsert.y;
      order.AddTail(record);
    }
    SerializeStitchOrder(ar, order, version);
  } catch (...) {
    FreeStitchTreeList(order);
    throw;
  }
  FreeStitchTreeList(order);
}

void StoreObjectLists(CArchive& ar, CDesignContent& canvas, tagDocEditState& state, double& version) {
  if (version == kOldFormatVersion) {
    // The lists borrow the chain's objects.
    g_nDesignFileProgress = 28;
    CObList pictures(10);
    CObList others(10);
    for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr; node = node->pNext) {
      if (node->pObject == nullptr) continue;
      (node->pObject->Kind == INT(ObjectKind::Picture) ? pictures : others).AddTail(node->pObject);
    }
    SerializeObjectList(ar, &state, &others, &version);
    SerializeObjectList(ar, &state, &pictures, &version);
    return;
  }
  CObList none(10);
  g_nDesignFileProgress = 28;
  SerializeObjectList(ar, &state, &canvas.m_Objects, &version);
  SerializeObjectList(ar, &state, &none, &version);
  g_nDesignFileProgress = 29;
  if (version >= kChainFrom) SerializeObjectChain(ar, canvas, state, version);
}

void StoreBody(CDesignContent& canvas, tagDocEditState& state, CArchive& ar, double version) {
  g_nDesignFileProgress = 21;
  StoreObjectLists(ar, canvas, state, version);

  tagSequinFormTable fallback;
  tagSequinFormTable* forms = state.m_pDocDefaults ? &state.m_pDocDefaults->m_SequinForms : &fallback;
  g_nDesignFileProgress = 22;
  SerializeSequinFormTable(forms, ar, version);

  g_nDesignFileProgress = 23;
  ar << state.m_nStartEndOption << state.m_nStartMode << state.m_nEndMode;
  for (tagsu_dPOINT& point : state.m_aStartEndPts) SerializeSuDPoint(&point, ar, version);
  ar << state.m_nNextNumber;

  g_nDesignFileProgress = 24;
  if (version == kOldFormatVersion)
    StoreOrderFromChain(ar, canvas, version);
  else
    SerializeStitchOrder(ar, canvas.m_StitchOrder, version);
  g_nDesignFileProgress = 25;
  SerializeGroupList(canvas.m_Groups, ar);
  if (version > kGuideLinesAbove) SerializeSuDPointList(&canvas.m_GuideLine.m_Lines, ar, version);
  g_nDesignFileProgress = 26;
  if (version >= kLayerTableFrom) SerializeLayerTable(ar, state);
  g_nDesignFileProgress = 27;
  if (version >= kFramePlacementFrom) SerializeFramePlacement(ar, state.m_FramePlacement);
}

// --- Body, loading ---

struct CentringMove {
  bool wanted = false;
  double dx = 0;
  double dy = 0;
};

// The reader chosen by the open dialog's centring: the lists and the chain as a merged design stores them,
// measured while they are read.
std::exception_ptr LoadCentred(CArchive& ar, CDesignContent& canvas, tagDocEditState& state, double version,
                               CentringMove& move) {
  BYTE first = 1;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  CObList second(10);
  try {
    ReadObjectListWithExtent(ar, state, canvas.m_Objects, version, first, minX, minY, maxX, maxY);
    ReadObjectListWithExtent(ar, state, second, version, first, minX, minY, maxX, maxY);
    MoveInFront(second, canvas.m_Objects);
    if (version >= kChainFrom) ReadObjectChainWithBounds(ar, canvas, state, version, first, minX, minY, maxX, maxY);
  } catch (...) {
    MoveInFront(second, canvas.m_Objects);
    return std::current_exception();
  }
  const double dx = kAreaCentre - (minX + maxX) / 2;
  const double dy = kAreaCentre - (minY + maxY) / 2;
  if (std::abs(dx) > kLeastCentringMove || std::abs(dy) > kLeastCentringMove) move = {true, dx, dy};
  return nullptr;
}

// What went wrong while the body was read: the first exception caught, or an object of an unknown type code.
struct BodyFault {
  std::exception_ptr exception;
  bool unknownType = false;
  void Keep(std::exception_ptr caught) {
    if (!exception) exception = std::move(caught);
  }
};

// The lists and the chain as the file stores them. False when an object of an unknown type code ended the lists.
bool LoadPlain(CArchive& ar, CDesignContent& canvas, tagDocEditState& state, double& version, BodyFault& fault) {
  CObList second(10);
  try {
    if (SerializeObjectList(ar, &state, &canvas.m_Objects, &version) == 0 ||
        SerializeObjectList(ar, &state, &second, &version) == 0) {
      MoveInFront(second, canvas.m_Objects);
      fault.unknownType = true;
      return false;
    }
  } catch (...) {
    fault.Keep(std::current_exception());
  }
  try {
    if (version >= kChainFrom) SerializeObjectChain(ar, canvas, state, version);
  } catch (...) {
    fault.Keep(std::current_exception());
  }
  MoveInFront(second, canvas.m_Objects);
  return true;
}

// Parent numbers that name no object of the chain become -1; branch entries without an object are dropped and
// empty branch lists deleted.
void RepairBranchReferences(CDesignContent& canvas) {
  std::unordered_set<INT> numbers;
  for (const CDrawObjectNew* node = canvas.m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr) numbers.insert(node->pObject->ObjectNumber);
  }
  for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr; node = node->pNext) {
    if (node->nParentNo != -1 && numbers.count(node->nParentNo) == 0) node->nParentNo = -1;
    if (node->pBranches == nullptr) continue;
    POSITION pos = node->pBranches->GetHeadPosition();
    while (pos != nullptr) {
      const POSITION at = pos;
      const CDrawObjectNew* branch = node->pBranches->GetNext(pos);
      if (branch == nullptr || branch->pObject == nullptr) node->pBranches->RemoveAt(at);
    }
    if (node->pBranches->IsEmpty()) {
      delete node->pBranches;
      node->pBranches = nullptr;
    }
  }
}

// The form table, start and end settings, next number, stitch order tree, groups and guide lines. Each field is
// read whole before it replaces the state's; an exception passes on with the fields read before it in place.
void LoadEditStateFields(CArchive& ar, CDesignContent& canvas, tagDocEditState& state, double& version) {
  if (!state.m_pParmTable) state.m_pParmTable = std::make_unique<tagSequinFormTable>();
  if (!state.m_pDocDefaults) state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  if (version > kFormTableAbove) {
    auto read = std::make_unique<tagSequinFormTable>();
    SerializeSequinFormTable(read.get(), ar, version);
    CopySequinFormTable(*state.m_pParmTable, *read);
    CopySequinFormTable(state.m_pDocDefaults->m_SequinForms, *read);
  } else {
    CopySequinFormTable(*state.m_pParmTable, state.m_pDocDefaults->m_SequinForms);
  }

  if (version > kStartEndAbove) {
    INT option = 0, startMode = 0, endMode = 0;
    tagsu_dPOINT points[4];
    ar >> option >> startMode >> endMode;
    for (tagsu_dPOINT& point : points) SerializeSuDPoint(&point, ar, version);
    state.m_nStartEndOption = option;
    state.m_nStartMode = startMode;
    state.m_nEndMode = endMode;
    for (int i = 0; i < 4; ++i) state.m_aStartEndPts[i] = points[i];
  }
  ar >> state.m_nNextNumber;

  SerializeStitchOrder(ar, canvas.m_StitchOrder, version);
  SerializeGroupList(canvas.m_Groups, ar);
  if (version > kGuideLinesAbove) SerializeSuDPointList(&canvas.m_GuideLine.m_Lines, ar, version);
}

BodyFault LoadBody(CDesignContent& canvas, tagDocEditState& state, CArchive& ar, double version) {
  BodyFault fault;
  CentringMove move;
  if (g_bCentreOnOpen != 0) {
    g_bCentreOnOpen = 0;
    fault.Keep(LoadCentred(ar, canvas, state, version, move));
  } else if (!LoadPlain(ar, canvas, state, version, fault)) {
    canvas.m_bRecordUndo = 0;
    canvas.SyncShapesWithStitchOrder(state);
    RecalcObjectLinks(state, 1, 0);
    return fault;
  }
  const bool listsWhole = !fault.exception;

  bool failed = false;
  try {
    LoadEditStateFields(ar, canvas, state, version);
  } catch (...) {
    fault.Keep(std::current_exception());
    failed = true;
  }

  if (move.wanted) {
    OffsetObjectList(canvas.m_Objects, state, move.dx, move.dy);
    if (version >= kChainFrom) OffsetObjectChain(canvas.m_pHead, state, move.dx, move.dy);
  }

  if (version >= kLayerTableFrom) {
    if (failed) {
      FreeLayerTable(state.m_aLayers);
    } else {
      try {
        LoadLayerTableWhole(ar, state);
      } catch (...) {
        fault.Keep(std::current_exception());
      }
    }
  }

  canvas.m_bRecordUndo = 0;
  canvas.SyncShapesWithStitchOrder(state);
  BuildChainFromObjectList(state);
  RepairBranchReferences(canvas);

  if (version >= kFramePlacementFrom && listsWhole && !fault.exception) {
    try {
      SerializeFramePlacement(ar, state.m_FramePlacement);
    } catch (...) {
      fault.Keep(std::current_exception());
    }
  }

  canvas.m_bDrawEnabled = 0;
  RecalcObjectLinks(state, 1, 0);
  canvas.m_bDrawEnabled = 1;
  return fault;
}

}  // namespace

int SerializeObjectList(CArchive& ar, tagDocEditState* state, CObList* list, double* pVersion) {
  if (ar.IsStoring()) {
    if (*pVersion >= kListLayersFrom) SerializeLayerTable(ar, *state);
    WriteObjectListForFile(ar, *list, pVersion);
    return 1;
  }
  return LoadObjectList(ar, *state, *list, *pVersion);
}

void SerializeContentBody(CDesignContent* canvas, tagDocEditState* state, CArchive& ar, double* pVersion) {
  if (ar.IsStoring()) {
    StoreBody(*canvas, *state, ar, *pVersion);
    return;
  }
  LoadBody(*canvas, *state, ar, *pVersion);
}

void SerializeDesignContent(CArchive& ar, tagDocEditState* state) {
  double version = g_dDesignFileVersion;
  if (ar.IsStoring()) {
    g_nDesignFileProgress = 11;
    ar << version;
  } else {
    ar >> version;
  }
  BodyFault fault;
  if (state->m_pCanvas != nullptr) {
    if (ar.IsStoring())
      StoreBody(*state->m_pCanvas, *state, ar, version);
    else
      fault = LoadBody(*state->m_pCanvas, *state, ar, version);
  }
  if (ar.IsStoring()) g_nDesignFileProgress = 12;
  if (!ar.IsStoring() && state->m_pEditObjList != nullptr) {
    SelectObjectsByFilter(*state, nullptr, kFilterClear, 0);
    FinishToolAndRefresh(*state, 0);
  }
  // The body kept what it read; the document still hears that the block was damaged.
  if (fault.exception) std::rethrow_exception(fault.exception);
  if (fault.unknownType) {
    const CFile* file = ar.GetFile();
    throw CArchiveException(CArchiveException::badClass, file ? file->GetFilePath() : CString());
  }
  if (version >= kTextRecordsFrom) SerializeLetteringTextRecords(ar, *state, version);
  if (ar.IsStoring()) g_nDesignFileProgress = 13;
}

}  // namespace kuv
