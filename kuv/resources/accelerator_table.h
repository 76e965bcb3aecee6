// The keyboard shortcut tables of both running modes, kept in Accelerator.opt: section "Main" holds the number of
// entries ("ESize" for Embroidery, "QSize" for Quilting), sections "E0", "E1", ... (or "Q0", ...) one entry each
// with its current keys ("Virt", "Key"), its command ("Command") and the recommended keys ("DefaultVirt",
// "DefaultKey").
#pragma once

#include "platform/base/types.h"

struct ACCEL;

namespace kuv {

// The view commands that move the selection one step; every loaded table binds them to Alt+arrow.
inline constexpr WORD kCmdMoveSelectionLeft = 33290;
inline constexpr WORD kCmdMoveSelectionRight = 33291;
inline constexpr WORD kCmdMoveSelectionUp = 33292;
inline constexpr WORD kCmdMoveSelectionDown = 33293;

// Builds the table of a running mode (0 Embroidery, otherwise Quilting) from the current keys, or from the
// recommended ones when `useRecommended` is set, followed by the four Alt+arrow entries. True with `table` a new
// block of `count` entries (C allocator; the caller frees it with free); false, with both left as they were, when
// the file does not open or holds no entries for the mode.
bool LoadAcceleratorTable(int& count, BOOL useRecommended, int runningMode, ACCEL*& table);

// Stores the table in ascending order of command, leaving out the four Alt+arrow entries that every load adds.
// When the number of entries stored differs from the number the file held, the stored keys also become the
// recommended ones. Creates the file when it is missing; writes nothing when it cannot be created.
void SaveAcceleratorTable(int count, const ACCEL* table, int runningMode);

}  // namespace kuv
