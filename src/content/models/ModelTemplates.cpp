/*
 * Passes one template registry to each kind's registration in turn, from bodies to weapons.
 */
#include "content/models/ModelTemplates.h"

namespace content::models {

void RegisterModelTemplates(engine::Templates& templates) {
  RegisterBodyModels(templates);
  RegisterHeadModels(templates);
  RegisterAccessoryModels(templates);
  RegisterCapModels(templates);
  RegisterWeaponModels(templates);
}

}  // namespace content::models
