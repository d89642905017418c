#pragma once
// The one include of the GL API: epoxy's loader on the desktop, the browser's WebGL 2 (GL ES 3.0)
// under Emscripten.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
