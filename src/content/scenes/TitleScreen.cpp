/*
 * Lays out the title layer and hands the parts that change to CLauncherScript. BuildTitle makes
 * the closed layer and adds the script, then one helper after another adds buttons, cards and
 * overlays under it. The helpers store the labels and objects the script works with in its m_
 * fields, and bind taps either to the script or straight to the layer controller. Parts that show
 * only at times go through Hidden, so they start switched off. The veils, plates and notes are
 * made after the buttons they cover, and that order has to stay.
 */
#include "content/scenes/TitleScreen.h"

#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "engine/render/ui/Image.h"
#include "engine/ui/KitArt.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/net/CNetConnectManager.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;
using engine::Widget;
using game::CLauncherScript;
using Controller = game::CLayerController;
using Id = Controller::LAYER_ID;
using Mode = game::CNetConnectManager::GAME_MODE;

constexpr int kGameNameRow = 117;  // the game's name in the text table

constexpr Words kTagline{"弓と盾の10人バトル！", "Ten-player battles with bows and shields!"};
constexpr Words kBattle{"バトル！", "BATTLE"};
constexpr Words kArcher{"弓兵", "Archer"};
constexpr Words kShield{"盾兵", "Shield"};
constexpr Words kLocked{"ロック中", "Locked"};
constexpr Words kTenPlayers{"10人バトル", "10-player battle"};
constexpr Words kTwoOnTwo{"2対2バトル", "2 vs 2 battle"};
constexpr Words kFriends{"フレンドバトル", "Friend battle"};
constexpr Words kFriendHint{"同じ部屋の名前を入れた友だちと遊べるよ", "Friends who type the same room name play together."};
constexpr Words kCreateRoom{"部屋をつくる", "Create a room"};
constexpr Words kJoinRoom{"部屋に入る", "Join a room"};
constexpr Words kClose{"とじる", "Close"};
constexpr Words kOk{"OK", "OK"};
constexpr Words kShieldLockNote{"盾兵はレート300で使えるようになるよ！", "Shield soldiers unlock at a rating of 300!"};
constexpr Words kShieldHelpNote{"盾兵は矢を防いで仲間を守るよ。まずは弓であそびかたを覚えよう！",
                                "Shield soldiers guard their team from arrows. Learn the basics with a bow first!"};
constexpr Words kPractiseBow{"弓で練習", "Practise with a bow"};
constexpr Words kLucky{"ラッキー！かぶりもの3つ", "Lucky! 3 free hats"};
constexpr Words kPrincess{"姫のおはなし", "Princess talk"};
constexpr Words kPrincessAgain{"もう一度おはなし", "Talk again"};
constexpr Words kDeveloperTalk{"開発者トーク", "Developer talk"};
constexpr Words kRating{"レート", "Rating"};

// One row of a button table. The loops in Actions and CornerWays turn it into a button named after
// the row, which passes the layer id to Controller::OnClick_Open, so another screen needs just
// another row and the room for it.
struct Way {
  const char* name;
  Words words;
  Id to;
  Look look;
};
// Under the main action.
constexpr Way kMainWays[] = {
    {"Gacha", {"ガチャ", "Gacha"}, Id::GACHA, Look::Secondary},
    {"Ranking", {"ランキング", "Ranking"}, Id::RANKING, Look::Secondary},
};
// Along the top-right corner, from the right.
constexpr Way kCornerWays[] = {
    {"Settings", {"設定", "Settings"}, Id::SETTING, Look::Plain},
    {"Gold", {"", ""}, Id::GOLD, Look::Plain},
    {"Avatar", {"アバター", "Avatar"}, Id::AVATAR, Look::Plain},
};

// The left half holds the name and the sample character, the right half the actions, as on a
// phone held sideways. Every tappable is at least 88 units across (44 CSS pixels on a small phone).
constexpr glm::vec2 kLogoAt{-300.0f, 150.0f};
constexpr glm::vec2 kLogoSize{660.0f, 150.0f};
constexpr float kLogoText = 132.0f;
constexpr float kLogoOutline = 0.1f;  // of the em: the name stands out of the sky
constexpr glm::vec2 kTaglineAt{-300.0f, 50.0f};
constexpr glm::vec2 kTaglineSize{660.0f, 56.0f};
constexpr float kTaglineText = 32.0f;

// The right column shares this x. From the top, the choice card covers y from 223 to 33, the
// battle button 19 to -111 and the row of ways -152 to -240. The gaps are 14 and 41 units, so
// growing one part means moving its neighbours.
constexpr float kRightX = 300.0f;
constexpr glm::vec2 kChoiceAt{kRightX, 128.0f};
constexpr glm::vec2 kChoiceSize{520.0f, 190.0f};
constexpr glm::vec2 kSoldierSize{232.0f, 150.0f};
// The two centres are 248 apart, so the 232-wide buttons leave 16 between them and their 246-wide
// marks still leave 2. The outer edge of a mark lies at 124 + 123 = 247, inside the card's half
// width of 260.
constexpr float kSoldierStep = 124.0f;  // from the card's centre
constexpr float kSoldierText = 40.0f;
// Added once to the whole width and height, so 7 units show on each side of the button.
constexpr float kSelectFrame = 14.0f;  // the gold frame round the chosen soldier
constexpr glm::vec2 kLockSize{150.0f, 44.0f};
constexpr float kLockText = 24.0f;

constexpr glm::vec2 kBattleAt{kRightX, -46.0f};
constexpr glm::vec2 kBattleSize{520.0f, 130.0f};
constexpr float kBattleText = 68.0f;
constexpr float kWaysY = -196.0f;
// 12 more than a button's width, which is the gap. Three buttons span 2 x 176 + 164 = 516, just
// within the 520 of the battle button above them.
constexpr float kWayStep = 176.0f;
constexpr glm::vec2 kWaySize{164.0f, 88.0f};
constexpr float kWayText = 30.0f;

constexpr glm::vec2 kCornerSize{190.0f, 88.0f};
constexpr glm::vec2 kGoldSize{250.0f, 88.0f};
constexpr float kCornerInset = 24.0f;
constexpr float kCornerGap = 12.0f;
constexpr glm::vec2 kCoinSize{44.0f, 44.0f};
constexpr float kFigureText = 38.0f;

constexpr glm::vec2 kRankSize{96.0f, 96.0f};
constexpr float kRankText = 52.0f;
constexpr glm::vec2 kRatingSize{230.0f, 88.0f};
constexpr float kRatingLabel = 22.0f;

// Left of the centre, clear of the sample character, who lands near x = -450.
constexpr glm::vec2 kPrincessAt{-170.0f, -196.0f};
constexpr glm::vec2 kPrincessSize{250.0f, 88.0f};
constexpr glm::vec2 kLuckyAt{-170.0f, -80.0f};
constexpr glm::vec2 kLuckySize{340.0f, 136.0f};  // shown at 0.65: 221 x 88
constexpr float kLuckyText = 40.0f;
// Under the tagline, left of the lucky offer.
constexpr glm::vec2 kFeatureSize{170.0f, 88.0f};
constexpr float kFeatureY = -80.0f;
// Same order as kFeatureWords, since one index reads both. The 170-wide buttons leave 10 between
// them, and the second ends at x = -295, short of the lucky offer's left edge at -280.5 at its
// shown size.
constexpr float kFeatureX[] = {-560.0f, -380.0f};
constexpr Words kFeatureWords[] = {{"レビュー", "Review us"}, {"ご意見", "Your ideas"}};
constexpr glm::vec2 kLoginBonusSize{900.0f, 560.0f};
// The x alone is chosen here. The height comes from CLauncherScript::kSecretTalkBtnY, so a change
// to it there moves the button too.
constexpr float kSecretTalkX = -200.0f;
constexpr glm::vec2 kSecretTalkSize{230.0f, 88.0f};
constexpr float kSmallText = 28.0f;

constexpr glm::vec2 kPlateAt{0.0f, -20.0f};
constexpr glm::vec2 kPlateSize{720.0f, 470.0f};
constexpr glm::vec2 kPlateButton{560.0f, 96.0f};
constexpr float kPlateText = 40.0f;
constexpr float kPlateTitle = 48.0f;
constexpr glm::vec2 kRoomButton{300.0f, 96.0f};
constexpr glm::vec2 kRoomField{560.0f, 88.0f};
constexpr int kRoomNameLength = 12;
constexpr glm::vec2 kNoteSize{640.0f, 360.0f};
constexpr glm::vec2 kNoteButton{260.0f, 88.0f};
constexpr glm::vec2 kCloseSize{190.0f, 88.0f};
// Partly clear, so the title stays visible behind whatever is open. The menu, the notes and the
// login bonus share it.
constexpr glm::vec4 kShade = palette::Hex(0x2b2340, 0.55f);

// Two clear patches over the left corners: nothing shows, only a finger that knows finds them.
constexpr glm::vec2 kSecretSize{150.0f, 120.0f};
constexpr glm::vec2 kSecretCorner[] = {{0.0f, 0.0f}, {0.0f, 1.0f}};  // ids 0 and 1

// Switches the object off and gives back a reference to it, so that hiding a part and storing it
// in a script field are one statement.
engine::Ref<engine::Object> Hidden(engine::Object& o) {
  o.SetActive(false);
  return o;
}

void Logo(Panel title) {
  engine::Label& name = title.Text("Logo", "", {.at = kLogoAt, .size = kLogoSize}).widget;
  engine::TextStyle style = Heading(kLogoText, palette::kGold);
  // The width is wanted in the text's own units, so the share is multiplied out: 132 x 0.1 = 13.2.
  // It follows the text when kLogoText changes.
  style.outlineWidth = kLogoText * kLogoOutline;
  name.SetStyle(style);
  SayRow(name, kGameNameRow);
  engine::Label& tagline = title.Text("Tagline", "", {.at = kTaglineAt, .size = kTaglineSize}).widget;
  tagline.SetStyle(Heading(kTaglineText, palette::kParchment));
  Say(tagline, kTagline);
}

// Replaces the place the widget got when it was made, tying it to a point of its parent so that it
// keeps to its corner on any screen shape. Offsets run right and up from the anchor: inwards is
// (+, -) from the top left and (-, -) from the top right. The object must already have a Widget.
void PinTo(engine::Object& o, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  o.Get<Widget>()->SetPlace(Pinned(anchor, offset, size));
}

// The rank letter in a gold disc and the rating beside it, in the top-left corner.
void Figures(Panel title, CLauncherScript& launcher) {
  Panel rank = title.Card("RankBadge", {.size = kRankSize});
  PinTo(rank.GetObject(), {0.0f, 1.0f}, {kCornerInset, -kCornerInset}, kRankSize);
  rank.GetObject().Get<engine::Image>()->color = palette::kGold;
  engine::Label& letter = rank.Text("Rank", "", {.size = kRankSize}).widget;
  letter.SetStyle(Heading(kRankText, palette::kParchment));
  launcher.m_rateRankText = letter;

  Panel rating = title.Card("Rating", {.size = kRatingSize});
  // Starts where the rank badge ends: 24 + 96 + 12 = 132 units from the left edge.
  PinTo(rating.GetObject(), {0.0f, 1.0f}, {kCornerInset + kRankSize.x + kCornerGap, -kCornerInset}, kRatingSize);
  Say(rating.Text("Label", "", {.at = {0, 24}, .size = {kRatingSize.x - 20, 30}, .textSize = kRatingLabel}).widget, kRating);
  launcher.m_rateText = rating.Text("Value", "0", {.at = {0, -14}, .size = {kRatingSize.x - 20, 48}, .textSize = kFigureText}).widget;
}

void CornerWays(Panel title, Controller& controller, CLauncherScript& launcher) {
  const engine::Ref<Controller> to(controller);
  // Distance from the right edge to the next button, grown by each button's own width plus the gap
  // because the gold button is wider. Settings lands at 24, gold at 24 + 190 + 12 = 226 and the
  // avatar at 226 + 250 + 12 = 488.
  float fromRight = kCornerInset;
  for (const Way& way : kCornerWays) {
    const bool gold = way.to == Id::GOLD;
    const glm::vec2 size = gold ? kGoldSize : kCornerSize;
    auto button = title.Button(way.name, "", {.size = size, .look = way.look, .textSize = kWayText});
    PinTo(button->GetObject(), {1.0f, 1.0f}, {-fromRight, -kCornerInset}, size);
    // Bound before the gold branch below, so the gold button opens its screen like the others
    // although it is drawn differently.
    button.OnClick(to, &Controller::OnClick_Open, static_cast<int>(way.to));
    fromRight += size.x + kCornerGap;
    // The gold row has empty words in the table; its face is the coin and the figure made below,
    // so it must not reach this Say.
    if (!gold) {
      Say(button.widget, way.words);
      continue;
    }
    // The gold the player holds, with a coin before it.
    Panel face(button->GetObject());
    const engine::Sprite coin = engine::KitSprite(*title.GetObject().GetScene(), engine::KitPiece::Knob);
    // For the 250-wide button the coin is centred at -125 + 40 = -85 and ends at -63. The figure
    // is 160 wide around 22, so it begins at -58 and stays clear of the coin.
    face.Picture("Coin", coin, palette::kGold, {.at = {-size.x * 0.5f + 40.0f, 0}, .size = kCoinSize});
    launcher.m_coinText = face.Text("Value", "0", {.at = {22, 0}, .size = {size.x - 90, 60}, .textSize = kFigureText}).widget;
  }
}

void SoldierChoice(Panel title, CLauncherScript& launcher) {
  Panel card = title.Card("SoldierChoice", {.at = kChoiceAt, .size = kChoiceSize});
  const engine::Ref<CLauncherScript> to(launcher);
  const engine::Sprite frame = engine::KitSprite(*title.GetObject().GetScene(), engine::KitPiece::Card);
  // Type 0 is the archer and 1 the shield soldier. The same number indexes m_selectMark, so the
  // order here and in the script must agree.
  for (int type = 0; type < 2; ++type) {
    const float x = type == 0 ? -kSoldierStep : kSoldierStep;
    // Made before its button and slightly larger, so the button covers the middle and the rim
    // alone is left as the frame. Both marks start hidden; showing the chosen one is left to the
    // script.
    auto mark = card.Picture(type == 0 ? "ArcherMark" : "ShieldMark", frame, palette::kGold,
                             {.at = {x, 0}, .size = kSoldierSize + glm::vec2(kSelectFrame)});
    mark->fill = engine::Image::Fill::Sliced;
    launcher.m_selectMark[static_cast<size_t>(type)] = Hidden(mark->GetObject());
    auto button = card.Button(type == 0 ? "Archer" : "Shield", "", {.at = {x, 0}, .size = kSoldierSize, .textSize = kSoldierText});
    Say(button.widget, type == 0 ? kArcher : kShield);
    // The archer is finished here. What follows, the stored button and the lock badge, exists for
    // the shield alone.
    if (type == 0) {
      button.OnClick(to, &CLauncherScript::OnClick_Archer);
      continue;
    }
    button.OnClick(to, &CLauncherScript::OnClick_Shield);
    launcher.m_shieldBtn = button->GetObject();
    // Centred at -75 + 6 = -69, so the badge straddles the button's lower edge and ends at -91,
    // still inside the card's -95. It is a child of the card and not of the button, so hiding the
    // one leaves the other as it was.
    Panel lock = card.Card("ShieldLock", {.at = {x, -kSoldierSize.y * 0.5f + 6.0f}, .size = kLockSize});
    lock.GetObject().Get<engine::Image>()->color = palette::kInk;
    engine::Label& words = lock.Text("Text", "", {.size = kLockSize - glm::vec2(12, 4)}).widget;
    words.SetStyle(Heading(kLockText, palette::kParchment));
    Say(words, kLocked);
    launcher.m_notOpenMark_shield = Hidden(lock.GetObject());
  }
}

void Actions(Panel title, Controller& controller, CLauncherScript& launcher) {
  const engine::Ref<Controller> to(controller);
  const engine::Ref<CLauncherScript> launch(launcher);
  auto battle = title.Button("Battle", "", {.at = kBattleAt, .size = kBattleSize, .look = Look::Primary, .textSize = kBattleText});
  Say(battle.widget, kBattle);
  // Opens the mode menu and starts nothing yet; the battle begins from OnClick_start on the menu
  // or on the friend plate.
  battle.OnClick(launch, &CLauncherScript::OnClick_showSelectMenu);
  // The first of three places: x runs 124, 300, 476, which centres the row on kRightX. The loop
  // fills two and leaves x at the third for the help button, so a third entry in kMainWays would
  // push help out of the column.
  float x = kRightX - kWayStep;
  for (const Way& way : kMainWays) {
    auto button = title.Button(way.name, "", {.at = {x, kWaysY}, .size = kWaySize, .look = way.look, .textSize = kWayText});
    // Say returns the button it was given, which lets the tap be bound in the same statement. The
    // id is cast because the handler takes a plain int.
    Say(button.widget, way.words).onClick.Add(to, &Controller::OnClick_Open, static_cast<int>(way.to));
    x += kWayStep;
  }
  // Kept out of kMainWays because it calls the launcher script, while the rows of that table each
  // open a layer through the controller.
  auto help = title.Button("Help", "", {.at = {x, kWaysY}, .size = kWaySize, .look = Look::Secondary, .textSize = kWayText});
  Say(help.widget, {"あそびかた", "How to play"});
  help.OnClick(launch, &CLauncherScript::OnClick_help);
}

void LeftButtons(Panel title, Controller& controller, CLauncherScript& launcher) {
  const engine::Ref<Controller> to(controller);
  const engine::Ref<CLauncherScript> launch(launcher);
  auto talk = title.Button("PrincessTalk", "", {.at = kPrincessAt, .size = kPrincessSize, .look = Look::Secondary, .textSize = kSmallText});
  Say(talk.widget, kPrincess).onClick.Add(to, &Controller::OnClick_Open, static_cast<int>(Id::HIME_TALK));
  launcher.m_himeTalkBtnObj = Hidden(talk->GetObject());
  // Takes exactly the place of the PrincessTalk button, so the two would cover each other if both
  // were on. They are stored in separate fields to be switched one by one. The first opens the
  // talk layer directly, while this one goes to the script.
  auto retry = title.Button("PrincessAgain", "", {.at = kPrincessAt, .size = kPrincessSize, .look = Look::Secondary, .textSize = kSmallText});
  Say(retry.widget, kPrincessAgain);
  retry.OnClick(launch, &CLauncherScript::OnClick_himeRetryCM);
  launcher.m_himeRetryBtn = Hidden(retry->GetObject());

  auto lucky = title.Button("LuckyOffer", "", {.at = kLuckyAt, .size = kLuckySize, .look = Look::Primary, .textSize = kLuckyText});
  Say(lucky.widget, kLucky);
  lucky.OnClick(launch, &CLauncherScript::OnClick_specialCM);
  launcher.m_cmBtn = Hidden(lucky->GetObject());

  auto secret = title.Button("DeveloperTalk", "", {.at = {kSecretTalkX, CLauncherScript::kSecretTalkBtnY}, .size = kSecretTalkSize,
                                                  .textSize = kSmallText});
  Say(secret.widget, kDeveloperTalk);
  // Goes through the script and not straight to the controller's SECRET_TALK layer, unlike the
  // princess button above.
  secret.OnClick(launch, &CLauncherScript::OnClick_secretTalk);
  launcher.m_secretTalkBtn = Hidden(secret->GetObject());
}

// The two prompts that ask for a review or for ideas on the store page.
void FeatureButtons(Panel title, CLauncherScript& launcher) {
  const engine::Ref<CLauncherScript> launch(launcher);
  for (int idx = 0; idx < 2; ++idx) {
    const size_t i = static_cast<size_t>(idx);
    auto button = title.Button("Feature" + std::to_string(idx), "", {.at = {kFeatureX[i], kFeatureY}, .size = kFeatureSize,
                                                                   .look = Look::Plain, .textSize = kSmallText});
    // The index is all that tells the shared handler which prompt was tapped: 0 for the review, 1
    // for the ideas.
    Say(button.widget, kFeatureWords[i]).onClick.Add(launch, &CLauncherScript::OnClick_feature, idx);
  }
}

// The login-bonus panel over its backdrop, both closed until the bonus opens them. What the
// panel holds is not made yet.
void LoginBonusPanel(Panel title, CLauncherScript& launcher) {
  auto backdrop = title.Blocker("LoginBonusBackdrop");
  backdrop->GetObject().Add<engine::Image>().color = kShade;
  launcher.m_loginMenuBlackBG = Hidden(backdrop->GetObject());
  launcher.m_loginBonusMenu = Hidden(title.Card("LoginBonus", {.size = kLoginBonusSize}).GetObject());
}

// A veil over the title that takes every tap (a tap on it closes the menu), with the way back.
void MenuShade(Panel title, CLauncherScript& launcher) {
  const engine::Ref<CLauncherScript> launch(launcher);
  auto shade = title.Blocker("MenuShade");
  shade->GetObject().Add<engine::Image>().color = kShade;
  shade->onTap.Add(launch, &CLauncherScript::OnClick_closeSelectMenu);
  Panel veil(shade->GetObject());
  // A child of the shade, so it appears and disappears with it. It is pinned to the same top-left
  // spot as the rank badge, which the open shade lies over.
  auto close = veil.Button("Close", "", {.size = kCloseSize});
  PinTo(close->GetObject(), {0.0f, 1.0f}, {kCornerInset, -kCornerInset}, kCloseSize);
  Say(close.widget, kClose);
  close.OnClick(launch, &CLauncherScript::OnClick_closeSelectMenu);
  // The field gets the whole shade, not just the Close button: switching this one object shows or
  // hides the veil, its tap area and the button together.
  launcher.m_selectMenuCloseBtn = Hidden(shade->GetObject());
}

// Shared by both plates. The label is anchored to the plate's top edge, so it keeps its distance
// from there if the plate's height changes. Null words leave it blank, for a plate whose title is
// written later through the returned label.
engine::Label& PlateTitle(Panel plate, const Words* words) {
  engine::Label& title = plate.Text("Title", "", {.at = {0, -50}, .size = {kPlateSize.x - 60, 64}, .anchor = {0.5f, 1.0f}}).widget;
  title.SetStyle(Heading(kPlateTitle, palette::kOrange));
  if (words) Say(title, *words);
  return title;
}

void ModeMenu(Panel title, CLauncherScript& launcher) {
  const engine::Ref<CLauncherScript> launch(launcher);
  Panel plate = title.Card("ModeMenu", {.at = kPlateAt, .size = kPlateSize});
  // The menu sets its title each time it opens.
  launcher.m_startTitleText = PlateTitle(plate, nullptr);
  // The three buttons stand 110 apart, at 60, -50 and -160. With a height of 96 that leaves 14
  // between them, and the last ends at -208, above the plate's lower edge at -235.
  auto ten = plate.Button("TenPlayers", "", {.at = {0, 60}, .size = kPlateButton, .look = Look::Primary, .textSize = kPlateText});
  Say(ten.widget, kTenPlayers);
  ten.OnClick(launch, &CLauncherScript::OnClick_start, static_cast<int>(Mode::TEN_PLAYER));
  // This button and the one for two on two are stored without being hidden: they appear with the
  // plate unless the script switches them off by themselves.
  launcher.m_startBtn10 = ten->GetObject();
  auto two = plate.Button("TwoOnTwo", "", {.at = {0, -50}, .size = kPlateButton, .look = Look::Secondary, .textSize = kPlateText});
  Say(two.widget, kTwoOnTwo);
  two.OnClick(launch, &CLauncherScript::OnClick_start, static_cast<int>(Mode::TWO_ON_TWO));
  launcher.m_startBtn2 = two->GetObject();
  auto friends = plate.Button("Friends", "", {.at = {0, -160}, .size = kPlateButton, .textSize = kPlateText});
  Say(friends.widget, kFriends);
  // Leads on to the friend plate. The mode is not settled until its create or join button is
  // tapped.
  friends.OnClick(launch, &CLauncherScript::OnClick_friendBattle);
  launcher.m_selectModePlate = Hidden(plate.GetObject());
}

void FriendPlate(Panel title, CLauncherScript& launcher) {
  const engine::Ref<CLauncherScript> launch(launcher);
  // Uses the mode menu's place and size, so the one plate stands exactly where the other did and
  // the same shade serves both.
  Panel plate = title.Card("FriendRoom", {.at = kPlateAt, .size = kPlateSize});
  PlateTitle(plate, &kFriends);
  Say(plate.Text("Hint", "", {.at = {0, 80}, .size = {kPlateSize.x - 80, 80}, .textSize = kSmallText}).widget, kFriendHint);
  auto field = plate.TextInput("RoomName", {.at = {0, -10}, .size = kRoomField, .textSize = kPlateText});
  field->maxLength = kRoomNameLength;
  // The buttons below pass the mode and nothing else, so the script has this field to get the
  // room's name from.
  launcher.m_settedRoomName = field.widget;
  // Half a button plus the gap: 150 + 12 = 162 to either side. That leaves 24 between the two, and
  // their outer edges at 312 stay inside the plate's half width of 360.
  const float x = kRoomButton.x * 0.5f + kCornerGap;
  auto create = plate.Button("CreateRoom", "", {.at = {-x, -150}, .size = kRoomButton, .look = Look::Primary, .textSize = kSmallText + 4});
  Say(create.widget, kCreateRoom);
  create.OnClick(launch, &CLauncherScript::OnClick_start, static_cast<int>(Mode::FRIEND_CREATE));
  auto join = plate.Button("JoinRoom", "", {.at = {x, -150}, .size = kRoomButton, .look = Look::Secondary, .textSize = kSmallText + 4});
  Say(join.widget, kJoinRoom);
  join.OnClick(launch, &CLauncherScript::OnClick_start, static_cast<int>(Mode::FRIEND_JOIN));
  launcher.m_createRoomPlate = Hidden(plate.GetObject());
}

// A note over its own veil: the words and one or two buttons.
struct NoteButton {
  const char* name;
  Words words;
  // Takes no argument, so a handler that needs one, such as OnClick_start with its mode, does not
  // fit a note.
  void (CLauncherScript::*handler)();
};
// Makes the veil, a card on it and a row of buttons centred on the card, and returns the veil,
// hidden. The card is the veil's child, so the caller stores one object and switches the whole
// note with it. The buttons stand from left to right in the order of the list.
engine::Ref<engine::Object> Note(Panel title, const char* name, const Words& words, std::initializer_list<NoteButton> buttons,
                                 CLauncherScript& launcher) {
  auto veil = title.Blocker(name);
  veil->GetObject().Add<engine::Image>().color = kShade;
  Panel card = Panel(veil->GetObject()).Card("Card", {.size = kNoteSize});
  Say(card.Text("Text", "", {.at = {0, 50}, .size = {kNoteSize.x - 80, 180}, .textSize = kSmallText + 6}).widget, words);
  const float step = kNoteButton.x + kCornerGap * 2;
  // Start of the centred row. One button gives x = 0; two give -142 and, one step of 284 later,
  // 142, with outer edges at 272 inside the card's half width of 320.
  float x = -step * 0.5f * static_cast<float>(buttons.size() - 1);
  for (const NoteButton& b : buttons) {
    // The strong look goes to a lone button or to those right of the centre. In the shield help,
    // Close at -142 is plain and PractiseBow at 142 is primary, so the main action belongs last in
    // the list.
    auto button = card.Button(b.name, "", {.at = {x, -110}, .size = kNoteButton, .look = x > 0 || buttons.size() == 1 ? Look::Primary : Look::Plain,
                                           .textSize = kSmallText});
    Say(button.widget, b.words).onClick.Add(engine::Ref<CLauncherScript>(launcher), b.handler);
    x += step;
  }
  return Hidden(veil->GetObject());
}

void SecretButtons(Panel title) {
  for (int id = 0; id < 2; ++id) {
    // The id picks the corner, names the object and is what the tap reports, so reordering
    // kSecretCorner swaps which corner sends which id. Unlike the other blockers here, the patch
    // gets no Image.
    auto patch = title.Blocker("SecretButton" + std::to_string(id));
    patch->GetObject().Get<Widget>()->SetPlace(Pinned(kSecretCorner[id], {0, 0}, kSecretSize));
    // The root is made after the screens, so it is looked up when the patch is tapped.
    patch->onTap.Add([id] {
      // Until the root exists a tap does nothing.
      if (game::CGameManager* root = game::CGameManager::instance) root->OnClick_secretBtn(id);
    });
  }
}

}  // namespace

CLauncherScript& BuildTitle(engine::Object& canvas, Controller& controller) {
  engine::Object& layer = canvas.CreateChild(std::string(Controller::LayerName(Id::OPENING)));
  layer.Add<Widget>(Widget::Fill());
  layer.Add<engine::AlphaGroup>();  // the controller fades the title in as it opens
  layer.SetActive(false);  // closed before its texts exist, so they fill in when it first opens
  // Has to exist before the helpers run, because they write into its fields and bind its handlers.
  auto& launcher = layer.Add<CLauncherScript>();
  Panel title(layer);
  Logo(title);
  Figures(title, launcher);
  SoldierChoice(title, launcher);
  Actions(title, controller, launcher);
  LeftButtons(title, controller, launcher);
  FeatureButtons(title, launcher);
  // Comes before MenuShade, whose Close button uses the same top-left corner as the patch with id
  // 1.
  SecretButtons(title);
  CornerWays(title, controller, launcher);
  // Comes before the two plates, which are its siblings: made later, they lie over the veil and
  // their buttons can still be tapped.
  MenuShade(title, launcher);
  ModeMenu(title, launcher);
  FriendPlate(title, launcher);
  LoginBonusPanel(title, launcher);
  // Each note brings its own veil, so neither depends on the menu's shade being open.
  launcher.m_notOpenPopUp_shield = Note(title, "ShieldLockNote", kShieldLockNote, {{"OK", kOk, &CLauncherScript::OnClick_closeShieldLock}}, launcher);
  launcher.m_tutorialPopup_shield = Note(title, "ShieldHelp", kShieldHelpNote,
                                         {{"Close", kClose, &CLauncherScript::OnClick_closeHelp},
                                          {"PractiseBow", kPractiseBow, &CLauncherScript::OnClick_HighAndBow}},
                                         launcher);
  // The controller's table is indexed by layer id, so the title has to sit in the OPENING slot. It
  // is entered last, once all its parts are made and wired.
  controller.m_layers[static_cast<size_t>(Id::OPENING)] = &layer.Add<game::CLayerBase>();
  return launcher;
}

}  // namespace content
