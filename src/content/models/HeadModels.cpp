#include "content/models/ModelTemplates.h"

namespace content::models {

void RegisterHeadModels(engine::Templates&) {}

}  // namespace content::models
