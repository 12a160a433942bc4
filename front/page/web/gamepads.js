// Reads the page's game pads for web/gamepads.cpp. Reading them can throw
// (a page that may not use pads), and a JavaScript exception must not
// unwind through the game's WebAssembly frames, so the call is guarded here.
mergeInto(LibraryManager.library, {
  pageReadGamepads__deps: ['$Emval'],
  pageReadGamepads: function () {
    var nav = typeof navigator === 'undefined' ? undefined : navigator;
    if (!nav || typeof nav.getGamepads !== 'function') return Emval.toHandle({ support: 'none' });
    try {
      return Emval.toHandle({ support: 'ok', pads: nav.getGamepads() });
    } catch (e) {
      return Emval.toHandle({ support: 'blocked' });
    }
  },
});
