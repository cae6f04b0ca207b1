#pragma once
// The one GL header of the engine: OpenGL ES 3.0 on the desktop, WebGL 2 in the browser (the
// same API). Nothing outside src/engine/render/ draws.
#include <GLES3/gl3.h>
