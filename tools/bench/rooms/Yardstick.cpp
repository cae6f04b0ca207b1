#include "Yardstick.h"

namespace roomsbench {

std::optional<RunFigures> RunYardstick(const LoadRequest&, std::string* whyNot) {
  *whyNot = "not built yet";
  return std::nullopt;
}

}  // namespace roomsbench
