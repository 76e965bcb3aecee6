#include "platform/base/object.h"

#include <mutex>
#include <string_view>
#include <unordered_map>

namespace {

// Filled only by explicit RegisterClass calls; lookups happen while archives load, possibly off the UI thread.
struct ClassRegistry {
  std::mutex lock;
  std::unordered_map<std::string_view, CRuntimeClass*> byName;
};

ClassRegistry& Registry() {
  static ClassRegistry registry;
  return registry;
}

}  // namespace

constinit CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), NOT_SERIAL_SCHEMA, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return TRUE;
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(const char* className) {
  if (!className) return nullptr;
  ClassRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  const auto found = registry.byName.find(std::string_view(className));
  return found == registry.byName.end() ? nullptr : found->second;
}

bool plat::RegisterClass(CRuntimeClass* runtimeClass) {
  if (!runtimeClass || !runtimeClass->m_lpszClassName) return false;
  ClassRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  // The key views the class's own name literal, which lives as long as the program.
  const auto [at, inserted] = registry.byName.try_emplace(std::string_view(runtimeClass->m_lpszClassName), runtimeClass);
  return inserted || at->second == runtimeClass;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
  return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }
