// The audio facility's JavaScript (see audio.cpp). Values cross as embind
// handles: Emval.toValue reads one the C++ side passes, Emval.toHandle
// makes one that the C++ side takes over.
mergeInto(LibraryManager.library, {
  // fetch + decodeAudioData as one promise; a response that is not ok
  // rejects with {status}.
  page_audio_fetch_decode__deps: ['$Emval'],
  page_audio_fetch_decode: function (ctx, url) {
    var context = Emval.toValue(ctx);
    var decoded = fetch(UTF8ToString(url)).then(function (r) {
      if (!r.ok) throw { status: r.status };
      return r.arrayBuffer();
    }).then(function (bytes) {
      return new Promise(function (ok, fail) { context.decodeAudioData(bytes, ok, fail); });
    });
    return Emval.toHandle(decoded);
  },

  // Resumes the context. A refusal (no user gesture yet) must not surface
  // as an unhandled rejection, nor throw into C++.
  page_audio_resume__deps: ['$Emval'],
  page_audio_resume: function (ctx) {
    try {
      var p = Emval.toValue(ctx).resume();
      if (p !== undefined) p.catch(function () {});
    } catch (e) {
    }
  },

  // Suspends the context, quietly as resuming.
  page_audio_suspend__deps: ['$Emval'],
  page_audio_suspend: function (ctx) {
    try {
      var p = Emval.toValue(ctx).suspend();
      if (p !== undefined) p.catch(function () {});
    } catch (e) {
    }
  },
});
