// Cursors: the shape the pointer shows over a window, the waiting cursor around long work, and where the pointer
// is (screen coordinates) and the rectangle it is confined to. The window layer installs the real implementation;
// without one the calls only keep their state (for tests and the library build).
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
  // Moves the real pointer to a screen point (already inside the confinement).
  virtual void MovePointer(POINT) {}
  // The real pointer's screen position; false when the backend cannot tell.
  virtual bool PointerPosition(POINT&) { return false; }
  // The pointer is confined to `rect` (screen coordinates), or free again with null.
  virtual void ConfinementChanged(const RECT*) {}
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

  // The pointer. Positions stay on the screen and inside the confinement (its right and bottom edges excluded);
  // confining to a rectangle keeps the part of it on the screen and brings the pointer inside.
  static void SetPosition(POINT screen);
  static POINT Position();
  static void Confine(const RECT* screen);
  // The confinement: the screen while the pointer is free. False while it is free.
  static bool Confinement(RECT& rect);

  static void SetBackend(CursorBackend* backend);
};

}  // namespace plat

inline HCURSOR SetCursor(HCURSOR cursor) { return plat::CursorService::Set(cursor); }
inline HCURSOR GetCursor() { return plat::CursorService::Current(); }

// The pointer in screen coordinates.
BOOL SetCursorPos(int x, int y);
BOOL GetCursorPos(LPPOINT point);
// Confines the pointer to a screen rectangle; null frees it.
BOOL ClipCursor(const RECT* rect);
// The confinement, or the screen while the pointer is free.
BOOL GetClipCursor(LPRECT rect);
