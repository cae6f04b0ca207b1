/*
 * Picks the stage's words by device language: English has its own set and any other language gets
 * the Japanese one. Both sets are constants, so the returned reference stays valid.
 */
#include "content/scenes/StageWords.h"

#include "engine/text/TextService.h"

namespace content {
namespace {

constexpr StageWords kJapanese{"スピード×2", "ひっさつ", "ミント", "あおい", "レン", engine::kDefaultFont};
constexpr StageWords kEnglish{"SPEED ×2", "SUPER", "Mint", "Aoi", "Ren", engine::kLatinFont};

}  // namespace

engine::Language SceneLanguage(const engine::Scene& scene) {
  engine::Device* device = scene.GetService<engine::Device>();
  return device ? device->SystemLanguage() : engine::Language::Japanese;
}

const StageWords& WordsFor(engine::Language language) {
  return language == engine::Language::English ? kEnglish : kJapanese;
}

}  // namespace content
