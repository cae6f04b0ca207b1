#include "content/scenes/TitleScreen.h"

#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "engine/render/ui/Image.h"
#include "game/app/CGameManager.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;
using engine::Widget;
using Controller = game::CLayerController;
using Id = Controller::LAYER_ID;

constexpr int kGameNameRow = 117;  // the game's name in the text table
constexpr int kIntoBattle = 1;     // the avatar screen's mode on the way into a battle

constexpr Words kTagline{"弓と盾の10人バトル！", "Ten-player battles with bows and shields!"};
constexpr Words kBattle{"バトル！", "BATTLE"};

struct Way {
  const char* name;
  Words words;
  Id to;
};
// Under the main action, in the blue of the secondary look.
constexpr Way kMainWays[] = {
    {"Avatar", {"アバター", "Avatar"}, Id::AVATAR},
    {"Gacha", {"ガチャ", "Gacha"}, Id::GACHA},
    {"Ranking", {"ランキング", "Ranking"}, Id::RANKING},
};
// Along the top-right corner, plain.
constexpr Way kCornerWays[] = {
    {"Help", {"あそびかた", "How to play"}, Id::TUTORIAL},
    {"Gold", {"ゴールド", "Gold"}, Id::GOLD},
    {"Settings", {"設定", "Settings"}, Id::SETTING},
};

// The left half holds the name, the right half the actions, as on a phone held sideways.
constexpr glm::vec2 kLogoAt{-300.0f, 170.0f};
constexpr glm::vec2 kLogoSize{660.0f, 160.0f};
constexpr float kLogoText = 132.0f;
constexpr float kLogoOutline = 0.1f;  // of the em: the name stands out of the sky
constexpr glm::vec2 kTaglineAt{-300.0f, 70.0f};
constexpr glm::vec2 kTaglineSize{660.0f, 56.0f};
constexpr float kTaglineText = 32.0f;
constexpr glm::vec2 kBattleAt{300.0f, -40.0f};
constexpr glm::vec2 kBattleSize{500.0f, 140.0f};
constexpr float kBattleText = 68.0f;
// Every button is at least 88 units across: 44 CSS pixels on a small phone held sideways.
constexpr float kWayStep = 176.0f;
constexpr glm::vec2 kWaySize{164.0f, 88.0f};
constexpr float kWayText = 30.0f;
constexpr float kWaysDrop = 150.0f;  // below the main action's centre
constexpr glm::vec2 kCornerSize{200.0f, 88.0f};
constexpr glm::vec2 kCornerInset{-24.0f, -24.0f};  // from the top-right corner
constexpr float kCornerStep = 212.0f;
// Two clear patches over the left corners: nothing shows, only a finger that knows finds them.
constexpr glm::vec2 kSecretSize{150.0f, 120.0f};
constexpr glm::vec2 kSecretCorner[] = {{0.0f, 0.0f}, {0.0f, 1.0f}};  // ids 0 and 1

void Logo(Panel title) {
  engine::Label& name = title.Text("Logo", "", {.at = kLogoAt, .size = kLogoSize}).widget;
  engine::TextStyle style = Heading(kLogoText, palette::kGold);
  style.outlineWidth = kLogoText * kLogoOutline;
  name.SetStyle(style);
  SayRow(name, kGameNameRow);
  engine::Label& tagline = title.Text("Tagline", "", {.at = kTaglineAt, .size = kTaglineSize}).widget;
  tagline.SetStyle(Heading(kTaglineText, palette::kParchment));
  Say(tagline, kTagline);
}

void Actions(Panel title, Controller& controller) {
  const engine::Ref<Controller> to(controller);
  auto battle = title.Button("Battle", "", {.at = kBattleAt, .size = kBattleSize, .look = Look::Primary, .textSize = kBattleText});
  Say(battle.widget, kBattle);
  battle.OnClick(to, &Controller::OpenAvatarChangeLayer, kIntoBattle);
  float x = kBattleAt.x - kWayStep;
  for (const Way& way : kMainWays) {
    auto button = title.Button(way.name, "", {.at = {x, kBattleAt.y - kWaysDrop}, .size = kWaySize, .look = Look::Secondary, .textSize = kWayText});
    Say(button.widget, way.words).onClick.Add(to, &Controller::OnClick_Open, static_cast<int>(way.to));
    x += kWayStep;
  }
  float fromRight = 0.0f;
  for (auto it = std::rbegin(kCornerWays); it != std::rend(kCornerWays); ++it, fromRight += kCornerStep) {
    auto button = title.Button(it->name, "", {.size = kCornerSize, .look = Look::Plain, .textSize = kWayText});
    button->GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 1.0f}, kCornerInset - glm::vec2(fromRight, 0.0f), kCornerSize));
    Say(button.widget, it->words).onClick.Add(to, &Controller::OnClick_Open, static_cast<int>(it->to));
  }
}

void SecretButtons(Panel title) {
  for (int id = 0; id < 2; ++id) {
    auto patch = title.Blocker("SecretButton" + std::to_string(id));
    patch->GetObject().Get<Widget>()->SetPlace(Pinned(kSecretCorner[id], {0, 0}, kSecretSize));
    // The root is made after the screens, so it is looked up when the patch is tapped.
    patch->onTap.Add([id] {
      if (game::CGameManager* root = game::CGameManager::instance) root->OnClick_secretBtn(id);
    });
  }
}

}  // namespace

void BuildTitle(engine::Object& canvas, Controller& controller) {
  engine::Object& layer = canvas.CreateChild(std::string(Controller::LayerName(Id::OPENING)));
  layer.Add<Widget>(Widget::Fill());
  layer.Add<engine::AlphaGroup>();  // the controller fades the title in as it opens
  layer.SetActive(false);  // closed before its texts exist, so they fill in when it first opens
  Panel title(layer);
  Logo(title);
  Actions(title, controller);
  SecretButtons(title);
  controller.m_layers[static_cast<size_t>(Id::OPENING)] = &layer.Add<game::CLayerBase>();
}

}  // namespace content
