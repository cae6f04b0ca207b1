#include "content/models/ModelTemplates.h"

namespace content::models {

void RegisterWeaponModels(engine::Templates&) {}

}  // namespace content::models
