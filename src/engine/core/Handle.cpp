/*
 * Throws the dead-handle error, naming the type as typeid spells it.
 */
#include "engine/core/Handle.h"

#include <string>

namespace engine {

void ThrowDeadHandle(const std::type_info& type) {
  throw DeadHandleError(std::string("use of a dead handle to ") + type.name());
}

}  // namespace engine
