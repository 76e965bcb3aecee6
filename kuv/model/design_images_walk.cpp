#include "kuv/model/design_images_walk.h"

#include "kuv/model/stitch_codes.h"

namespace kuv {
namespace {

constexpr BYTE kBeadKind = 2;
constexpr BYTE kSequinKind = 3;

bool IsColourChange(const tagSTITCH_PT& s) { return s.funcCode == 1; }
bool BreaksLine(const tagSTITCH_PT& s) { return s.kind == 5 || s.kind == 6; }

bool IsFirstSewnPoint(const tagSTITCH_PT& s, StitchImageRule rule) {
  if (rule == StitchImageRule::kPreview) {
    return s.funcCode == 0 && (s.kind == 0 || s.kind == 1) && (s.subCode == 0 || s.subCode == 2);
  }
  const bool kindOk = s.kind == 0 || s.kind == 1 || GetStitchKindCode(&s) == -1;
  return GetStitchFuncCode(&s) < 0 && kindOk && s.subCode != 1 && s.subCode != 3;
}

// How the sub-code treats a record: as a jump that restarts the count, as a sewn point, or as another jump.
enum class SubCodeRole { kRestart, kSewn, kJump };

SubCodeRole RoleOf(const tagSTITCH_PT& s, StitchImageRule rule) {
  switch (rule) {
    case StitchImageRule::kPreview:
      if (s.subCode == 1) return SubCodeRole::kRestart;
      return s.subCode == 0 || s.subCode == 2 ? SubCodeRole::kSewn : SubCodeRole::kJump;
    case StitchImageRule::kBmpFile:
      return s.subCode == 1 || s.subCode == 3 ? SubCodeRole::kJump : SubCodeRole::kSewn;
    case StitchImageRule::kImage:
      if (s.subCode == 1) return SubCodeRole::kRestart;
      return s.subCode == 3 ? SubCodeRole::kJump : SubCodeRole::kSewn;
  }
  return SubCodeRole::kSewn;
}

}  // namespace

INT WalkStitchImage(const StitchPointList& stitches, INT colour, INT jumpThreshold, StitchImageRule rule,
                    IStitchImageSink& sink) {
  const INT m = jumpThreshold;
  const bool countChanges = rule != StitchImageRule::kBmpFile;
  INT changes = 0;
  POSITION pos = stitches.GetHeadPosition();
  INT index = 0;
  // Up to the first sewn point only symbols and colour changes count.
  const tagSTITCH_PT* p = nullptr;
  while (pos != nullptr) {
    const tagSTITCH_PT& s = stitches.GetNext(pos);
    ++index;
    if (IsFirstSewnPoint(s, rule)) {
      p = &s;
      break;
    }
    if (s.kind == kSequinKind || s.kind == kBeadKind) sink.Symbols(s, s.kind == kBeadKind);
    if (IsColourChange(s)) {
      colour = INT(s.color) - 1;
      if (countChanges) ++changes;
    }
  }
  if (p == nullptr) return changes;
  INT j = 0;
  bool f = false;
  while (pos != nullptr) {
    const tagSTITCH_PT& r = stitches.GetNext(pos);
    const INT at = index++;
    switch (RoleOf(r, rule)) {
      case SubCodeRole::kRestart:
        j = 0;
        f = false;
        break;
      case SubCodeRole::kSewn:
        if (r.kind == kSequinKind) sink.Symbols(r, false);
        f = false;
        break;
      case SubCodeRole::kJump:
        if (r.kind == kBeadKind) {
          sink.Symbols(r, true);
          j = m;
        } else {
          ++j;
        }
        break;
    }
    const bool change = IsColourChange(r);
    if (change) {
      colour = INT(r.color) - 1;
      if (countChanges) ++changes;
      if (f) j += m;
    } else if (BreaksLine(r) && f) {
      j += m;
    }
    if (f) continue;
    const bool touchesJump = rule == StitchImageRule::kImage && (r.subCode == 1 || p->subCode == 1);
    if (j < m && !touchesJump) sink.Line(*p, r, at, colour);
    p = &r;
    j = change || BreaksLine(r) ? m : 0;
    f = true;
  }
  return changes;
}

}  // namespace kuv
