#include "content/models/ModelTemplates.h"

namespace content::models {

void RegisterAccessoryModels(engine::Templates&) {}

}  // namespace content::models
