#include "kuv/model/drawobject.h"

#include <cmath>

namespace kuv {

PLAT_IMPLEMENT_SERIAL(CDrawObject, "CDrawObject", CObject, 1)

namespace {

constexpr double kRepeatDistanceTolerance = 0.001;

}  // namespace

CDrawObject::CDrawObject(const CDrawObject& source) : CObject() { CopyBaseAttributes(source); }

CDrawObject::~CDrawObject() {
  FreeBaseData();
  delete BackUpCopy;
  BackUpCopy = nullptr;
  OwnBitmap.DeleteObject();
  OwnDC.DeleteDC();
}

void CDrawObject::Serialize(CArchive&) {}

void CDrawObject::TakeBackUpCopy(tagDocEditState& ctx) {
  delete BackUpCopy;
  BackUpCopy = nullptr;
  CloneForBackUp(ctx, BackUpCopy);
}

void CDrawObject::SetLocked(bool value) {
  if (!Reference) Locked = value;
}

void CDrawObject::SetReference(const bool& value) {
  if (value) {
    Locked = true;
    Reference = true;
    Selected = false;
  } else if (Reference) {
    Locked = false;
    Reference = false;
    Selected = true;
  }
}

bool CDrawObject::HasStitches() const {
  if (Kind == INT(ObjectKind::Ellipse) || Kind == INT(ObjectKind::Rectangle) || Kind == INT(ObjectKind::Polyline)) {
    const StitchPointList* stitches = const_cast<CDrawObject*>(this)->GetStitchList();
    if (stitches != nullptr && !stitches->IsEmpty()) return true;
  }
  return HasStitchData;
}

void CDrawObject::Select(tagDocEditState&, bool value) {
  if (IsLocked()) {
    Selected = false;
    EditFocus = false;
    return;
  }
  SetSelected(value);
}

void CDrawObject::SetSelected(bool value) {
  Selected = value;
  if (!value) EditFocus = false;
}

void CDrawObject::GetColor(INT& r, INT& g, INT& b) const {
  r = ColorR;
  g = ColorG;
  b = ColorB;
}

void CDrawObject::SetColor(const INT& r, const INT& g, const INT& b) {
  ColorR = r;
  ColorG = g;
  ColorB = b;
}

void CDrawObject::CopyBaseAttributes(const CDrawObject& source) {
  if (&source == this) return;
  Locked = source.Locked;
  Hidden = source.Hidden;
  Reference = source.Reference;
  HasStitchData = source.HasStitchData;
  OutlineOnly = source.OutlineOnly;
  Closed = source.Closed;
  Modified = source.Modified;
  Selected = source.Selected;
  ObjType = source.ObjType;
  Filled = source.Filled;
  ExtraFlagC = source.ExtraFlagC;
  EditFocus = source.EditFocus;
  ColorR = source.ColorR;
  ColorG = source.ColorG;
  ColorB = source.ColorB;
  ObjectNumber = source.ObjectNumber;
  Layer = source.Layer;
  ColorNumber = source.ColorNumber;
  CopyRepeatView(source, *this);
}

void CDrawObject::CopyRepeatView(const CDrawObject& source, CDrawObject& target) {
  if (target.OwnsRepeatView == 1) delete target.RepeatView;
  target.RepeatView = nullptr;
  target.OwnsRepeatView = 0;
  if (source.RepeatView == nullptr) return;
  target.OwnsRepeatView = source.OwnsRepeatView;
  if (target.OwnsRepeatView == 1) target.RepeatView = new RepeatViewRecord(*source.RepeatView);
}

bool CDrawObject::IsSameBaseAttributes(CDrawObject copy) const {
  if (Locked != copy.Locked || HasStitchData != copy.HasStitchData || OutlineOnly != copy.OutlineOnly ||
      Closed != copy.Closed || Modified != copy.Modified || ObjType != copy.ObjType || Filled != copy.Filled ||
      ExtraFlagC != copy.ExtraFlagC || ColorR != copy.ColorR || ColorG != copy.ColorG || ColorB != copy.ColorB ||
      ObjectNumber != copy.ObjectNumber || Layer != copy.Layer || OwnsRepeatView != copy.OwnsRepeatView) {
    return false;
  }
  if (copy.RepeatView == nullptr) return true;
  // A record on one side only cannot match.
  if (RepeatView == nullptr) return false;
  return RepeatView->On == copy.RepeatView->On &&
         std::fabs(RepeatView->Distance - copy.RepeatView->Distance) <= kRepeatDistanceTolerance;
}

void CDrawObject::FreeBaseData() {
  delete IndexArray;
  IndexArray = nullptr;
  if (OwnsRepeatView == 1) delete RepeatView;
  RepeatView = nullptr;
  OwnsRepeatView = 0;
}

void CDrawObject::BuildIndexArray(const IntList* list, CDrawObject& object) {
  delete object.IndexArray;
  object.IndexArray = new CArray<INT, INT>;
  if (list == nullptr) return;
  object.IndexArray->SetSize(0, list->GetCount());
  for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) object.IndexArray->Add(list->GetNext(pos));
}

bool CDrawObject::HasBackUpCopy() const {
  const bool backedUpKind = (Kind >= 1 && Kind <= 12) || (Kind >= 14 && Kind <= 17);
  return backedUpKind && BackUpCopy != nullptr;
}

}  // namespace kuv
