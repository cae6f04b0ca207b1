/*
 * Puts one dialog, list, result or waiting room with sample data on top of the main scene. Each
 * builder hands BuildWithShow a function; BuildWithShow makes the main scene on a throwaway save
 * and adds a Showcase object, which calls that function from OnStart rather than during the build.
 * The show functions then reach the game through its shared state: the root and layer instances,
 * CSaveData's statics and CNetConnectManager's statics. Where a root, canvas or layer they look up
 * is absent, they return without showing anything.
 */
#include "content/scenes/DialogScenes.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/MainScene.h"
#include "content/scenes/Palette.h"
#include "engine/scene/Component.h"
#include "engine/ui/Panel.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/layers/CLayerController.h"
#include "game/app/ui/CInfScrollController.h"
#include "game/app/layers/CLayerController.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/screens/CResultLayer.h"
#include "game/screens/CSendMessage.h"
#include "game/net/CNetConnectManager.h"
#include "game/screens/CPlayerWaitingLayer.h"

namespace content {
namespace {

using game::CGameManager;

constexpr float kStays = 3600.0f;  // for as long as anyone looks
// Where each note shows, by colour index: two columns that keep them apart.
constexpr std::array<glm::vec3, 5> kNotePlaces = {glm::vec3{-330, 190, 0}, glm::vec3{-330, 10, 0},
                                                   glm::vec3{330, 110, 0}, glm::vec3{-330, -170, 0},
                                                   glm::vec3{330, -190, 0}};
constexpr glm::vec2 kRankingSize{820.0f, 620.0f};
constexpr glm::vec2 kRankingRow{760.0f, 100.0f};
constexpr float kRankingRowGap = 6.0f;
constexpr std::array<float, 2> kRankingRowHeights = {30.0f, 100.0f};  // even rows, odd rows
// Gold, silver, bronze.
constexpr std::array<glm::vec4, game::CInfScrollController::kMedals> kMedalColours = {
    glm::vec4{0.95f, 0.74f, 0.2f, 1}, glm::vec4{0.72f, 0.74f, 0.78f, 1}, glm::vec4{0.78f, 0.5f, 0.3f, 1}};
constexpr int kSampleRows = 30;

bool Japanese() { return game::CSaveData::s_settedLang == 0; }
// Picks the text when called, not at build time. The shows call it from OnStart, so they follow
// the language setting as it stands then; language 0 is Japanese and every other value gives
// English.
const char* Say(const char* ja, const char* en) { return Japanese() ? ja : en; }

void ShowNotes() {
  constexpr std::array<std::array<const char*, 2>, 5> kWords = {{
      {"保存しました", "Saved"},
      {"通信に失敗しました", "Could not connect"},
      {"勝利！", "Victory!"},
      {"ゴールドが足りません", "Not enough gold"},
      {"新しい武器が届きました", "A new weapon has arrived"},
  }};
  // The index picks the words, the place and the colour together, so kWords and kNotePlaces must
  // keep the same length and order: note 2, the victory one, lands at (330, 110) in colour 2.
  for (size_t i = 0; i < kWords.size(); ++i)
    game::GameUtility::ShowPopupNoneBtn(Say(kWords[i][0], kWords[i][1]), kNotePlaces[i], kStays, 0.0f, -1,
                                        static_cast<int>(i));
}

// Rows come out already sorted, with ranks counted from 0 and rates falling by 37 a row: row 0 has
// 2400, row 29 has 2400 - 29 * 37 = 1327. The first kMedals rows take their own index as medal
// type, which matches the gold, silver, bronze order of kMedalColours; the rest get kNoMedal. The
// six names repeat, so row 6 is Archer0042 again.
std::vector<game::CInfScrollController::Data> SampleRanking() {
  constexpr std::array<const char*, 6> kNames = {"Archer0042", "ゆうき", "Robin", "さくら", "NightOwl", "たろう"};
  constexpr int kMedalRows = game::CInfScrollController::kMedals;
  std::vector<game::CInfScrollController::Data> rows;
  for (int i = 0; i < kSampleRows; ++i)
    rows.push_back({.rankNum = i,
                    .rankStr = i < kMedalRows ? "S" : "A",
                    .rateNum = 2400 - i * 37,
                    .playerName = kNames[static_cast<size_t>(i) % kNames.size()],
                    .medalType = i < kMedalRows ? i : game::CInfScrollController::kNoMedal});
  return rows;
}

void ShowRanking() {
  CGameManager* root = CGameManager::instance;
  if (!root || !root->m_mainCanvas) return;
  engine::Panel canvas(root->m_mainCanvas->GetObject());
  engine::Panel card = canvas.Card("Ranking", {.size = kRankingSize});
  card.Text("Title", Say("ランキング", "Ranking"), {.at = {0, -20}, .size = {kRankingSize.x, 60}, .anchor = {0.5f, 1.0f}});
  // The list is the card less 40 across and 120 down, so 780 by 500. A 760 wide row fits with 20
  // to spare; change kRankingSize and kRankingRow together.
  engine::ScrollList& list = card.ScrollList("List", {.cell = kRankingRow, .spacing = {0, kRankingRowGap}},
                                             {.at = {0, -30}, .size = kRankingSize - glm::vec2(40, 120)}).widget;
  auto& ranking = list.GetObject().Add<game::CInfScrollController>();
  ranking.rowHeights = kRankingRowHeights;
  ranking.medalColours = kMedalColours;
  engine::Label& hint = card.Text("PullHint", Say("引っ張って更新", "Pull to refresh"),
                                  {.at = {0, -70}, .size = {kRankingSize.x, 40}, .anchor = {0.5f, 1.0f}, .textSize = 26}).widget;
  hint.SetColour(palette::kBlue);
  // The hint starts hidden, and the controller is given its object. Hint and list hang under the
  // same card, so they go together.
  hint.GetObject().SetActive(false);
  ranking.m_pullHint = &hint.GetObject();
  ranking.UpdateList(SampleRanking());
}

// A match of five a side: the player is first of the blue team (team 1).
constexpr int kOwnId = 1;
// Makes the five rows of one team, best first. Ids must not overlap between teams, as the own
// character is named by id alone: team 1 gets 1 to 5, team 0 gets 10 to 14. Rates drop by 90 a row
// and team 1 stands 40 higher, so its rows run from 760 to 400 and team 0's from 720 to 360.
// Streaks, levels and weapons go by row and are the same for both teams.
std::vector<game::ResultRow> SampleTeam(int team) {
  constexpr std::array<const char*, 5> kBlue = {"Archer0042", "ゆうき", "Robin", "さくら", "Bot Lancelot"};
  constexpr std::array<const char*, 5> kRed = {"NightOwl", "たろう", "Marigold", "Bot Percival", "ひまわり"};
  constexpr std::array<int, 5> kSampleStreaks = {1, 3, 0, 1, 0};
  constexpr std::array<int, 5> kSampleLevels = {4, 0, 10, 2, 1};
  constexpr std::array<game::CWeaponInfoManager::TYPE_WEAPON, 5> kSampleWeapons = {
      game::CWeaponInfoManager::ARROW_POWER_BOW, game::CWeaponInfoManager::SHIELD_NORMAL, game::CWeaponInfoManager::ARROW_NORMAL,
      game::CWeaponInfoManager::ARROW_BIG_BOW, game::CWeaponInfoManager::SHIELD_REFLECTION_SHIELD};
  const auto& names = team == 1 ? kBlue : kRed;
  std::vector<game::ResultRow> rows;
  for (size_t i = 0; i < names.size(); ++i) {
    const int id = team == 1 ? kOwnId + static_cast<int>(i) : 10 + static_cast<int>(i);
    rows.push_back({.id = id, .name = names[i], .rate = 720 - 90 * static_cast<int>(i) + 40 * team,
                    .contri = 50.0f - 8.5f * static_cast<float>(i), .streakWinsNum = kSampleStreaks[i],
                    .weaponLv = kSampleLevels[i], .weaponType = kSampleWeapons[i]});
  }
  return rows;
}

// The sample's records before the match; the outcome picks the numbers that show the most.
struct SampleResult {
  // winTeamId is 0 or 1, or -1 for a draw. `place` is the own character's row in the blue list,
  // counted from 0; it must stay below 5, or the id made from it matches no row.
  int winTeamId, place, chanceRate, rate, coin, streak;
};
constexpr SampleResult kSampleWin{1, 0, 150, 590, 1200, 2};  // a rank rise, both bonuses
constexpr SampleResult kSampleLose{0, 1, 0, 1003, 860, 5};   // a rank fall, a broken streak
constexpr SampleResult kSampleDraw{-1, 2, 0, 250, 430, 3};   // only the standing streak pays

// Sets up the records first, then the match, opens the layers and only then hands the match to the
// result layer.
void ShowResult(const SampleResult& sample) {
  auto* layers = game::CLayerController::instance();
  auto* result = layers ? layers->GetLayer<game::CResultLayer>(game::CLayerController::LAYER_ID::RESULT) : nullptr;
  if (!result) return;
  // The defaults go in only when the table is empty, so values loaded earlier are kept.
  if (game::CSaveData::s_masterData.empty())
    game::CSaveData::s_masterData.assign(game::kMasterDataDefaults.begin(), game::kMasterDataDefaults.end());
  // From here the player's rate, coins and winning streak are overwritten with the sample's, which
  // is why this must run on the throwaway save that BuildWithShow asks for.
  game::CSaveData::s_rate = sample.rate;
  game::CSaveData::s_coin = sample.coin;
  game::SaveLoad::Save(game::SAVE_KEY::NUM_CONSECUTIVE_WIN, sample.streak);
  // The controller is looked up when retry is pressed instead of being captured, and having none
  // then does nothing.
  result->m_exits.retry = [] {
    if (auto* to = game::CLayerController::instance()) to->OpenAvatarChangeLayer(1);
  };
  // The own id is kOwnId plus the place: the win sample plays as id 1, the lose sample as id 2,
  // the draw sample as id 3, all in team 1.
  game::MatchResultInput match{.winTeamId = sample.winTeamId, .chanceBattleRate = sample.chanceRate, .myTeam = 1,
                               .myCharaId = kOwnId + sample.place, .myTopRate = 720, .otherTopRate = 760,
                               .botsInOtherTeam = 1, .nowRate = sample.rate, .nowCoin = sample.coin,
                               .streak = sample.streak, .bestStreak = sample.streak};
  // The team number is also the index, so teamLists[1] holds the player's own side.
  for (int team = 0; team < 2; ++team) match.teamLists[team] = SampleTeam(team);
  using Id = game::CLayerController::LAYER_ID;
  layers->Open(Id::RESULT, true);
  // Over the result, as a match leaves them: the name lists and the quick messages.
  layers->Open(Id::ANOUNCE, false);
  if (auto* messages = layers->GetLayer<game::CSendMessage>(Id::SEND_MSG)) {
    // A draw counts as won here, so it gets the WIN messages: winTeamId 1 and -1 give WIN, 0 gives
    // LOSE.
    const bool won = sample.winTeamId == -1 || sample.winTeamId == match.myTeam;
    messages->ChangeButtons(won ? game::CSendMessage::Buttons::WIN : game::CSendMessage::Buttons::LOSE);
    layers->Open(Id::SEND_MSG, false);
  }
  result->ShowResult(match);
}

// The waiting room's moments: a random room filling, with the two-against-two question or its
// banner, and a friend room as its creator sees it, with the rule buttons open or not.
enum class Wait { Random, Question, Banner, Friend, FriendRules };

// Sets the game mode before opening the layer, then splits: the random room stops after its player
// count and the question or banner, while the friend room goes on to fill the scoreboard.
void ShowWaiting(Wait moment) {
  const bool friendRoom = moment == Wait::Friend || moment == Wait::FriendRules;
  using game::CNetConnectManager;
  game::CLayerController* layers = game::CLayerController::instance();
  if (!layers) return;
  CNetConnectManager::s_selectGameMode = friendRoom ? CNetConnectManager::FRIEND_CREATE : CNetConnectManager::TEN_PLAYER;
  layers->Open(game::CLayerController::LAYER_ID::PLAYER_WAITING, true);
  game::CPlayerWaitingLayer* waiting = game::CPlayerWaitingLayer::Of();
  if (!waiting) return;
  if (!friendRoom) {
    waiting->SetPlayerNumText(4, 10);
    if (moment == Wait::Question) waiting->Show2vs2Question();
    if (moment == Wait::Banner) waiting->ShowStart2vs2Text();
    return;
  }
  constexpr std::array<const char*, 6> kNames = {"ゆうき", "Robin", "さくら", "NightOwl", "たろう", "Archer0042"};
  // Each triple is wins, losses, draws, in the order of kNames.
  constexpr std::array<std::array<int, 3>, 6> kScores = {{{5, 2, 1}, {3, 3, 0}, {7, 1, 0}, {0, 0, 1}, {2, 5, 1}, {4, 4, 2}}};
  // The dictionary is static, so entries left from before would otherwise stay among the sample's.
  CNetConnectManager::s_friendBattleInfoDic.clear();
  for (size_t i = 0; i < kNames.size(); ++i) {
    // Ids count from 1, so the six names take ids 1 to 6. The entry is taken by reference; a copy
    // would leave the stored scores untouched.
    auto& info = CNetConnectManager::FriendBattleInfoOf(static_cast<int>(i) + 1);
    info.name = kNames[i];
    info.win = kScores[i][0];
    info.lose = kScores[i][1];
    info.draw = kScores[i][2];
  }
  waiting->m_selectValidNum = 3;
  waiting->SetPlayerNumText(3, 10);
  waiting->SetFrindBtlMsg("arrowclub", game::CSaveData::s_textTable.GetTextData(CNetConnectManager::kTextInRoom));
  waiting->SetFriendRoomMasterObj(true);
  waiting->OnClick_frindeProvNum(3);
  waiting->SetFrindBtlStartBtn(true);
  // The only step in which the two friend moments differ, done last, on the finished room.
  if (moment == Wait::FriendRules) waiting->OnClickOtameshiBtn();
}

}  // namespace

namespace {

// Runs the show once the root and its canvas are up.
class Showcase : public engine::Component {
 public:
  // May be left empty; OnStart then only puts the consent aside.
  std::function<void()> show;

 protected:
  void OnStart() override {
    PutConsentAside();
    if (show) show();
  }
};

}  // namespace

// Returns before anything is shown. `show` runs later, so it must not hold references to a
// builder's locals; the builders here pass plain functions or lambdas that capture nothing.
void BuildWithShow(engine::Scene& scene, std::function<void()> show) {
  BuildMainScene(scene, PlayerSave::Throwaway);
  scene.CreateObject("Showcase").Add<Showcase>().show = std::move(show);
}

void BuildResultsScene(engine::Scene& scene) { BuildWithShow(scene, [] { ShowResult(kSampleWin); }); }
void BuildResultsLoseScene(engine::Scene& scene) { BuildWithShow(scene, [] { ShowResult(kSampleLose); }); }
void BuildResultsDrawScene(engine::Scene& scene) { BuildWithShow(scene, [] { ShowResult(kSampleDraw); }); }

void BuildInputDialogScene(engine::Scene& scene) {
  BuildWithShow(scene, [] {
    // The third text is the honorific after the name, empty in English. The name entered is
    // dropped, since this scene only shows the dialog.
    game::GameUtility::ShowInputTextDialog(Say("名前を入力してください", "Enter your name"), Say("名前", "Name"),
                                           Say("さん", ""), [](const std::string&) {});
  });
}

void BuildNotesScene(engine::Scene& scene) { BuildWithShow(scene, &ShowNotes); }

void BuildRankingScene(engine::Scene& scene) { BuildWithShow(scene, &ShowRanking); }

void BuildWaitingScene(engine::Scene& scene) { BuildWithShow(scene, [] { ShowWaiting(Wait::Random); }); }
void BuildWaitingQuestionScene(engine::Scene& scene) { BuildWithShow(scene, [] { ShowWaiting(Wait::Question); }); }
void BuildWaitingBannerScene(engine::Scene& scene) { BuildWithShow(scene, [] { ShowWaiting(Wait::Banner); }); }
void BuildWaitingFriendScene(engine::Scene& scene) { BuildWithShow(scene, [] { ShowWaiting(Wait::Friend); }); }
void BuildWaitingRulesScene(engine::Scene& scene) { BuildWithShow(scene, [] { ShowWaiting(Wait::FriendRules); }); }

}  // namespace content
