// Tint blinking of the meshes under an object (a character hit or picked).
#include <algorithm>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "game/app/EffectManager.h"
#include "game/app/GameLook.h"

namespace game {
namespace {

struct Blinking {
  engine::Ref<engine::Component> host;
  engine::RoutineHandle routine;
  engine::Ref<engine::Object> obj;
};
// Shared by all hosts. An entry stays after its blinking has run out, until its host stops the
// blinking or a later flashObjct finds the host gone.
std::vector<Blinking> g_blinking;

// The meshes are gathered afresh on each call, so one added or removed between two blinks is
// handled, and no mesh pointer is kept across a wait.
void Tint(const engine::Ref<engine::Object>& obj, const glm::vec4& col) {
  engine::Object* o = obj.TryGet();
  if (!o) return;
  std::vector<engine::MeshRenderer*> meshes;
  o->GetAllInChildren(meshes);
  for (engine::MeshRenderer* m : meshes) m->tint = col;
}

// The parameters are taken by value because the routine outlives the call that started it. Three
// blinks with a margine of 0.1 take 0.6 s, and the loop ends early once the object is gone.
engine::Routine Blink(engine::Ref<engine::Object> obj, int num, float margine, glm::vec4 col) {
  for (int i = 0; i < num && obj; ++i) {
    Tint(obj, col);
    co_await engine::Seconds(margine);
    Tint(obj, glm::vec4(1.0f));
    co_await engine::Seconds(margine);
  }
}

}  // namespace

void EffectManager::flashObjct(engine::Component& host, const engine::Ref<engine::Object>& obj, int num, float margine,
                               std::optional<glm::vec4> col) {
  const glm::vec4 tint = col.value_or(host.GetScene().ServiceOrDefault<GameLook>().flash);
  g_blinking.erase(std::remove_if(g_blinking.begin(), g_blinking.end(), [](const Blinking& b) { return !b.host; }), g_blinking.end());
  g_blinking.push_back({engine::Ref<engine::Component>(host), host.StartRoutine(Blink(obj, num, margine, tint)), obj});
}

void EffectManager::stopFlashObject(engine::Component& host) {
  for (const Blinking& b : g_blinking) {
    if (b.host.TryGet() != &host) continue;
    host.StopRoutine(b.routine);
    // The routine may have been stopped during its coloured half, so white has to be put back by
    // hand.
    Tint(b.obj, glm::vec4(1.0f));
  }
  g_blinking.erase(std::remove_if(g_blinking.begin(), g_blinking.end(), [&](const Blinking& b) { return b.host.TryGet() == &host; }),
                   g_blinking.end());
}

}  // namespace game
