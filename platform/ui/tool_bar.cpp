#include "platform/ui/tool_bar.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/io/resources.h"

PLAT_IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace plat {
namespace {

constexpr int kDefaultSeparatorWidth = 8;

struct StripRegistry {
  std::mutex mutex;
  std::unordered_map<UINT, std::unique_ptr<ToolBarStrip>> strips;  // stable addresses for FindToolBarStrip
};

StripRegistry& Strips() {
  static auto* registry = new StripRegistry;
  return *registry;
}

// The class library's style word of a button, and back.
UINT StyleWord(const ToolButton& b) {
  UINT word = b.style;
  if (b.state & TBSTATE_CHECKED) word |= TBBS_CHECKED;
  if (b.state & TBSTATE_PRESSED) word |= TBBS_PRESSED;
  if (!(b.state & TBSTATE_ENABLED)) word |= TBBS_DISABLED;
  if (b.state & TBSTATE_HIDDEN) word |= TBBS_HIDDEN;
  if (b.state & TBSTATE_INDETERMINATE) word |= TBBS_INDETERMINATE;
  if (b.state & TBSTATE_WRAP) word |= TBBS_WRAPPED;
  return word;
}

void ApplyStyleWord(ToolButton& b, UINT word) {
  b.style = BYTE(word & 0xFF);
  BYTE state = 0;
  if (word & TBBS_CHECKED) state |= TBSTATE_CHECKED;
  if (word & TBBS_PRESSED) state |= TBSTATE_PRESSED;
  if (!(word & TBBS_DISABLED)) state |= TBSTATE_ENABLED;
  if (word & TBBS_HIDDEN) state |= TBSTATE_HIDDEN;
  if (word & TBBS_INDETERMINATE) state |= TBSTATE_INDETERMINATE;
  if (word & TBBS_WRAPPED) state |= TBSTATE_WRAP;
  b.state = state;
}

// Writes what an update handler asks into a tool-bar button; remembers whether anything changed.
class ToolCmdUI : public CCmdUI {
 public:
  explicit ToolCmdUI(ToolBarData& data) : m_data(data) {}

  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    ToolButton& b = Current();
    BYTE state = on ? BYTE(b.state | TBSTATE_ENABLED) : BYTE(b.state & ~TBSTATE_ENABLED);
    if (!on) state &= BYTE(~TBSTATE_PRESSED);  // a disabled button cannot stay pressed
    Store(b.style, state);
  }
  void SetCheck(int check) override {
    CCmdUI::SetCheck(check);
    ToolButton& b = Current();
    BYTE state = BYTE(b.state & ~(TBSTATE_CHECKED | TBSTATE_INDETERMINATE));
    if (check == 1) state |= TBSTATE_CHECKED;
    if (check == 2) state |= TBSTATE_INDETERMINATE;
    // A button an update handler checks becomes a check button, as the class library made it.
    Store(BYTE(b.style | TBSTYLE_CHECK), state);
  }
  void SetRadio(BOOL on) override { SetCheck(on ? 1 : 0); }
  void SetText(const char16_t*) override {}  // tool-bar buttons keep their texts

  bool changed = false;

 private:
  ToolButton& Current() { return m_data.buttons[m_nIndex]; }
  void Store(BYTE style, BYTE state) {
    ToolButton& b = Current();
    if (b.style == style && b.state == state) return;
    b.style = style;
    b.state = state;
    changed = true;
  }
  ToolBarData& m_data;
};

}  // namespace

void RegisterToolBarStrip(const ToolBarStrip& strip) {
  auto& registry = Strips();
  std::lock_guard lock(registry.mutex);
  registry.strips[strip.id] = std::make_unique<ToolBarStrip>(strip);
}

void RegisterToolBarStrips(std::span<const ToolBarStrip> strips) {
  for (const ToolBarStrip& strip : strips) RegisterToolBarStrip(strip);
}

const ToolBarStrip* FindToolBarStrip(UINT id) {
  auto& registry = Strips();
  std::lock_guard lock(registry.mutex);
  auto it = registry.strips.find(id);
  return it == registry.strips.end() ? nullptr : it->second.get();
}

ToolBarData* ToolBarDataOf(HWND hwnd) {
  return IsLiveWindow(hwnd) ? dynamic_cast<ToolBarData*>(hwnd->data.get()) : nullptr;
}

}  // namespace plat

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
  return CreateEx(parent, 0, style, CRect(0, 0, 0, 0), id);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD controlStyle, DWORD style, CRect borders, UINT id) {
  Tools().controlStyle = controlStyle;
  Tools().borders = borders;
  return CreateBar(u"ToolbarWindow32", style, CRect(0, 0, 0, 0), parent, id);
}

std::unique_ptr<plat::BarData> CToolBar::NewBarData() const { return std::make_unique<plat::ToolBarData>(); }

plat::ToolButton* CToolBar::Button(int index) const {
  auto& buttons = Tools().buttons;
  return index >= 0 && std::size_t(index) < buttons.size() ? &buttons[std::size_t(index)] : nullptr;
}

BOOL CToolBar::LoadToolBar(UINT id) {
  const plat::ToolBarStrip* strip = plat::FindToolBarStrip(id);
  if (!strip) return FALSE;
  if (strip->buttonSize.cx > 0 && strip->buttonSize.cy > 0) Tools().buttonSize = strip->buttonSize;
  if (strip->imageSize.cx > 0 && strip->imageSize.cy > 0) Tools().imageSize = strip->imageSize;
  Tools().imageBlobId = strip->imageBlobId ? strip->imageBlobId : id;
  return SetButtons(strip->commands.data(), int(strip->commands.size()));
}

BOOL CToolBar::LoadBitmap(UINT id) {
  if (plat::Resources::Global().FindBlob(plat::kResBitmap, id).empty()) return FALSE;
  Tools().imageBlobId = id;
  BarChanged();
  return TRUE;
}

void CToolBar::SetSizes(SIZE button, SIZE image) {
  Tools().buttonSize = button;
  Tools().imageSize = image;
  BarChanged();
}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
  if (count < 0) return FALSE;
  std::vector<plat::ToolButton> buttons(static_cast<std::size_t>(count));
  int image = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    plat::ToolButton& b = buttons[i];
    if (!ids || ids[i] == ID_SEPARATOR) {
      b.style = TBSTYLE_SEP;
      b.image = 0;
    } else {
      b.id = ids[i];
      b.image = image++;
    }
  }
  Tools().buttons = std::move(buttons);
  BarChanged();
  return TRUE;
}

int CToolBar::GetCount() const { return int(Tools().buttons.size()); }

int CToolBar::CommandToIndex(UINT id) const {
  const auto& buttons = Tools().buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].id == id && !buttons[i].IsSeparator()) return int(i);
  return -1;
}

UINT CToolBar::GetItemID(int index) const {
  const plat::ToolButton* b = Button(index);
  return b && !b->IsSeparator() ? b->id : ID_SEPARATOR;
}

void CToolBar::GetItemRect(int index, LPRECT rect) const {
  if (!rect) return;
  *rect = CRect();
  const plat::ToolBarData& data = Tools();
  if (index < 0 || std::size_t(index) >= data.buttons.size()) return;
  const bool vertical = data.placement.side == plat::DockSide::Left || data.placement.side == plat::DockSide::Right;
  int along = vertical ? data.borders.top : data.borders.left;
  for (std::size_t i = 0;; ++i) {
    const plat::ToolButton& b = data.buttons[i];
    int extent = 0;
    if (!b.IsHidden()) {
      if (b.IsSeparator())
        extent = b.image > 0 ? b.image : plat::kDefaultSeparatorWidth;
      else
        extent = vertical ? data.buttonSize.cy : data.buttonSize.cx;
    }
    if (i == std::size_t(index)) {
      *rect = vertical ? CRect(data.borders.left, along, data.borders.left + data.buttonSize.cx, along + extent)
                       : CRect(along, data.borders.top, along + extent, data.borders.top + data.buttonSize.cy);
      return;
    }
    along += extent;
  }
}

UINT CToolBar::GetButtonStyle(int index) const {
  const plat::ToolButton* b = Button(index);
  return b ? plat::StyleWord(*b) : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
  plat::ToolButton* b = Button(index);
  if (!b) return;
  plat::ToolButton changed = *b;
  plat::ApplyStyleWord(changed, style);
  if (changed == *b) return;
  *b = changed;
  BarChanged();
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
  const plat::ToolButton* b = Button(index);
  id = b ? b->id : 0;
  style = b ? plat::StyleWord(*b) : 0;
  image = b ? b->image : 0;
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
  plat::ToolButton* b = Button(index);
  if (!b) return;
  b->id = id;
  plat::ApplyStyleWord(*b, style);
  b->image = image;
  BarChanged();
}

BOOL CToolBar::SetButtonText(int index, const char16_t* text) {
  plat::ToolButton* b = Button(index);
  if (!b) return FALSE;
  b->text = text;
  BarChanged();
  return TRUE;
}

CString CToolBar::GetButtonText(int index) const {
  const plat::ToolButton* b = Button(index);
  return b ? b->text : CString();
}

void CToolBar::GetButtonText(int index, CString& text) const { text = GetButtonText(index); }

CString CToolBar::GetButtonTip(int index) const {
  const plat::ToolButton* b = Button(index);
  if (!b || b->IsSeparator()) return {};
  const CString full = plat::Resources::Global().LoadString(b->id);
  const int lineFeed = full.Find(u'\n');
  return lineFeed < 0 ? CString() : full.Mid(lineFeed + 1);
}

const plat::ToolButton* CToolBar::GetButton(int index) const { return Button(index); }

BOOL CToolBar::InsertButton(int index, const plat::ToolButton& button) {
  auto& buttons = Tools().buttons;
  if (index < 0 || std::size_t(index) > buttons.size()) return FALSE;
  buttons.insert(buttons.begin() + index, button);
  BarChanged();
  return TRUE;
}

BOOL CToolBar::DeleteButton(int index) {
  auto& buttons = Tools().buttons;
  if (index < 0 || std::size_t(index) >= buttons.size()) return FALSE;
  buttons.erase(buttons.begin() + index);
  BarChanged();
  return TRUE;
}

BOOL CToolBar::MoveButton(int from, int to) {
  auto& buttons = Tools().buttons;
  const int count = int(buttons.size());
  if (from < 0 || from >= count || to < 0 || to >= count) return FALSE;
  if (from == to) return TRUE;
  plat::ToolButton moved = std::move(buttons[std::size_t(from)]);
  buttons.erase(buttons.begin() + from);
  buttons.insert(buttons.begin() + to, std::move(moved));
  BarChanged();
  return TRUE;
}

BOOL CToolBar::HideButton(int index, BOOL hide) {
  plat::ToolButton* b = Button(index);
  if (!b) return FALSE;
  const BYTE state = hide ? BYTE(b->state | TBSTATE_HIDDEN) : BYTE(b->state & ~TBSTATE_HIDDEN);
  if (state != b->state) {
    b->state = state;
    BarChanged();
  }
  return TRUE;
}

std::vector<plat::ToolSlot> CToolBar::GetLayout() const {
  std::vector<plat::ToolSlot> layout;
  for (const plat::ToolButton& b : Tools().buttons) layout.push_back({b.IsSeparator() ? 0u : b.id, b.IsHidden()});
  return layout;
}

void CToolBar::SetLayout(const std::vector<plat::ToolSlot>& layout) {
  auto& buttons = Tools().buttons;
  std::vector<plat::ToolButton> ordered;
  ordered.reserve(std::max(layout.size(), buttons.size()));
  std::vector<bool> used(buttons.size(), false);
  std::unordered_map<UINT, std::size_t> byId;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (!buttons[i].IsSeparator()) byId.emplace(buttons[i].id, i);
  for (const plat::ToolSlot& slot : layout) {
    plat::ToolButton b;
    if (slot.id == ID_SEPARATOR) {
      b.style = TBSTYLE_SEP;
    } else {
      auto it = byId.find(slot.id);
      if (it == byId.end() || used[it->second]) continue;
      used[it->second] = true;
      b = buttons[it->second];
    }
    b.state = slot.hidden ? BYTE(b.state | TBSTATE_HIDDEN) : BYTE(b.state & ~TBSTATE_HIDDEN);
    ordered.push_back(std::move(b));
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (used[i] || buttons[i].IsSeparator()) continue;
    plat::ToolButton b = buttons[i];
    b.state |= TBSTATE_HIDDEN;
    ordered.push_back(std::move(b));
  }
  buttons = std::move(ordered);
  BarChanged();
}

BOOL CToolBar::ClickButton(int index) {
  plat::ToolButton* b = Button(index);
  if (!b || b->IsSeparator() || !b->IsEnabled() || b->IsHidden() || !plat::IsLiveWindow(m_hWnd)) return FALSE;
  const UINT id = b->id;
  if ((b->style & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP) {
    // The group runs over the neighbouring group buttons up to a separator or a button outside it.
    auto& buttons = Tools().buttons;
    auto inGroup = [&](std::size_t i) { return !buttons[i].IsSeparator() && (buttons[i].style & TBSTYLE_GROUP); };
    std::size_t first = std::size_t(index);
    while (first > 0 && inGroup(first - 1)) --first;
    std::size_t last = std::size_t(index);
    while (last + 1 < buttons.size() && inGroup(last + 1)) ++last;
    for (std::size_t i = first; i <= last; ++i) {
      if (i == std::size_t(index))
        buttons[i].state |= TBSTATE_CHECKED;
      else
        buttons[i].state &= BYTE(~TBSTATE_CHECKED);
    }
    BarChanged();
  } else if (b->style & TBSTYLE_CHECK) {
    b->state ^= TBSTATE_CHECKED;
    BarChanged();
  }
  CWnd* owner = GetOwner();
  if (!owner || !plat::IsLiveWindow(owner->m_hWnd)) return FALSE;
  owner->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
  return TRUE;
}

LRESULT CToolBar::ClickDropDown(int index) {
  const plat::ToolButton* b = Button(index);
  CWnd* owner = GetOwner();
  if (!b || b->IsSeparator() || !b->IsEnabled() || !owner || !plat::IsLiveWindow(m_hWnd)) return 0;
  NMTOOLBAR info{};
  info.hdr.hwndFrom = m_hWnd;
  info.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
  info.hdr.code = TBN_DROPDOWN;
  info.iItem = int(b->id);
  GetItemRect(index, &info.rcButton);
  return owner->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler) {
  plat::ToolBarData& data = Tools();
  plat::ToolCmdUI state(data);
  state.m_nIndexMax = UINT(data.buttons.size());
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax && state.m_nIndex < data.buttons.size();
       ++state.m_nIndex) {
    const plat::ToolButton& b = data.buttons[state.m_nIndex];
    if (b.IsSeparator() || b.id == 0) continue;
    state.m_nID = b.id;
    state.m_bContinueRouting = FALSE;
    state.DoUpdate(target, disableIfNoHandler);
  }
  if (state.changed) BarChanged();
  UpdateChildControls(target, disableIfNoHandler);
}
