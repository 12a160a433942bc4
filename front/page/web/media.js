// The music path's JavaScript (see media.cpp). Every promise handed to C++
// resolves, never rejects: a refusal or failure arrives as its text.
mergeInto(LibraryManager.library, {
  // element.play(): null once playback began, else the refusal's text.
  page_media_play__deps: ['$Emval'],
  page_media_play: function (el) {
    var element = Emval.toValue(el);
    var settled;
    try {
      var p = element.play();
      settled = p === undefined ? Promise.resolve(null)
                                : p.then(function () { return null; }, function (e) { return String(e); });
    } catch (e) {
      settled = Promise.resolve(String(e));
    }
    return Emval.toHandle(settled);
  },

  // fetch(url) with its bytes: {ok, status, statusText, bytes} or {error}.
  page_media_fetch__deps: ['$Emval'],
  page_media_fetch: function (url) {
    var answer = fetch(UTF8ToString(url)).then(function (r) {
      if (!r.ok) return { ok: false, status: r.status, statusText: r.statusText };
      return r.arrayBuffer().then(function (bytes) {
        return { ok: true, status: r.status, statusText: r.statusText, bytes: bytes };
      });
    }).catch(function (e) { return { ok: false, status: 0, statusText: '', error: String(e) }; });
    return Emval.toHandle(answer);
  },

  // An object URL of a blob of the bytes, typed.
  page_media_object_url__deps: ['$Emval'],
  page_media_object_url: function (bytes, type) {
    try {
      var blob = new Blob([Emval.toValue(bytes)], { type: UTF8ToString(type) });
      return Emval.toHandle(URL.createObjectURL(blob));
    } catch (e) {
      return Emval.toHandle('');
    }
  },

  // decodeAudioData on a copy of the bytes: {buffer} or {error}.
  page_media_decode__deps: ['$Emval'],
  page_media_decode: function (ctx, bytes) {
    var context = Emval.toValue(ctx);
    var copy = Emval.toValue(bytes).slice(0);
    var answer = new Promise(function (ok, fail) {
      try {
        context.decodeAudioData(copy, ok, fail);
      } catch (e) {
        fail(e);
      }
    }).then(function (b) { return { buffer: b }; }, function (e) { return { error: String(e) }; });
    return Emval.toHandle(answer);
  },
});
