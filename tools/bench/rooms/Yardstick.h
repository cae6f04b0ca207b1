#pragma once
// The yardstick: the same offered load against a plain relay room on a Node room server, its
// packages installed by the benchmark into its own build folder, driven by a Node generator.
#include <optional>
#include <string>

#include "LoadGenerator.h"
#include "RoomsFigures.h"

namespace roomsbench {

// Its figures, or nothing with `whyNot` saying what stood in the way.
std::optional<RunFigures> RunYardstick(const LoadRequest& request, std::string* whyNot);

}  // namespace roomsbench
