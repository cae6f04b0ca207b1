#pragma once
// The page's events, turned into the engine's input: touches by finger, the mouse as finger 0,
// the game's keys, and the page being hidden (the pause) or losing focus (nothing stays held).
namespace host::web {

class WebHost;

void ListenToPage(WebHost& host);

}  // namespace host::web
