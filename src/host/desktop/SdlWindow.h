#pragma once
// The desktop window: SDL2 with an OpenGL ES 3.0 context, vsync on where the driver allows.
// Owns SDL's video subsystem for its life.
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

namespace host::desktop {

class SdlWindow {
 public:
  // Throws std::runtime_error with SDL's message when no window or context can be had.
  SdlWindow(const std::string& title, glm::ivec2 size);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  glm::ivec2 DrawableSize() const;
  glm::ivec2 WindowSize() const;
  void Swap() { SDL_GL_SwapWindow(window_); }
  SDL_Window* Get() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace host::desktop
