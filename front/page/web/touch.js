// The touch facility's JavaScript (see touch.cpp): four listeners that are
// not passive, so that while the game takes touches their default (scroll,
// zoom, the synthetic click) is prevented.
mergeInto(LibraryManager.library, {
  // Written out as it stands: a library object would lose its Map.
  $pageTouch: '{ listeners: new Map(), next: 1 }',

  page_touch_listen__deps: ['$Emval', '$pageTouch'],
  page_touch_listen: function (target, callback) {
    var node = Emval.toValue(target);
    var fire = Emval.toValue(callback);
    var entry = { node: node, taking: false, handlers: {} };
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
      var handler = function (event) {
        var changed = [];
        var list = event.changedTouches || [];
        for (var i = 0; i < list.length; i++) {
          changed.push({ id: list[i].identifier, x: list[i].pageX, y: list[i].pageY });
        }
        if (entry.taking && event.cancelable) event.preventDefault();
        fire({ type: type.substring(5), changed: changed, time: event.timeStamp });
      };
      entry.handlers[type] = handler;
      node.addEventListener(type, handler, { passive: false });
    });
    var id = pageTouch.next++;
    pageTouch.listeners.set(id, entry);
    return id;
  },

  page_touch_take__deps: ['$pageTouch'],
  page_touch_take: function (id, taking) {
    var entry = pageTouch.listeners.get(id);
    if (entry) entry.taking = !!taking;
  },

  page_touch_stop__deps: ['$pageTouch'],
  page_touch_stop: function (id) {
    var entry = pageTouch.listeners.get(id);
    if (!entry) return;
    Object.keys(entry.handlers).forEach(function (type) {
      entry.node.removeEventListener(type, entry.handlers[type], { passive: false });
    });
    pageTouch.listeners.delete(id);
  },
});
