// The base block that opens every object record.
#include "kuv/model/drawobject.h"
#include "kuv/model/parm/archive_io.h"
#include "platform/io/archive.h"

namespace kuv {

namespace {

constexpr double kLayerSince = 4.2;
constexpr double kLineOptionSince = 6.7;
constexpr double kSpecialFlagSince = 8.33;
constexpr double kRepeatViewSince = 8.88;
constexpr double kRangeEnd = 20.0;

}  // namespace

void CDrawObject::SerializeBaseData(CArchive& ar, const double* version) {
  using archive_io::Io;
  const double v = *version;
  Io(ar, Locked, Hidden, Reference, Selected, Closed, Modified, OutlineOnly, HasStitchData, Filled, ExtraFlagC,
     ExtraFlagA);
  Io(ar, PendingAction, ObjType, HandleKind, NodeEditMode);
  Io(ar, DrawFlag, DrawGate);
  Io(ar, SpacingOrder, ColorR, ColorG, ColorB, ObjectNumber);

  if (archive_io::From(v, kLayerSince)) {
    Io(ar, Layer);
  } else if (ar.IsLoading()) {
    Layer = 0;
  }
  if (archive_io::From(v, kLineOptionSince)) {
    Io(ar, LineOption);
  } else if (ar.IsLoading()) {
    LineOption = false;
  }
  if (archive_io::Within(v, kSpecialFlagSince, kRangeEnd)) Io(ar, SpecialFlag);
  if (!archive_io::Within(v, kRepeatViewSince, kRangeEnd)) return;

  if (ar.IsStoring()) {
    // An owned record is written with the byte; a byte of 1 without a record would promise bytes that never come.
    const BYTE owns = OwnsRepeatView == 1 && RepeatView == nullptr ? 0 : OwnsRepeatView;
    ar << owns;
    if (owns == 1) ar << RepeatView->Kind << RepeatView->Distance << RepeatView->On;
    return;
  }
  const bool ownedBefore = OwnsRepeatView == 1 && RepeatView != nullptr;
  ar >> OwnsRepeatView;
  if (OwnsRepeatView != 1) {
    if (ownedBefore) {
      delete RepeatView;
      RepeatView = nullptr;
    }
    return;
  }
  // A record the object does not own is never written into.
  if (!ownedBefore) RepeatView = new RepeatViewRecord;
  ar >> RepeatView->Kind >> RepeatView->Distance >> RepeatView->On;
}

}  // namespace kuv
