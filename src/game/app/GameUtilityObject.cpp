/*
 * Makes objects from the root scene's templates, places them in the world or on the main canvas,
 * and counts the requests for the loading mark. The creating functions go through one copy step
 * that logs a missing template and returns null, so callers must test the result. Widgets need
 * their layout offset moved along with their local position, which is why canvas code sets and
 * reads places through the helpers here.
 */
#include "game/app/GameUtilityObject.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Widget.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/decor/CLoadingMark.h"

namespace game::GameUtility {
namespace {

constexpr float kUiBounceTime = 0.3f, kUiBounceRate = 1.1f;

engine::Templates* TemplatesOfRoot() {
  engine::Scene* scene = CGameManager::RootScene();
  return scene ? scene->GetService<engine::Templates>() : nullptr;
}


// A copy of the template with the pose its builder gave it; none (logged) without one.
engine::Object* Copy(std::string_view resName) {
  engine::Templates* templates = TemplatesOfRoot();
  if (!templates || !templates->Has(resName)) {
    engine::log::Error("リソース" + std::string(resName) + " がありませんでした");
    return nullptr;
  }
  return templates->Instantiate(resName, nullptr);
}

// An absent position or scale leaves the template's own. An angle above 0 replaces the whole
// rotation, so any tilt about x or z is lost.
void Place(engine::Object& o, std::optional<glm::vec3> pos, std::optional<glm::vec3> scale, float angle) {
  if (scale) o.SetLocalScale(*scale);
  if (angle > 0.0f) o.SetLocalEuler({0.0f, angle, 0.0f});
  if (pos) o.SetLocalPosition(*pos);
}

}  // namespace

engine::Object* CreateObject(std::string_view resName, std::optional<glm::vec3> pos, std::optional<glm::vec3> scale, float angle) {
  engine::Object* o = Copy(resName);
  if (o) Place(*o, pos, scale, angle);
  return o;
}

engine::Object* CreateObject(glm::vec3& originalLocalPos, glm::vec3& originalLocalScale, glm::vec3& originalLocalRot,
                             std::string_view resName, const glm::vec3& pos, std::optional<glm::vec3> scale, float angle) {
  engine::Object* o = Copy(resName);
  // The three handed-back values stay untouched in this case.
  if (!o) return nullptr;
  // Read before Place, which overwrites the scale and perhaps the rotation.
  originalLocalPos = o->LocalPosition();
  originalLocalScale = o->LocalScale();
  originalLocalRot = o->LocalEuler();
  Place(*o, pos, scale, angle);
  // The caller re-parents the copy and restores the rest of the handed-back pose.
  o->SetLocalPosition(originalLocalPos);
  return o;
}

engine::Object* CreateUIObj(std::string_view resName, const glm::vec3& localPos, std::optional<glm::vec3> localScale) {
  engine::Object* o = CreateObject(resName);
  CGameManager* root = CGameManager::instance;
  if (o && (!root || !root->m_mainCanvas)) {
    // Without a canvas to hold it the copy would linger at the top of the scene.
    o->GetScene()->Destroy(*o);
    o = nullptr;
  }
  if (!o) {
    engine::log::Error(std::string(resName) + "のオブジェクト作成失敗");
    return nullptr;
  }
  o->SetParent(&root->m_mainCanvas->GetObject(), false);
  SetLocalPos(*o, localPos);
  // Must come before the bounce, which is given a default scale of 0 and so takes its resting size
  // from the object's x scale now. A scale of 2 swells to 2.2 and settles at 2.
  o->SetLocalScale(localScale.value_or(glm::vec3(1.0f)));
  o->SetLocalEuler(glm::vec3(0.0f));
  Boyon(engine::Ref<engine::Object>(*o), kUiBounceTime, kUiBounceRate, 0.0f, 0.0f, 0.0f);
  return o;
}

void SetLocalPos(engine::Object& o, const glm::vec3& localPos) {
  // Without the new offset the next layout would put the widget back at its old x and y. The
  // offset is flat, so the depth comes only from the local position set below.
  if (auto* widget = o.Get<engine::Widget>()) widget->SetOffset(glm::vec2(localPos));
  o.SetLocalPosition(localPos);
}

glm::vec3 GetLocalPos(const engine::Object& o) {
  const auto* widget = o.Get<engine::Widget>();
  return widget ? glm::vec3(widget->GetPlace().offset, o.LocalPosition().z) : o.LocalPosition();
}

glm::vec2 GetScreenPos(const glm::vec3& position, const engine::Canvas& canvas, const glm::vec3& offset) {
  return canvas.WorldToCanvas(position + offset);
}

// The count rises only when there is a layer to show, and HideLoadingMark has the same test, so
// calls made without a layer leave the count alone.
void ShowLoadingMark() {
  CGameManager* root = CGameManager::instance;
  if (!root || !root->m_loadingMarkLayer) return;
  root->m_loadingMarkLayer->GetObject().SetActive(true);
  ++s_loadingViewNum;
}

void HideLoadingMark(bool force) {
  CGameManager* root = CGameManager::instance;
  if (!root || !root->m_loadingMarkLayer) return;
  // Held at 0 so that a surplus hide cannot cancel a later show. After two shows the first hide
  // leaves 1 and the mark stays; the second reaches 0 and hides it. A forced hide also takes off
  // just one, so the other callers' hides still count down correctly.
  s_loadingViewNum = std::max(0, s_loadingViewNum - 1);
  if (s_loadingViewNum == 0 || force) root->m_loadingMarkLayer->GetObject().SetActive(false);
}

}  // namespace game::GameUtility
