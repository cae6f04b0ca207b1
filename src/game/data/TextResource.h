#pragma once
// Reading a text resource by its path ("table/story_table"), through the engine's resources.
#include <optional>
#include <string>

namespace engine {
class FileSystem;
}

namespace game {

// Where text resources come from; the app binds the host's files at start.
void BindTextResources(engine::FileSystem* files);
// The resource's text, or none (logged) when no file of a text kind is there.
std::optional<std::string> ReadTextResource(const std::string& path);

}  // namespace game
