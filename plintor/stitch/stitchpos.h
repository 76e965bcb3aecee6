// One entry of a needle run's generated stitch data: a needle point, a jump, a needle-table entry or a machine
// function. Copied by value and stored raw as 16 bytes (kind, code, 2 spare, x, y, flags, 3 spare), so its layout
// is a file format.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "platform/io/wire.h"
#include "plintor/base/geom.h"

namespace plintor {

struct tagOUTPUTTAPE_PARA;

enum StitchPosKind : BYTE {
  POS_NEEDLE = 0,
  POS_JUMP = 1,
  POS_NEEDLE_TABLE = 2,  // the code byte holds the table value
  POS_FUNCTION = 255,    // the code byte holds the function
};

constexpr BYTE kNoFunctionCode = 255;
constexpr BYTE kColourChangeCode = 4;
constexpr BYTE kTrimCode = 10;

// Flag bits. The record's own labels are selected, automatic, marked, deleted; they are named here after what the
// stitch list does with them.
constexpr BYTE STITCHPOS_CURRENT = 0x01;   // picked by the stitch editor; not stored
constexpr BYTE STITCHPOS_INSERTED = 0x02;  // put in by the library itself (post-processing, colour changes)
constexpr BYTE STITCHPOS_MARKED = 0x04;    // block marking of the stitch editor; not stored
constexpr BYTE STITCHPOS_DELETED = 0x08;   // soft delete: every kind test treats the position as absent

class CStitchPos {
 public:
  CStitchPos() = default;
  CStitchPos(BYTE kind, BYTE code) : byKind(kind), byCode(code) {}
  // A position of the given kind, code none. A plain needle point at (x, y) is CStitchPos(POS_NEEDLE, {x, y}):
  // there is no (x, y) constructor, which would catch a (kind, code) call made with int arguments.
  CStitchPos(int kind, POINT pt) : byKind(static_cast<BYTE>(kind)), x(pt.x), y(pt.y) {}

  // 1 when the output target of `target` (may be null) cannot carry this position, else 0.
  int IsUnsupportedByTarget(const tagOUTPUTTAPE_PARA* target) const;

  // ---- flags (setters set for nonzero, clear for zero; getters answer 0 or 1) ----
  void SetFlag0(int on) { SetFlag(STITCHPOS_CURRENT, on); }
  int IsFlag0() const { return HasFlag(STITCHPOS_CURRENT); }
  void SetFlag1(int on) { SetFlag(STITCHPOS_INSERTED, on); }
  int IsFlag1() const { return HasFlag(STITCHPOS_INSERTED); }
  void SetFlag2(int on) { SetFlag(STITCHPOS_MARKED, on); }
  int IsFlag2() const { return HasFlag(STITCHPOS_MARKED); }
  void SetFlag3(int on) { SetFlag(STITCHPOS_DELETED, on); }
  int IsFlag3() const { return HasFlag(STITCHPOS_DELETED); }
  void ClearFlags(int mask) { byFlags = static_cast<BYTE>(byFlags & ~mask); }

  // ---- kind and code tests: all but IsInvalidKind answer false for a deleted position ----
  bool IsInvalidKind() const { return byKind > POS_NEEDLE_TABLE && byKind < POS_FUNCTION; }
  // A needle point or a jump.
  bool IsPlainStitch() const { return Live() && byKind <= POS_JUMP; }
  bool IsNeedlePoint() const { return Live() && byKind == POS_NEEDLE; }
  bool IsJump() const { return Live() && byKind == POS_JUMP; }
  bool IsNeedleTable() const { return Live() && byKind == POS_NEEDLE_TABLE; }
  // A needle-table entry or a function record (any kind from 2 up).
  bool IsRecord() const { return Live() && byKind >= POS_NEEDLE_TABLE; }
  bool IsFunction() const { return Live() && byKind == POS_FUNCTION; }
  bool IsFunctionCode(BYTE code) const { return IsFunction() && byCode == code; }
  bool IsRecordOf(BYTE kind, BYTE code) const { return IsRecord() && byKind == kind && byCode == code; }
  bool IsColourChange() const { return IsFunctionCode(kColourChangeCode); }
  bool IsTrim() const { return IsFunctionCode(kTrimCode); }
  // A needle point that carries a function.
  bool HasCode() const { return IsNeedlePoint() && byCode != kNoFunctionCode; }
  bool HasCodeOf(BYTE code) const { return HasCode() && byCode == code; }

  // ---- changes ----
  // Only a needle point takes a code: 1 when stored, else 0.
  int SetCode(BYTE code);
  // Offset, Scale and Transform move plain stitches only; records keep their position.
  void Offset(int dx, int dy);
  void Scale(double f);
  void Transform(const tagMATRIX3& m);
  // A needle point or jump (deleted or not) at (px, py).
  bool SamePosition(int px, int py) const { return byKind <= POS_JUMP && x == px && y == py; }
  // Equal kinds; plain stitches also at the same place, function records also with the same code. Other kinds
  // never compare equal.
  bool operator==(const CStitchPos& other) const;

  BYTE byKind = POS_NEEDLE;
  BYTE byCode = kNoFunctionCode;  // function code
  int32_t x = 0;
  int32_t y = 0;
  BYTE byFlags = 0;

 private:
  bool Live() const { return !(byFlags & STITCHPOS_DELETED); }
  void SetFlag(BYTE bit, int on) { byFlags = static_cast<BYTE>(on ? byFlags | bit : byFlags & ~bit); }
  int HasFlag(BYTE bit) const { return (byFlags & bit) ? 1 : 0; }
};

}  // namespace plintor

template <>
struct plat::WireTraits<plintor::CStitchPos>
    : plat::wire::Layout<plintor::CStitchPos, 16, plat::wire::Field<&plintor::CStitchPos::byKind, 0>,
                         plat::wire::Field<&plintor::CStitchPos::byCode, 1>, plat::wire::Pad<2, 2>,
                         plat::wire::Field<&plintor::CStitchPos::x, 4>, plat::wire::Field<&plintor::CStitchPos::y, 8>,
                         plat::wire::Field<&plintor::CStitchPos::byFlags, 12>, plat::wire::Pad<13, 3>> {};
