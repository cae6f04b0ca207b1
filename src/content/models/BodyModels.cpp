#include "content/models/ModelTemplates.h"

namespace content::models {

void RegisterBodyModels(engine::Templates&) {}

}  // namespace content::models
