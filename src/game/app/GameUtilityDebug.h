#pragma once
// Checks for scene wiring: a missing reference is logged with its type's name.
#include <string>
#include <typeinfo>

#include "engine/core/Handle.h"

namespace game::GameUtility {

// The type's name as written in the code ("game::CStar").
std::string ReadableTypeName(const std::type_info& type);
void LogMissing(const std::type_info& type);

// True, and a log line, when the value is missing.
template <class T>
bool NullCheck(const engine::Ref<T>& value) {
  if (value) return false;
  LogMissing(typeid(T));
  return true;
}
template <class T>
bool NullCheck(const T* value) {
  if (value) return false;
  LogMissing(typeid(T));
  return true;
}

}  // namespace game::GameUtility
