#include "kuv/model/ui_hooks.h"

#include <atomic>

namespace kuv {

namespace {

std::atomic<IViewNotify*> g_viewNotifySink{nullptr};

}  // namespace

void InstallViewNotifySink(IViewNotify* sink) { g_viewNotifySink.store(sink); }

LRESULT NotifyView(CWnd& view, UINT message, WPARAM wParam, LPARAM lParam) {
  IViewNotify* sink = g_viewNotifySink.load();
  return sink != nullptr ? sink->SendToView(view, message, wParam, lParam) : 0;
}

}  // namespace kuv
