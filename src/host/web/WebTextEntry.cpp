/*
 * Lends the editing field a text box of the page and hands its changes to the game by polling. The
 * box's listeners leave the latest line and an Enter press on `Module`; TakeEdited and
 * TakeSubmitted pick them up and clear them. Begin fills the box and resets both, and End drops
 * the focus but keeps the box for the next field.
 */
#include "host/web/WebTextEntry.h"

#include <emscripten.h>

#include "host/web/WebPlatform.h"

namespace host::web {
namespace {

// The box sits at the bottom of the page, transparent; 16 px text keeps phones from zooming in.
EM_JS(void, arrowfall_text_begin, (const char* initial, int maxLength), {
  let box = document.getElementById("arrowfall-text");
  if (!box) {
    box = document.createElement("input");
    box.id = "arrowfall-text";
    box.type = "text";
    box.autocomplete = "off";
    box.setAttribute("autocapitalize", "off");
    box.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;font-size:16px;border:0;padding:0";
    // Only the latest line is kept: "a" and then "ab" between two polls reach the game as "ab"
    // alone.
    box.addEventListener("input", () => { Module.arrowfallTextEdited = box.value; });
    box.addEventListener("keydown", (e) => {
      if (e.key === "Enter") { Module.arrowfallTextSubmitted = true; e.preventDefault(); }
    });
    document.body.appendChild(box);
    const canvas = document.getElementById("canvas");
    // Added together with the box, so later fields do not stack up listeners. The wanted flag,
    // cleared at the end of editing, stops a tap from raising the keyboard when no field waits.
    const focusIfWaiting = () => { if (Module.arrowfallTextWanted && document.activeElement !== box) box.focus(); };
    canvas.addEventListener("touchend", focusIfWaiting);
    canvas.addEventListener("mouseup", focusIfWaiting);
  }
  box.value = UTF8ToString(initial);
  box.maxLength = maxLength > 0 ? maxLength : 524288;
  Module.arrowfallTextWanted = true;
  Module.arrowfallTextEdited = undefined;
  Module.arrowfallTextSubmitted = false;
  box.focus();
});

EM_JS(void, arrowfall_text_end, (), {
  Module.arrowfallTextWanted = false;
  const box = document.getElementById("arrowfall-text");
  if (box) box.blur();
});

// The changed line into `buffer`, as ReadPageString reads it; -1 when nothing changed.
EM_JS(int, arrowfall_text_edited, (char* buffer, int size), {
  const line = Module.arrowfallTextEdited;
  if (line === undefined) return -1;
  if (buffer) { stringToUTF8(line, buffer, size); Module.arrowfallTextEdited = undefined; }
  return lengthBytesUTF8(line);
});

EM_JS(int, arrowfall_text_submitted, (), {
  const submitted = !!Module.arrowfallTextSubmitted;
  Module.arrowfallTextSubmitted = false;
  return submitted ? 1 : 0;
});

EM_JS(int, arrowfall_text_focused, (), {
  const box = document.getElementById("arrowfall-text");
  return box && document.activeElement === box ? 1 : 0;
});

}  // namespace

void WebTextEntry::Begin(const std::string& initial, int maxLength) { arrowfall_text_begin(initial.c_str(), maxLength); }

void WebTextEntry::End() { arrowfall_text_end(); }

std::optional<std::string> WebTextEntry::TakeEdited() {
  // A null buffer leaves the edit pending, so this check loses nothing; it also keeps -1 from
  // reaching ReadPageString as a length. A line the player has emptied has length 0 and comes back
  // as an empty string, not as nullopt.
  if (arrowfall_text_edited(nullptr, 0) < 0) return std::nullopt;
  return ReadPageString(arrowfall_text_edited);
}

bool WebTextEntry::TakeSubmitted() { return arrowfall_text_submitted() != 0; }

bool TextEntryHasFocus() { return arrowfall_text_focused() != 0; }

}  // namespace host::web
