/*
 * Builds the quick-message layer: an open button in the bottom right corner and three groups of
 * four message buttons above it. The groups lie over one another in the same area and start
 * hidden, as does the layer itself. Clicks go to the one CSendMessage returned to the caller,
 * while the view component keeps the groups and the open button.
 */
#include "content/scenes/QuickMessageLayout.h"

#include <array>
#include <string>

#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "game/app/layers/CLayerController.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;
using game::CSendMessage;
using glm::vec2;

constexpr Words kOpenWord{"ひとこと", "Chat"};

// The message ids of each group, in the places' order; every id is one of the message table's.
constexpr std::array<int, 4> kStartIds{25, 26, 27, 31};
constexpr std::array<int, 4> kWinIds{0, 1, 21, 20};
constexpr std::array<int, 4> kLoseIds{11, 13, 21, 20};

// ---- the corner: the centre button at the bottom right, the buttons two by two above it
constexpr vec2 kCornerInset{-24.0f, 24.0f};
constexpr vec2 kOpenSize{120.0f, 88.0f};
constexpr float kOpenText = 24.0f;
constexpr vec2 kMessageSize{172.0f, 76.0f};
constexpr float kMessageText = 24.0f;
constexpr float kGap = 8.0f, kAboveOpen = 10.0f;
constexpr int kColumns = 2;
// Works out to 352 by 258: two columns of 172 with a gap of 8, and 88 + 10 + 2 * 76 + 8 in height.
// The height allows for two message rows only, so a fifth id in a group would land on the open
// button's row.
constexpr vec2 kCornerSize{kColumns * kMessageSize.x + kGap, kOpenSize.y + kAboveOpen + 2 * kMessageSize.y + kGap};

// Centres in the corner's space (its origin at its middle).
constexpr vec2 kOpenAt{(kCornerSize.x - kOpenSize.x) * 0.5f, (kOpenSize.y - kCornerSize.y) * 0.5f};

// Fills left to right, then downward. For i = 3, column and row are both 1, giving (-90 + 180, 91
// - 84) = (90, 7).
vec2 MessageAt(size_t i) {
  const float column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
  const float left = -kCornerSize.x * 0.5f + kMessageSize.x * 0.5f;
  const float top = kCornerSize.y * 0.5f - kMessageSize.y * 0.5f;
  return {left + column * (kMessageSize.x + kGap), top - row * (kMessageSize.y + kGap)};
}

engine::Ref<engine::Object> Group(Panel corner, const char* name, const std::array<int, 4>& ids, CSendMessage& messages) {
  Panel group = corner.Group(name, {.size = kCornerSize});
  const engine::Ref<CSendMessage> to(messages);
  for (size_t i = 0; i < ids.size(); ++i) {
    auto button = group.Button("Message" + std::to_string(ids[i]), "",
                               {.at = MessageAt(i), .size = kMessageSize, .look = Look::Plain, .textSize = kMessageText});
    // The same id picks both the caption's row and the click's argument, so the two can't drift
    // apart.
    if (engine::Label* label = button->GetLabel()) SayRow(*label, CSendMessage::TextRowOf(ids[i]));
    button.OnClick(to, &CSendMessage::OnClick_sendMsg, ids[i]);
  }
  group.GetObject().SetActive(false);
  return &group.GetObject();
}

}  // namespace

CSendMessage& BuildQuickMessageLayer(Panel parent) {
  using Id = game::CLayerController::LAYER_ID;
  engine::Object& layerObject = parent.GetObject().CreateChild(std::string(game::CLayerController::LayerName(Id::SEND_MSG)));
  engine::Widget::Place fill = engine::Widget::Fill();
  fill.safeArea = true;
  layerObject.Add<engine::Widget>(fill);
  layerObject.SetActive(false);
  Panel layer(layerObject);
  auto& view = layerObject.Add<game::ViewSendMessage>();
  auto& messages = layerObject.Add<CSendMessage>();
  Panel corner = layer.Group("Corner", {.size = kCornerSize});
  // Anchored to the right and bottom edges, 24 units in from each; this replaces the place the
  // group was created with.
  corner.GetObject().Get<engine::Widget>()->SetPlace(Pinned({1, 0}, kCornerInset, kCornerSize));
  view.m_startBtns = Group(corner, "StartMessages", kStartIds, messages);
  view.m_winTeamBtns = Group(corner, "WinMessages", kWinIds, messages);
  view.m_loseTeamBtns = Group(corner, "LoseMessages", kLoseIds, messages);
  auto open = corner.Button("Open", "", {.at = kOpenAt, .size = kOpenSize, .look = Look::Secondary, .textSize = kOpenText});
  Say(open.widget, kOpenWord);
  open.OnClick(engine::Ref<CSendMessage>(messages), &CSendMessage::OnClick_openBtns, true);
  view.m_openBtn = &open->GetObject();
  // Given in the corner's space, like MessageAt's results, not in the layer's.
  messages.m_centerPos = {kOpenAt, 0.0f};
  return messages;
}

}  // namespace content
