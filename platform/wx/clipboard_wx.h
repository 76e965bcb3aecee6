// The clipboard on wxClipboard, shared with the desktop. Text goes as one text target (CF_UNICODETEXT and CF_TEXT
// are the same text there), CF_DIB as a bitmap, registered formats as targets of their registered names holding
// the bytes as they are; other standard formats get private names so that our programs still exchange them.
// Changes made while the clipboard is open are published when it closes.
#pragma once

#include <map>
#include <vector>

#include <wx/dataobj.h>

#include "platform/ui/clipboard.h"

namespace plat::wx {

// The desktop target of a core format other than text and CF_DIB (invalid for an unregistered id).
wxDataFormat ClipboardTarget(UINT format);

class WxClipboard : public ClipboardService {
 public:
  void BeginUpdate() override;
  void EndUpdate() override;
  void Clear() override;
  // CF_DIB must be a valid packed DIB (CFileException otherwise, and nothing is put).
  void Put(UINT format, std::vector<BYTE> bytes) override;
  bool Get(UINT format, std::vector<BYTE>& bytes) const override;
  bool Has(UINT format) const override;
  std::vector<UINT> Formats() const override;

 private:
  // While open: the blocks to publish, and whether they already hold what the desktop had.
  void LoadDesktopBlocks();
  void Publish();

  bool m_updating = false;
  bool m_changed = false;
  bool m_loaded = false;
  bool m_unicodePut = false;  // CF_UNICODETEXT was put in this update
  std::map<UINT, std::vector<BYTE>> m_pending;
};

}  // namespace plat::wx
