// Cursors: the shape the pointer shows over a window, the waiting cursor around long work and the rectangle the
// pointer is confined to. The window layer installs the real implementation; without one the calls only keep their
// state (for tests).
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"

// A cursor: a standard shape or a resource id of the application's cursor table.
struct HCURSOR__ {
  int standard;  // one of the IDC_ values below, or 0 for a resource cursor
  UINT resourceId;
};
using HCURSOR = const HCURSOR__*;

enum : int { IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515, IDC_UPARROW = 32516,
             IDC_SIZENWSE = 32642, IDC_SIZENESW = 32643, IDC_SIZEWE = 32644, IDC_SIZENS = 32645,
             IDC_SIZEALL = 32646, IDC_NO = 32648, IDC_HAND = 32649, IDC_APPSTARTING = 32650 };

namespace plat {

class CursorBackend {
 public:
  virtual ~CursorBackend() = default;
  virtual void Show(HCURSOR cursor) = 0;
  virtual void WaitChanged(bool waiting) = 0;
  // The pointer is confined to `clip` (screen coordinates), or free again when it is null.
  virtual void ClipChanged(const RECT* clip) { (void)clip; }
};

class CursorService {
 public:
  // A standard cursor (IDC_*) or one of the application's cursor resources; the handles live for the process.
  static HCURSOR Standard(int idc);
  static HCURSOR FromResource(UINT resourceId);
  // SetCursor: shows `cursor` and returns the previous one.
  static HCURSOR Set(HCURSOR cursor);
  static HCURSOR Current();

  static void BeginWait();
  static void EndWait();
  static void RestoreWait();
  static bool Waiting();

  // ClipCursor: confines the pointer to the rectangle (screen coordinates, normalised), or frees it for null.
  static void SetClip(const RECT* clip);
  // The rectangle the pointer is confined to; false (and `clip` untouched) while it is free.
  static bool GetClip(RECT& clip);

  static void SetBackend(CursorBackend* backend);
};

}  // namespace plat

inline HCURSOR SetCursor(HCURSOR cursor) { return plat::CursorService::Set(cursor); }
inline HCURSOR GetCursor() { return plat::CursorService::Current(); }
inline BOOL ClipCursor(const RECT* clip) {
  plat::CursorService::SetClip(clip);
  return TRUE;
}
