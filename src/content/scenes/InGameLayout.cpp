#include "content/scenes/InGameLayout.h"

#include <string>

#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/scenes/StageArt.h"
#include "content/scenes/StageScenery.h"
#include "engine/render/MeshRenderer.h"
#include "game/app/CGameManager.h"
#include "game/app/layers/CLayerController.h"

namespace content {
namespace {

using engine::Look;
using engine::Object;
using engine::Panel;
using game::ViewInGameUILayer;
using glm::vec2;
using palette::Hex;

// ---- words the layout shows
constexpr Words kSpeedWord{"スピード", "SPEED"};
constexpr Words kSuperWord{"ひっさつ", "SUPER"};
constexpr Words kCheerWord{"おうえん", "CHEER"};
constexpr Words kCheerArrived{"応援がとどいた！ひっさつアップ", "Cheers! Super power up"};
constexpr Words kGhostExplained{"ゴーストになって仲間を助けよう", "As a ghost you can still help"};
constexpr Words kBanners[] = {{"よーい…", "Ready…"}, {"スタート！", "GO!"}};
constexpr Words kClassicRule{"クラシックルール", "Classic rules"};
constexpr Words kNoHelmetRule{"かぶりものなし", "No helmets"};

// ---- top left: the heart, the stamina and super gauges, the shield icons under them
constexpr vec2 kGaugesCorner{24.0f, -18.0f};
constexpr vec2 kGaugesSize{308.0f, 104.0f};
constexpr vec2 kHeartAt{0.0f, 18.0f};  // left edges from the corner's left, centres from its middle
constexpr float kHeartSize = 64.0f;
constexpr vec2 kStaminaAt{76.0f, 34.0f}, kStaminaSize{224.0f, 28.0f};
constexpr vec2 kSuperGaugeAt{76.0f, 4.0f}, kSuperGaugeSize{224.0f, 20.0f};
constexpr vec2 kMarkPad{14.0f, 12.0f};  // the yellow glow round the stamina gauge
constexpr int kShieldIcons = 3;
constexpr float kShieldIconSize = 34.0f, kShieldStep = 40.0f;
constexpr vec2 kShieldFirst{76.0f, -30.0f};

// ---- top centre: clock, level badge, team counts, rule labels
constexpr vec2 kClockAt{0.0f, -12.0f};
constexpr vec2 kClockSize{150.0f, 78.0f};
constexpr float kClockText = 48.0f;
constexpr vec2 kBadgeAt{0.0f, -6.0f}, kBadgeSize{150.0f, 32.0f};
constexpr float kBadgeText = 20.0f;
// Close to the clock, so that a 4:3 screen keeps a clear gap to the gauges.
constexpr float kCountFromClock = 44.0f, kCountText = 50.0f;
constexpr vec2 kCountSize{80.0f, 64.0f};
constexpr vec2 kRuleSize{220.0f, 36.0f};
constexpr float kRuleText = 22.0f, kRuleDrop = -172.0f, kRuleStep = 42.0f;  // under the ghost caption

// ---- top right: home
constexpr vec2 kHomeCorner{-22.0f, -18.0f};
constexpr vec2 kHomeSize{84.0f, 84.0f};
constexpr float kHomeIcon = 54.0f;

// ---- the super button, one per saved position: left of the screen, right of it
constexpr vec2 kSuperAt[] = {{150.0f, 40.0f}, {-150.0f, 40.0f}};
constexpr vec2 kSuperAnchor[] = {{0.0f, 0.5f}, {1.0f, 0.5f}};
constexpr vec2 kSuperSize{160.0f, 160.0f};
constexpr float kSuperGlow = 210.0f, kSuperText = 30.0f;

// ---- the cheer button while down, over the lower middle
constexpr vec2 kCheerAt{0.0f, -130.0f};
constexpr vec2 kCheerSize{240.0f, 110.0f};
constexpr float kCheerText = 40.0f, kCheerCircle = 220.0f;
constexpr vec2 kPromptAt{0.0f, -40.0f}, kPromptSize{560.0f, 50.0f};
constexpr float kPromptText = 30.0f;
// The ghosts' caption stands under the clock, clear of the fighters it would cover lower down.
constexpr vec2 kGhostTextAt{0.0f, -118.0f}, kGhostTextSize{560.0f, 40.0f};
constexpr float kGhostText = 28.0f;
constexpr vec2 kArrivedAt{0.0f, 150.0f}, kArrivedSize{640.0f, 60.0f};
constexpr float kArrivedText = 38.0f;

// ---- banners, the pointer at the start
constexpr vec2 kBannerSize{620.0f, 150.0f};
constexpr float kBannerText = 96.0f;
constexpr float kPointerSize = 520.0f;  // shrinks to a fifth round the character

// ---- in the arena
constexpr float kDangerHeight = 2.4f;   // over the walkway, arena units
constexpr float kDangerDepth = 1.05f;   // in front of the stream, behind the characters
constexpr float kVeilDepth = 1.15f;     // behind the stream
constexpr float kVeilHeight = 2.0f;
constexpr float kPillarBeside = 0.75f;  // a pillar's half width and a fighter's
constexpr glm::vec4 kDangerColour = Hex(0xff5a52, 0.8f);  // at its foot; it fades out upward

Panel PinnedGroup(Panel parent, const char* name, vec2 anchor, vec2 offset, vec2 size) {
  Panel group = parent.Group(name, {.size = size});
  group.GetObject().Get<engine::Widget>()->SetPlace(Pinned(anchor, offset, size));
  return group;
}

engine::Label& Words_(Panel parent, const char* name, const Words& words, vec2 at, vec2 size, float text, glm::vec4 colour,
                      vec2 anchor = {0.5f, 0.5f}) {
  engine::Label& label = parent.Text(name, "", {.at = at, .size = size, .anchor = anchor}).widget;
  label.SetStyle(Heading(text, colour));
  return Say(label, words);
}

engine::AlphaGroup& Fading(Object& o) { return o.Add<engine::AlphaGroup>(); }

void OwnGauges(Panel layer, ViewInGameUILayer& view) {
  Panel corner = PinnedGroup(layer, "OwnGauges", {0, 1}, kGaugesCorner, kGaugesSize);
  view.m_hartIcon.push_back(&corner.Picture("Heart", art::Heart(), palette::kRed,
                                            {.at = kHeartAt, .size = vec2(kHeartSize), .anchor = {0, 0.5f}})
                                 .widget.GetObject());
  Panel mark = corner.Group("StaminaMark", {.at = kStaminaAt - kMarkPad * glm::vec2(0.5f, 0.0f), .size = kStaminaSize + kMarkPad, .anchor = {0, 0.5f}});
  mark.Picture("Glow", art::Card(), palette::kGold, {.size = kStaminaSize + kMarkPad});
  view.m_staminaOutYellowMark = &Fading(mark.GetObject());
  mark.GetObject().SetActive(false);
  view.m_slider_stamina = corner.Gauge("Stamina", {.at = kStaminaAt, .size = kStaminaSize, .anchor = {0, 0.5f}, .look = Look::Secondary});
  view.m_slider_super = corner.Gauge("Super", {.at = kSuperGaugeAt, .size = kSuperGaugeSize, .anchor = {0, 0.5f}, .look = Look::Primary});
  for (int i = 0; i < kShieldIcons; ++i)
    view.m_shieldIcon.push_back(&corner.Picture("Shield" + std::to_string(i), art::Shield(), palette::kBlue,
                                                {.at = kShieldFirst + vec2(kShieldStep * static_cast<float>(i), 0),
                                                 .size = vec2(kShieldIconSize), .anchor = {0, 0.5f}})
                                     .widget.GetObject());
}

void Clock(Panel layer, ViewInGameUILayer& view) {
  Panel clock = layer.Card("Clock", {.size = kClockSize});
  clock.GetObject().Get<engine::Widget>()->SetPlace(Pinned({0.5f, 1}, kClockAt, kClockSize));
  engine::TextStyle time = Heading(kClockText, palette::kInk);
  time.outlineWidth = 0;
  view.m_remainTimeText = &clock.Text("Time", "", {.at = {0, 6}, .size = kClockSize}).widget;
  view.m_remainTimeText->SetStyle(time);
  Panel badge = clock.Card("Speed", {.at = kBadgeAt, .size = kBadgeSize, .anchor = {0.5f, 0}});
  badge.GetObject().Get<engine::Image>()->color = palette::kGold;
  engine::Label& word = Words_(badge, "Word", kSpeedWord, {-18, 0}, {100, kBadgeSize.y}, kBadgeText, glm::vec4(1));
  (void)word;
  view.m_speedText = &badge.Text("Level", "1", {.at = {48, 0}, .size = {30, kBadgeSize.y}}).widget;
  view.m_speedText->SetStyle(Heading(kBadgeText, glm::vec4(1)));
  // Living members beside the clock: the blue left half is team 1, the red right half team 0.
  const std::pair<int, float> sides[] = {{1, -1.0f}, {0, 1.0f}};
  for (auto [team, dir] : sides) {
    engine::Label& count = clock.Text(team == 1 ? "BlueCount" : "RedCount", "0",
                                      {.at = {dir * (kClockSize.x * 0.5f + kCountFromClock), 4}, .size = kCountSize}).widget;
    count.SetStyle(Heading(kCountText, team == 1 ? palette::kBlue : palette::kRed));
    view.m_teamCountText[static_cast<size_t>(team)] = &count;
  }
  const std::pair<const Words*, engine::Ref<Object>*> rules[] = {{&kClassicRule, &view.m_classicBtlText},
                                                                  {&kNoHelmetRule, &view.m_noHelmetBtlText}};
  float y = kRuleDrop;
  for (auto [words, ref] : rules) {
    Panel rule = layer.Card(words == &kClassicRule ? "ClassicRule" : "NoHelmetRule", {.size = kRuleSize});
    rule.GetObject().Get<engine::Widget>()->SetPlace(Pinned({0.5f, 1}, {0, y}, kRuleSize));
    Words_(rule, "Words", *words, {0, 0}, kRuleSize, kRuleText, palette::kParchment);
    rule.GetObject().Get<engine::Image>()->color = palette::kInk;
    *ref = &rule.GetObject();
    y -= kRuleStep;
  }
}

void HomeButton(Panel layer, ViewInGameUILayer& view) {
  auto home = layer.Button("Home", "", {.size = kHomeSize, .look = Look::Plain});
  home->GetObject().Get<engine::Widget>()->SetPlace(Pinned({1, 1}, kHomeCorner, kHomeSize));
  Panel(home->GetObject()).Picture("Icon", art::House(), palette::kInk, {.size = vec2(kHomeIcon)});
  // The root is made after the display, so it is looked up when the button is pressed.
  home.OnClick([] {
    if (game::CGameManager* root = game::CGameManager::instance) root->OnClickHomeBtn();
  });
  view.m_topHomeBtn = &home->GetObject();
}

void SuperButtons(Panel layer, ViewInGameUILayer& view, game::CInGameUILayer& display) {
  for (size_t i = 0; i < std::size(kSuperAt); ++i) {
    Panel spot = layer.Group("Super" + std::to_string(i), {.at = kSuperAt[i], .size = vec2(kSuperGlow), .anchor = kSuperAnchor[i]});
    spot.Picture("Glow", art::Ring(), Hex(0xffe9a0, 0.85f), {.size = vec2(kSuperGlow)});
    auto button = spot.Button("Button", "", {.size = kSuperSize, .look = Look::Primary, .textSize = kSuperText});
    Say(button.widget, kSuperWord);
    button.OnClick(engine::Ref<game::CInGameUILayer>(display), &game::CInGameUILayer::OnClick_superBtn);
    view.m_superBtnArr.push_back(&spot.GetObject());
  }
}

void CheerButton(Panel layer, ViewInGameUILayer& view, game::CInGameUILayer& display) {
  Panel cheer = layer.Group("Cheer", {.at = kCheerAt, .size = kCheerSize});
  Panel circle = cheer.Group("Circle", {.size = vec2(kCheerCircle)});
  circle.Picture("Ring", art::Ring(), palette::kGold, {.size = vec2(kCheerCircle)});
  view.m_ouenCircle = &Fading(circle.GetObject());
  auto button = cheer.Button("Button", "", {.size = kCheerSize, .look = Look::Primary, .textSize = kCheerText});
  Say(button.widget, kCheerWord);
  button.OnClick(engine::Ref<game::CInGameUILayer>(display), &game::CInGameUILayer::OnClickOuenBtn);
  engine::Label& prompt = cheer.Text("Prompt", "", {.at = {0, kCheerSize.y * 0.5f - kPromptAt.y}, .size = kPromptSize}).widget;
  prompt.SetStyle(Heading(kPromptText, palette::kParchment));
  auto& words = prompt.GetObject().Add<game::CLocalization>();
  words.m_text = &prompt;
  view.m_ouenPromptText = &words;
  view.m_ouenFuwashun = &prompt.GetObject().Add<game::FuwaFuwaShun>();
  view.m_ouenFuwashun->time_view = 4.0f;
  view.m_ouenBtn = &cheer.GetObject();
  Panel caption = PinnedGroup(layer, "GhostCaption", {0.5f, 1}, kGhostTextAt, kGhostTextSize);
  view.m_yureiExpText = &Words_(caption, "GhostExplained", kGhostExplained, {0, 0}, kGhostTextSize, kGhostText,
                                palette::kParchment).GetObject();
  engine::Label& arrived = Words_(layer, "CheerArrived", kCheerArrived, kArrivedAt, kArrivedSize, kArrivedText, palette::kGold);
  view.m_receiveOuenText = &Fading(arrived.GetObject());
  arrived.GetObject().SetActive(false);
}

void Banners(Panel layer, ViewInGameUILayer& view) {
  for (size_t i = 0; i < std::size(kBanners); ++i) {
    Panel banner = layer.Card(i == 0 ? "ReadyBanner" : "StartBanner", {.size = kBannerSize});
    banner.GetObject().Get<engine::Image>()->color = i == 0 ? palette::kBlue : palette::kOrange;
    Words_(banner, "Words", kBanners[i], {0, 0}, kBannerSize, kBannerText, glm::vec4(1));
    banner.GetObject().SetActive(false);
    view.m_centerTextImg.push_back(&banner.GetObject());
  }
  Panel pointer = layer.Group("PositionEffect", {.size = vec2(kPointerSize)});
  pointer.Picture("Ring", art::Hoop(), palette::kGold, {.size = vec2(kPointerSize)});
  view.m_positionEffect = &Fading(pointer.GetObject());
  pointer.GetObject().SetActive(false);
  Panel ghostMark = layer.Group("GhostMark", {.size = vec2(kPointerSize * 0.5f)});
  ghostMark.Picture("Ring", art::Ring(), palette::kParchment, {.size = vec2(kPointerSize * 0.5f)});
  view.m_yureiPositionMark = &ghostMark.GetObject();
}

// A glow rising from the ground: the danger zone's and the veils' look.
engine::SpriteRenderer& Glow(Object& parent, const char* name, glm::vec3 at, vec2 size, glm::vec4 colour) {
  Object& o = parent.CreateChild(name);
  o.SetLocalPosition(at);
  auto& sprite = o.Add<engine::SpriteRenderer>();
  sprite.sprite = art::RisingGlow();
  sprite.size = size;
  sprite.color = colour;
  return sprite;
}

// The centre pillars, the danger zone and the veils of the two halves.
void ArenaPieces(Object& arena, ViewInGameUILayer& view) {
  for (int i = 0; i < 2; ++i) {
    Object& pillar = arena.CreateChild(i == 0 ? "CentrePillarLeft" : "CentrePillarRight");
    // The pillar marks the new limit of its half; its stone stands on the stream's side of it, so
    // that a fighter held at the limit stands beside it, not inside it.
    Object& stone = pillar.CreateChild("Stone");
    stone.SetLocalPosition({i == 0 ? kPillarBeside : -kPillarBeside, 0, 0});
    stone.Add<engine::MeshRenderer>(PillarMesh(i == 0 ? palette::kBlue : palette::kRed));
    view.m_fallPillerArr[static_cast<size_t>(i)] = &pillar;
  }
  // The zone grows from the centre line: its quad lies left of its origin, and a negative scale
  // turns it to the right. A scale of 1 covers 1 / share of the arena's units.
  const float unit = 1.0f / game::CInGameUILayer::kDangerZoneShare;
  Object& zone = arena.GetScene()->CreateObject("DangerZone");
  zone.SetPosition(arena.Position() + arena.LocalScale().y * glm::vec3(0, kGroundHeight + kDangerHeight * 0.5f, kDangerDepth));
  Glow(zone, "Strip", {-unit * 0.5f, 0, 0}, {unit, kDangerHeight * arena.LocalScale().y}, kDangerColour);
  zone.SetActive(false);
  view.m_dangerZoneObj = &zone;
  const float halfWidth = kArenaEnd - kStreamHalfWidth, halfAt = (kArenaEnd + kStreamHalfWidth) * 0.5f;
  const glm::vec4 clear(1, 1, 1, 0);
  view.m_jinRenderL = &Glow(arena, "VeilLeft", {-halfAt, kGroundHeight + kVeilHeight * 0.5f, kVeilDepth}, {halfWidth, kVeilHeight}, clear);
  view.m_jinRenderR = &Glow(arena, "VeilRight", {halfAt, kGroundHeight + kVeilHeight * 0.5f, kVeilDepth}, {halfWidth, kVeilHeight}, clear);
}

}  // namespace

game::CInGameUILayer& BuildInGameLayer(Panel screen, Object& arena) {
  using Id = game::CLayerController::LAYER_ID;
  Object& layerObject = screen.GetObject().CreateChild(std::string(game::CLayerController::LayerName(Id::INGAME)));
  engine::Widget::Place fill = engine::Widget::Fill();
  fill.safeArea = true;  // every corner widget stays clear of a notch
  layerObject.Add<engine::Widget>(fill);
  layerObject.SetActive(false);
  Panel layer(layerObject);
  auto& view = layerObject.Add<ViewInGameUILayer>();
  auto& display = layerObject.Add<game::CInGameUILayer>();
  OwnGauges(layer, view);
  Clock(layer, view);
  HomeButton(layer, view);
  SuperButtons(layer, view, display);
  CheerButton(layer, view, display);
  Banners(layer, view);
  ArenaPieces(arena, view);
  return display;
}

}  // namespace content
