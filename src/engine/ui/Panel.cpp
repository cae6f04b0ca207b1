/*
 * Builds ready-made interface parts under one object. A typical control starts as a child with a
 * Widget, gets its component, then themed pictures and labels below it, which SetParts hands to
 * the component. Group and Card return panels for the new object, so building goes on inside them.
 * Methods that size parts from the whole read the size back from the Widget, because the Place may
 * have left it to the default.
 */
#include "engine/ui/Panel.h"

#include "engine/render/ui/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/KitArt.h"

namespace engine {
namespace {

// Default sizes in canvas units: a thumb is about 60 units on a phone held sideways.
constexpr glm::vec2 kButtonSize{260.0f, 96.0f};
// Also the default size of a picture.
constexpr glm::vec2 kToggleSize{64.0f, 64.0f};
constexpr glm::vec2 kSwitchSize{120.0f, 60.0f};
constexpr glm::vec2 kSliderSize{360.0f, 56.0f};
constexpr glm::vec2 kTabsSize{480.0f, 72.0f};
constexpr glm::vec2 kGaugeSize{360.0f, 40.0f};
constexpr glm::vec2 kBadgeSize{44.0f, 44.0f};
constexpr glm::vec2 kFieldSize{420.0f, 80.0f};
// Also the default for groups, scroll lists and popups; a text takes its width from here.
constexpr glm::vec2 kCardSize{400.0f, 300.0f};
constexpr float kTextSize = 34.0f;
constexpr float kMinTextScale = 0.6f;  // a label shrinks to this much of its size before it overflows
constexpr float kTextPadding = 16.0f;
constexpr float kBorderScale = 0.5f;   // the art is drawn at twice the canvas size, for sharp corners
// At the default height of 56 the track is 28 high.
constexpr float kTrackHeight = 0.5f;   // a slider's track against its knob

// Only a size of zero on both axes takes the default: {300, 0} is passed on as it stands.
Widget::Place Pinned(const Place& p, glm::vec2 defaultSize) {
  return Widget::At(p.anchor, p.at, p.size == glm::vec2(0.0f) ? defaultSize : p.size);
}

// The margins are doubled because the size delta covers both sides together: Inset(16, 0) is 32
// units narrower than its parent and just as high.
Widget::Place Inset(float x, float y) {
  Widget::Place p = Widget::Fill();
  p.sizeDelta = {-2.0f * x, -2.0f * y};
  return p;
}

// Every piece starts out sliced; callers whose picture must scale as a whole, such as a knob or a
// tick, set Simple on the returned image.
Image& AddPiece(const Scene& scene, Object& parent, std::string name, KitPiece piece, const glm::vec4& colour, const Widget::Place& place) {
  Object& o = parent.CreateChild(std::move(name));
  o.Add<Widget>(place);
  Image& img = o.Add<Image>(KitSprite(scene, piece), colour);
  img.fill = Image::Fill::Sliced;
  img.borderScale = kBorderScale;
  return img;
}

// The text stays on one line and may shrink to fit: at size 34 it goes down to 20.4.
Label& AddLabel(Object& parent, std::string_view text, float size, const glm::vec4& colour, HAlign align) {
  Object& o = parent.CreateChild("Label");
  o.Add<Widget>(Inset(kTextPadding, 0.0f));
  TextStyle style;
  style.size = size;
  style.minSize = size * kMinTextScale;
  style.colour = colour;
  style.hAlign = align;
  style.wrap = false;
  return o.Add<Label>(text, style);
}

}  // namespace

// The object must already have a scene, as the pointer is dereferenced here; the constructor it
// delegates to takes the scene separately.
Panel::Panel(Object& object) : Panel(object, *object.GetScene()) {}

Panel Panel::Screen(Scene& scene, std::string name, int order) {
  Object& o = scene.CreateObject(std::move(name));
  o.Add<Canvas>().order = order;
  return Panel(o);
}

const Theme& Panel::GetTheme() const { return Theme::Of(*scene_); }

Object& Panel::Child(std::string name, const Place& place, glm::vec2 defaultSize) {
  Object& o = object_->CreateChild(std::move(name));
  o.Add<Widget>(Pinned(place, defaultSize));
  return o;
}

Panel Panel::Group(std::string name, const Place& place) { return Sub(Child(std::move(name), place, kCardSize)); }

// The picture sits on the card's own object, so whatever is added to the returned panel is placed
// against the card's rectangle.
Panel Panel::Card(std::string name, const Place& place) {
  Object& o = Child(std::move(name), place, kCardSize);
  Image& img = o.Add<Image>(KitSprite(*scene_, KitPiece::Card), GetTheme().card);
  img.fill = Image::Fill::Sliced;
  img.borderScale = kBorderScale;
  return Sub(o);
}

// Unlike AddLabel, this sets no minimum size and leaves wrapping at the style's default.
Made<Label> Panel::Text(std::string name, std::string_view text, const Place& place) {
  Object& o = Child(std::move(name), place, {kCardSize.x, kTextSize * 1.5f});
  TextStyle style;
  style.size = place.textSize > 0 ? place.textSize : kTextSize;
  style.colour = GetTheme().ink;
  return {o.Add<Label>(text, style)};
}

Made<Image> Panel::Picture(std::string name, const Sprite& sprite, const glm::vec4& colour, const Place& place) {
  Object& o = Child(std::move(name), place, kToggleSize);
  return {o.Add<Image>(sprite, colour)};
}

Made<Button> Panel::Button(std::string name, std::string_view text, const Place& place) {
  Object& o = Child(std::move(name), place, kButtonSize);
  const Theme& theme = GetTheme();
  auto& button = o.Add<engine::Button>();
  Widget::Place lip = Widget::Fill(), face = Widget::Fill();
  // Face and lip are both shorter than the button by the lip's height. With a button 96 high and a
  // lip of 12, each is 84 high; the lip moves down 6 to the bottom edge, and Button::Refresh
  // raises the face by 6 to the top edge.
  lip.sizeDelta = face.sizeDelta = {0.0f, -theme.lipHeight};
  lip.offset = {0.0f, -theme.lipHeight * 0.5f};
  Image& lipImage = AddPiece(*scene_, o, "Lip", KitPiece::Card, theme.For(place.look).lip, lip);
  Image& faceImage = AddPiece(*scene_, o, "Face", KitPiece::Card, theme.For(place.look).face, face);
  // The label is a child of the face, so it sinks and rises with it.
  Label& label = AddLabel(faceImage.GetObject(), text, place.textSize > 0 ? place.textSize : kTextSize,
                          theme.For(place.look).text, HAlign::Centre);
  // The look goes in before the parts: without parts Refresh returns early, so SetParts does the
  // first painting with the right look.
  button.SetLook(place.look);
  button.SetParts(faceImage, lipImage, &label);
  return {button};
}

Made<Toggle> Panel::Toggle(std::string name, const Place& place) {
  Object& o = Child(std::move(name), place, kToggleSize);
  const Theme& theme = GetTheme();
  auto& toggle = o.Add<engine::Toggle>();
  AddPiece(*scene_, o, "Box", KitPiece::Card, theme.card, Widget::Fill());
  Image& check = AddPiece(*scene_, o, "Check", KitPiece::Check, theme.ink, Inset(6.0f, 6.0f));
  check.fill = Image::Fill::Simple;
  toggle.SetParts(check);
  return {toggle};
}

Made<Switch> Panel::Switch(std::string name, const Place& place) {
  Object& o = Child(std::move(name), place, kSwitchSize);
  const Theme& theme = GetTheme();
  auto& sw = o.Add<engine::Switch>();
  Image& track = AddPiece(*scene_, o, "Track", KitPiece::Pill, theme.track, Widget::Fill());
  // Read from the Widget, where a default size is already filled in; the knob is a square as high
  // as the switch.
  const glm::vec2 size = o.Get<Widget>()->GetPlace().sizeDelta;
  Image& knob = AddPiece(*scene_, o, "Knob", KitPiece::Knob, theme.knob, Widget::At({0.5f, 0.5f}, {0, 0}, glm::vec2(size.y)));
  knob.fill = Image::Fill::Simple;
  sw.SetParts(track, knob);
  return {sw};
}

Made<Slider> Panel::Slider(std::string name, const Place& place) {
  Object& o = Child(std::move(name), place, kSliderSize);
  const Theme& theme = GetTheme();
  auto& slider = o.Add<engine::Slider>();
  const glm::vec2 size = o.Get<Widget>()->GetPlace().sizeDelta;
  // Half of the height left over goes above the bar and half below: at 56 high that is 14 each.
  Widget::Place bar = Inset(0.0f, size.y * (1.0f - kTrackHeight) * 0.5f);
  AddPiece(*scene_, o, "Track", KitPiece::Pill, theme.track, bar);
  Image& fill = AddPiece(*scene_, o, "Fill", KitPiece::Pill, theme.fill, bar);
  Image& knob = AddPiece(*scene_, o, "Knob", KitPiece::Knob, theme.knob, Widget::At({0.0f, 0.5f}, {0, 0}, glm::vec2(size.y)));
  knob.fill = Image::Fill::Simple;
  slider.SetParts(fill, knob);
  return {slider};
}

Made<Tabs> Panel::Tabs(std::string name, std::initializer_list<std::string_view> tabs, const Place& place) {
  Object& o = Child(std::move(name), place, kTabsSize);
  const Theme& theme = GetTheme();
  auto& row = o.Add<engine::Tabs>();
  // The lower bound of 1 avoids dividing by zero when the list is empty.
  const float share = 1.0f / static_cast<float>(std::max<size_t>(1, tabs.size()));
  int i = 0;
  for (std::string_view text : tabs) {
    Widget::Place p = Widget::Fill();
    // Anchors are fractions of the row, so tabs follow its width: the second of three runs from
    // 1/3 to 2/3.
    p.anchorMin.x = share * static_cast<float>(i);
    p.anchorMax.x = share * static_cast<float>(i + 1);
    p.sizeDelta.x = -6.0f;  // a gap between neighbours
    Image& tab = AddPiece(*scene_, o, "Tab" + std::to_string(i), KitPiece::Card, theme.tabIdle, p);
    AddLabel(tab.GetObject(), text, place.textSize > 0 ? place.textSize : kTextSize * 0.85f, theme.ink, HAlign::Centre);
    row.AddTab(tab);
    ++i;
  }
  return {row};
}

Made<Gauge> Panel::Gauge(std::string name, const Place& place) {
  Object& o = Child(std::move(name), place, kGaugeSize);
  const Theme& theme = GetTheme();
  auto& gauge = o.Add<engine::Gauge>();
  AddPiece(*scene_, o, "Track", KitPiece::Pill, theme.track, Widget::Fill());
  // Gauge::SetValue later changes only anchorMax.x and keeps the rest of this place, the left
  // pivot included.
  Widget::Place f = Widget::Fill();
  f.pivot = {0.0f, 0.5f};
  Image& fill = AddPiece(*scene_, o, "Fill", KitPiece::Pill, theme.fill, f);
  AddPiece(*scene_, o, "Frame", KitPiece::GaugeFrame, theme.ink, Widget::Fill());
  // This applies the starting value of 0 at once, so the fill is hidden until a value is set.
  gauge.SetParts(fill);
  return {gauge};
}

Made<Badge> Panel::Badge(std::string name) {
  const Theme& theme = GetTheme();
  // Skips Child because a badge takes no Place: its object fills the parent, and only the dot is
  // pinned to the top right corner.
  Object& o = object_->CreateChild(std::move(name));
  o.Add<Widget>(Widget::Fill());
  auto& badge = o.Add<engine::Badge>();
  Widget::Place corner = Widget::At({1.0f, 1.0f}, {0, 0}, kBadgeSize);
  corner.pivot = {0.4f, 0.4f};  // hangs over the corner, clear of the label
  Image& dot = AddPiece(*scene_, o, "Dot", KitPiece::Badge, theme.badge, corner);
  dot.fill = Image::Fill::Simple;
  Label& label = AddLabel(dot.GetObject(), "", kTextSize * 0.7f, theme.badgeText, HAlign::Centre);
  // Replaces AddLabel's padding, which would leave the text only 12 of the dot's 44 units.
  label.GetObject().Get<Widget>()->SetPlace(Widget::Fill());
  // With no count and no alert yet, this switches the dot off.
  badge.SetParts(dot.GetObject(), label);
  return {badge};
}

Made<TextInput> Panel::TextInput(std::string name, const Place& place) {
  Object& o = Child(std::move(name), place, kFieldSize);
  const Theme& theme = GetTheme();
  auto& field = o.Add<engine::TextInput>();
  AddPiece(*scene_, o, "Field", KitPiece::Card, theme.card, Widget::Fill());
  Label& label = AddLabel(o, "", place.textSize > 0 ? place.textSize : kTextSize, theme.ink, HAlign::Left);
  const float height = o.Get<Widget>()->GetPlace().sizeDelta.y;
  // The caret starts at the label's left padding, where the text begins; in a field 80 high it is
  // 44 high.
  Widget::Place caretAt = Widget::At({0.0f, 0.5f}, {kTextPadding, 0.0f}, {6.0f, height * 0.55f});
  caretAt.pivot = {0.0f, 0.5f};
  Image& caret = AddPiece(*scene_, o, "Caret", KitPiece::Caret, theme.ink, caretAt);
  field.SetParts(label, caret);
  return {field};
}

Made<ScrollList> Panel::ScrollList(std::string name, const engine::ScrollList::Shape& shape, const Place& place) {
  Object& o = Child(std::move(name), place, kCardSize);
  auto& list = o.Add<engine::ScrollList>();
  list.SetShape(shape);
  return {list};
}

Made<Dimmer> Panel::Dimmer(std::string name) {
  Object& o = object_->CreateChild(std::move(name));
  // Dimmer::OnCreate adds a full-size Widget only when there is none, so it keeps this one and
  // adds just the veil's image.
  o.Add<Widget>(Widget::Fill());
  return {o.Add<engine::Dimmer>()};
}

Made<Blocker> Panel::Blocker(std::string name) {
  Object& o = object_->CreateChild(std::move(name));
  o.Add<Widget>(Widget::Fill());
  // No image is added, so the blocker itself draws nothing, yet it still catches touches.
  return {o.Add<engine::Blocker>()};
}

Popup Panel::PopupFrame(std::string name, std::string_view title, std::string_view body, const Place& place) {
  Panel frame = Card(std::move(name), place);
  const glm::vec2 size = frame.GetObject().Get<Widget>()->GetPlace().sizeDelta;
  Made<Label> t = frame.Text("Title", title, {.at = {0, -40}, .size = {size.x - 60, 60}, .anchor = {0.5f, 1.0f}, .textSize = 40});
  // The body fills what the title and the button row leave, so a long text never runs under them.
  constexpr float kTitleBand = 100, kButtonRow = 110, kButtonGap = 24;
  // Measured from the frame's centre, upwards positive. At the default height of 300 the top is 50
  // and the bottom -16, so the body is 66 high and centred at 17. The frame must be higher than
  // 234 units to leave the body any room.
  const float bodyTop = size.y * 0.5f - kTitleBand, bodyBottom = -size.y * 0.5f + kButtonGap + kButtonRow;
  Made<Label> b = frame.Text("Body", body, {.at = {0, (bodyTop + bodyBottom) * 0.5f}, .size = {size.x - 60, bodyTop - bodyBottom}});
  // Returned empty, for the caller to fill with buttons.
  Panel buttons = frame.Group("Buttons", {.at = {0, kButtonGap}, .size = {size.x - 60, kButtonRow}, .anchor = {0.5f, 0.0f}});
  return {frame, t, b, buttons};
}

}  // namespace engine
