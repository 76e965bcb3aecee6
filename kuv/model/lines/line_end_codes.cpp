#include "kuv/model/lines/line_end_codes.h"

#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/code_words.h"

namespace kuv {
namespace {

enum class Placement { None, InPlace, InsertBefore, InsertBeforeTwice, InsertAfterFirst, Append, AppendTwice };

// What a code does to the copy of the chosen stitch.
struct CodeEffect {
  Placement placement = Placement::None;
  tagCodeBytes bytes;
};

constexpr int kColourChange = 1;

CodeEffect StartEffect(int code) {
  using enum Placement;
  switch (code) {
    case 1: return {InPlace, {0, 0}};
    case 2: return {InsertBefore, {0, 5}};
    case 3: return {InPlace, {0, 5, 1}};
    case 4: return {InPlace, {0, 0, 1}};
    case 5: return {InsertBefore, {6, 0}};
    case 6: return {InsertBeforeTwice, {6, 0}};
    case 7: return {InsertAfterFirst, {0, 0, 2}};
    case 8: return {InsertAfterFirst, {0, 0, 3}};
    case 9: return {InsertBefore, {kColourChange, -1, -1, true}};
    case 11: return {InsertBefore, {10, 0, -1, true}};
    case 18: return {InsertBefore, {11, 0}};
    case 23: return {InsertBefore, {15, 0}};
    case 25: return {InsertBefore, {17, 0}};
    case 27: return {InsertBefore, {19, 0}};
    default: return {};
  }
}

CodeEffect EndEffect(int code) {
  using enum Placement;
  switch (code) {
    case 1: return {InPlace, {0, 0}};
    case 2: return {InPlace, {0, 5}};
    case 3: return {InPlace, {0, 5, 1}};
    case 4: return {InPlace, {0, 0, 1}};
    case 5: return {Append, {6, 0}};
    case 6: return {AppendTwice, {6, 0}};
    case 7: return {Append, {0, 0, 2}};
    case 8: return {Append, {0, 0, 3}};
    case 9: return {Append, {kColourChange, -1, -1, true}};
    case 11: return {Append, {10, 0, -1, true}};
    case 19: return {Append, {12, 0}};
    case 24: return {Append, {16, 0}};
    case 26: return {Append, {18, 0}};
    case 28: return {Append, {20, 0}};
    default: return {};
  }
}

void Apply(StitchPointList& list, POSITION chosen, const CodeEffect& effect, int value) {
  if (effect.placement == Placement::None) return;
  tagSTITCH_PT copy = list.GetAt(chosen);
  WriteCodeBytes(copy, effect.bytes, value);
  switch (effect.placement) {
    case Placement::InPlace: list.SetAt(chosen, copy); break;
    case Placement::InsertBeforeTwice: list.AddHead(copy); [[fallthrough]];
    case Placement::InsertBefore: list.AddHead(copy); break;
    case Placement::InsertAfterFirst: list.InsertAfter(list.GetHeadPosition(), copy); break;
    case Placement::AppendTwice: list.AddTail(copy); [[fallthrough]];
    case Placement::Append: list.AddTail(copy); break;
    case Placement::None: break;
  }
}

// The stitch before the first jump; the first stitch when it is a jump itself or no stitch is.
POSITION HostCodeStitch(const StitchPointList& list) {
  POSITION previous = nullptr;
  for (POSITION at = list.GetHeadPosition(); at != nullptr;) {
    const POSITION current = at;
    if (list.GetNext(at).subCode == 1) return previous != nullptr ? previous : current;
    previous = current;
  }
  return list.GetHeadPosition();
}

}  // namespace

void ApplyStartFunctionCode(tagLineObjData& data) {
  StitchPointList& list = data.m_StitchList;
  if (list.IsEmpty()) return;
  const INT word = data.m_Parm.m_nObjAttr1;
  Apply(list, list.GetHeadPosition(), StartEffect(CodeOf(word)), ValueOf(word));
}

void ApplyEndFunctionCode(tagLineObjData& data) {
  StitchPointList& list = data.m_StitchList;
  if (list.IsEmpty()) return;
  const INT word = data.m_Parm.m_nObjAttr2;
  Apply(list, list.GetTailPosition(), EndEffect(CodeOf(word)), ValueOf(word));
}

void ApplyHostEndFunctionCode(tagLineObjData& data, const tagStitchParmSet& hostParm) {
  StitchPointList& list = data.m_StitchList;
  if (list.IsEmpty()) return;
  const INT word = hostParm.m_nObjAttr2;
  Apply(list, HostCodeStitch(list), EndEffect(CodeOf(word)), ValueOf(word));
}

}  // namespace kuv
