// The page's overrides of the compiler's own script functions.
mergeInto(LibraryManager.library, {
  // The drawing buffer's density is capped: past two device pixels per CSS
  // pixel a phone's screen shows no sharper picture, and each frame costs
  // the square. The canvas keeps its CSS size; SDL sizes the buffer by this.
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio == "number" && devicePixelRatio) || 1.0;
    return Math.min(ratio, Module.rollerMaxDensity || 2);
  },
});
