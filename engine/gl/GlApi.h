#pragma once
// Where GL functions come from. On the desktop libepoxy resolves them for
// whichever context SDL made (GL 3.3 core or GLES 3); every GL file of the
// renderer includes this header and no other GL header, so another loader
// (a browser's WebGL 2 through GLES 3 headers) is a change to this file only.

#include <epoxy/gl.h>
