/*
 * Loads the text service and joins whatever problems the loading reported into one warning, then
 * hands the service over to the caller.
 */
#include "host/common/Fonts.h"

#include <string>

#include "engine/core/Log.h"

namespace host {

std::unique_ptr<engine::TextService> LoadFonts(engine::FileSystem& files) {
  std::string problems;
  std::unique_ptr<engine::TextService> text = engine::TextService::Load(files, &problems);
  if (!problems.empty()) engine::log::Warning("text will be blank where these fonts were needed: " + problems);
  return text;
}

}  // namespace host
