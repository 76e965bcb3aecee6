#include "plintor/base/key_state.h"

namespace plintor {

namespace {

CKeyStateSource* g_keyStateSource = nullptr;

}  // namespace

void InstallKeyStateSource(CKeyStateSource* source) { g_keyStateSource = source; }

bool IsKeyHeld(int vk) { return g_keyStateSource != nullptr && g_keyStateSource->GetKeyState(vk) < 0; }

}  // namespace plintor
