/*
 * Turns a type's mangled name into a readable one and logs it for NullCheck.
 */
#include "game/app/GameUtilityDebug.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace game::GameUtility {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so std::free must release it; on failure the
  // raw name is used.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void LogMissing(const std::type_info& type) { engine::log::Warning(ReadableTypeName(type) + " がセットされていません"); }

}  // namespace game::GameUtility
