/*
 * Turns a scene name into a built scene, and lists the names it accepts. Names come in two kinds:
 * fixed ones, looked up in a table of build functions, and open ones, made of a prefix and a
 * remainder that a dedicated builder interprets. BuildScene tries the open kinds first and the
 * table last. SceneNames takes the table and the effects from their sources but spells out the
 * other variants by hand, so those need updating along with their builders.
 */
#include "content/scenes/SceneCatalog.h"

#include "content/effects/EffectTemplates.h"
#include "content/scenes/AvatarScene.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/DialogScenes.h"
#include "content/scenes/EffectsScene.h"
#include "content/scenes/GalleryScene.h"
#include "content/scenes/KitTheme.h"
#include "content/scenes/LobbyScene.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/MatchScene.h"
#include "content/scenes/PartsScene.h"
#include "content/scenes/PopupScene.h"
#include "content/scenes/StageScene.h"
#include "content/scenes/TitleScenes.h"
#include "content/scenes/WidgetScene.h"

namespace content {
namespace {

// The build function takes nothing but the scene, so each variant of a scene needs a function of
// its own.
struct Entry {
  std::string_view name;
  void (*build)(engine::Scene&);
};

// Matched by the full name, including case. The part after a colon has no meaning of its own here:
// "battle:late" is simply another entry. SceneNames lists entries in this order.
constexpr Entry kScenes[] = {
    {"main", &BuildMainScene},
    {"boot", &BuildBootScene},
    {"main:debug", &BuildMainSceneShowingTools},
    {"main:loading", &BuildMainSceneLoading},
    {"title", &BuildTitleScene},
    {"title:menu", &BuildTitleMenuScene},
    {"title:friends", &BuildTitleFriendsScene},
    {"title:locked", &BuildTitleLockedScene},
    {"settings", &BuildSettingsScene},
    {"name", &BuildNameInputScene},
    {"ranking:screen", &BuildRankingScreenScene},
    {"devtalk", &BuildDeveloperTalkScene},
    {"lobby", &BuildLobbyScene},
    {"match", &BuildMatchScene},
    {"stage", &BuildStageScene},
    {"battle", &BuildBattleScene},
    {"battle:late", &BuildBattleSceneLate},
    {"battle:down", &BuildBattleSceneDown},
    {"battle:end", &BuildBattleSceneEnd},
    {"battle:shield", &BuildBattleSceneShield},
    {"battle:supers", &BuildBattleSceneSupers},
    {"poses", &BuildPoseLineup},
    {"effects", &BuildEffectsScene},
    {"widgets", &BuildWidgetScene},
    {"gallery", &BuildGalleryScene},
    {"popups", &BuildPopupScene},
    {"popups:input", &BuildInputDialogScene},
    {"popups:notes", &BuildNotesScene},
    {"ranking", &BuildRankingScene},
    {"results", &BuildResultsScene},
    {"results:lose", &BuildResultsLoseScene},
    {"results:draw", &BuildResultsDrawScene},
    {"waiting", &BuildWaitingScene},
    {"waiting:2vs2", &BuildWaitingQuestionScene},
    {"waiting:banner", &BuildWaitingBannerScene},
    {"waiting:friend", &BuildWaitingFriendScene},
    {"waiting:rules", &BuildWaitingRulesScene},
};

// One effect alone, large: "effect:fire_exp".
constexpr std::string_view kEffectPrefix = "effect:";

}  // namespace

bool BuildScene(std::string_view name, engine::Scene& scene, const SceneOptions& options) {
  // Set before any builder runs, and therefore set even when the name turns out to be unknown.
  scene.SetService<engine::RenderInk>(&SceneInk());
  // With "effect:fire_exp" the builder gets "fire_exp". Cutting off the prefix is fine at this
  // point because the comparison has shown that the name is at least that long. The builder's
  // answer is final; the table is not tried after a failure.
  if (name.substr(0, kEffectPrefix.size()) == kEffectPrefix) return BuildEffectAlone(scene, name.substr(kEffectPrefix.size()));
  if (name.substr(0, kPartsScenePrefix.size()) == kPartsScenePrefix) return BuildPartsScene(scene, name.substr(kPartsScenePrefix.size()));
  if (name == kAvatarScene) return BuildAvatarScene(scene, "");
  // The colon is part of the comparison, so a longer name that merely begins with the avatar
  // scene's name does not land here.
  if (name.substr(0, kAvatarScene.size() + 1) == std::string(kAvatarScene) + ":")
    return BuildAvatarScene(scene, name.substr(kAvatarScene.size() + 1));
  if (name.substr(0, kMatchScenePrefix.size()) == kMatchScenePrefix)
    return BuildFriendMatchScene(scene, name.substr(kMatchScenePrefix.size()), options.friendRoom);
  // Reached when no prefix matched, so an entry whose name starts with one of those prefixes could
  // never be opened.
  for (const Entry& e : kScenes)
    if (e.name == name) {
      e.build(scene);
      return true;
    }
  return false;
}

std::string SceneNames() {
  std::string names;
  // The separator is left out before the first name alone: "main", then "main, boot". The later
  // additions can start with a comma outright because the table is not empty.
  for (const Entry& e : kScenes) names += (names.empty() ? "" : ", ") + std::string(e.name);
  for (std::string_view effect : fx::EffectNames()) names += ", " + std::string(kEffectPrefix) + std::string(effect);
  // Square brackets mark optional parts for the reader; they are not typed as part of a name.
  names += ", " + std::string(kAvatarScene) + "[:body|:head|:accessory|:cap|:profile[:past]|:shield[:pose]|:pose|:locked|:cheer[:first]]";
  for (std::string_view variant : {"shield", "friend[:PLAYERS][:shield]", "join[:shield]"}) names += ", " + std::string(kMatchScenePrefix) + std::string(variant);
  for (std::string_view kind : {"body", "head", "accessory", "cap", "weapon"}) names += ", " + std::string(kPartsScenePrefix) + std::string(kind) + "[:PAGE]";
  return names;
}

}  // namespace content
