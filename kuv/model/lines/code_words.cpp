#include "kuv/model/lines/code_words.h"

#include "kuv/model/globals.h"

namespace kuv {
namespace {

constexpr int kColourChange = 1;

}  // namespace

void WriteCodeBytes(tagSTITCH_PT& stitch, const tagCodeBytes& bytes, int value) {
  if (!g_bMachineImport) {
    const bool keepColourChange = bytes.funcCode == kColourChange && g_bKeepColourChange;
    if (bytes.funcCode >= 0 && !keepColourChange) stitch.funcCode = BYTE(bytes.funcCode);
    if (bytes.kind >= 0) stitch.kind = BYTE(bytes.kind);
    if (bytes.jump >= 0) stitch.subCode = BYTE(bytes.jump);
  }
  if (bytes.colour) stitch.color = ColourByte(value);
  if (bytes.form) stitch.formMask = FormMaskOf(value);
}

}  // namespace kuv
