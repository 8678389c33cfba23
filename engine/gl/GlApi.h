#pragma once
// Where GL functions come from. On the desktop libepoxy resolves them for
// whichever context SDL made (GL 3.3 core or GLES 3); in a browser they are
// WebGL 2 through the compiler's GLES 3 headers. Every GL file of the
// renderer includes this header and no other GL header.

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
