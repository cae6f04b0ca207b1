#include "content/models/ModelTemplates.h"

namespace content::models {

void RegisterCapModels(engine::Templates&) {}

}  // namespace content::models
