// CObject and run-time classes: class identity, kind tests, creation by stored class name.
// Class names registered here are file data (archives store them), so they are given explicitly for serial classes
// and never derived from C++ names behind the developer's back.
#pragma once

#include "platform/base/types.h"

class CArchive;
class CObject;

// Schema flag of classes whose objects read several stored schemas (the archive writes the low word, 0).
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;
// Schema of classes that are not serializable.
constexpr UINT NOT_SERIAL_SCHEMA = 0xFFFFu;

// One per class; defined with constant initialisation, so it exists before any static constructor runs.
struct CRuntimeClass {
  const char* m_lpszClassName;  // ASCII
  int m_nObjectSize;
  UINT m_wSchema;                    // NOT_SERIAL_SCHEMA, a fixed number, or VERSIONABLE_SCHEMA | number
  CObject* (*m_pfnCreateObject)();  // null when the class is not creatable
  CRuntimeClass* m_pBaseClass;       // null for CObject

  // A new default-constructed object, or null when the class is not creatable.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
  bool IsSerializable() const { return m_wSchema != NOT_SERIAL_SCHEMA; }
  bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

  // The registered class of that name (exact, case-sensitive), or null.
  static CRuntimeClass* FromName(const char* className);
};

namespace plat {

// Adds a class to the registry that FromName and archive loading consult. Registering the same class again is
// harmless (true); a different class under a name already taken is refused (false) and the first one stays.
bool RegisterClass(CRuntimeClass* runtimeClass);

}  // namespace plat

class CObject {
 public:
  virtual ~CObject() = default;

  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
  // Stores or loads the object's own data; the default has none.
  virtual void Serialize(CArchive& ar);
  virtual bool IsSerializable() const;

  static CRuntimeClass classCObject;

 protected:
  CObject() = default;
  // Copying is for derived value types; protected so a bare CObject is never sliced out of one.
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

namespace plat {

// Reads an object expected to be of `expected` (defined with the archive; used by the serial macros).
CObject* ReadObjectOfClass(CArchive& ar, const CRuntimeClass* expected);

// The object as T when it is of T's class or derived from it; null otherwise (DYNAMIC_DOWNCAST).
template <class T>
T* KindCast(const CRuntimeClass* runtimeClass, CObject* object) {
  return object && object->IsKindOf(runtimeClass) ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* KindCast(const CRuntimeClass* runtimeClass, const CObject* object) {
  return object && object->IsKindOf(runtimeClass) ? static_cast<const T*>(object) : nullptr;
}

}  // namespace plat

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DYNAMIC_DOWNCAST(cls, ptr) plat::KindCast<cls>(RUNTIME_CLASS(cls), ptr)

#define PLAT_DECLARE_DYNAMIC(cls)              \
 public:                                       \
  static CRuntimeClass class##cls;             \
  CRuntimeClass* GetRuntimeClass() const override;

#define PLAT_DECLARE_DYNCREATE(cls) \
  PLAT_DECLARE_DYNAMIC(cls)         \
  static CObject* CreateObject();

#define PLAT_DECLARE_SERIAL(cls) \
  PLAT_DECLARE_DYNCREATE(cls)    \
  friend CArchive& operator>>(CArchive& ar, cls*& object);

#define PLAT_IMPLEMENT_RUNTIMECLASS_(cls, name, base, schema, factory)                                  \
  constinit CRuntimeClass cls::class##cls = {name, int(sizeof(cls)), schema, factory, RUNTIME_CLASS(base)}; \
  CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }

#define PLAT_IMPLEMENT_DYNAMIC(cls, base) PLAT_IMPLEMENT_RUNTIMECLASS_(cls, #cls, base, NOT_SERIAL_SCHEMA, nullptr)

#define PLAT_IMPLEMENT_DYNCREATE(cls, base)                                                  \
  CObject* cls::CreateObject() { return new cls; }                                           \
  PLAT_IMPLEMENT_RUNTIMECLASS_(cls, #cls, base, NOT_SERIAL_SCHEMA, &cls::CreateObject)

// `name` is the class name stored in archives; `schema` a number or VERSIONABLE_SCHEMA (| number).
#define PLAT_IMPLEMENT_SERIAL(cls, name, base, schema)                                        \
  CObject* cls::CreateObject() { return new cls; }                                           \
  PLAT_IMPLEMENT_RUNTIMECLASS_(cls, name, base, schema, &cls::CreateObject)                   \
  [[maybe_unused]] CArchive& operator>>(CArchive& ar, cls*& object) {                        \
    object = static_cast<cls*>(plat::ReadObjectOfClass(ar, RUNTIME_CLASS(cls)));            \
    return ar;                                                                               \
  }
