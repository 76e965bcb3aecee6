// Object-kind codes: the code each drawing object keeps in the kind field of its head.
#pragma once

class CObject;

namespace plintor {

using OBJECT_KIND = int;

constexpr OBJECT_KIND OBJKIND_NONE = -1;
constexpr OBJECT_KIND OBJKIND_ALTER_CURVE = 19;

// The object's kind code; -1 for no object or a class that is not listed.
OBJECT_KIND GetObjectKind(const CObject* object);

}  // namespace plintor
