// The canvas facility's JavaScript (see canvas.cpp): one replay of a draw
// list per call, and the images and patterns kept here by handle. Any
// failure of the browser is swallowed; a bad image loads as 0.
mergeInto(LibraryManager.library, {
  // Written out as it stands: a library object would lose its Map.
  $pageCanvas: '{ items: new Map(), next: 1 }',
  $pageCanvasKeep__deps: ['$pageCanvas'],
  $pageCanvasKeep: function (item) {
    var id = pageCanvas.next++;
    pageCanvas.items.set(id, item);
    return id;
  },
  $pageCanvasWhenImage__deps: ['$pageCanvasKeep'],
  $pageCanvasWhenImage: function (img, done, url) {
    img.onload = function () {
      if (url) URL.revokeObjectURL(url);
      done(pageCanvasKeep(img));
    };
    img.onerror = function () {
      if (url) URL.revokeObjectURL(url);
      done(0);
    };
  },

  page_canvas_replay__deps: ['$Emval', '$pageCanvas'],
  page_canvas_replay: function (canvas, codes, count, texts, scale) {
    var node = Emval.toValue(canvas);
    var words = Emval.toValue(texts);
    var ctx = node.getContext('2d');
    if (!ctx) return;
    var list = HEAPF64.subarray(codes >> 3, (codes >> 3) + count);
    var items = pageCanvas.items;
    var args = [];
    var call = -1;
    // Kinds: 0 call, 1 number, 2 text, 3 flag, 4 image, 5 pattern, 6 absent.
    function value(kind, v) {
      if (kind === 2) return words[v];
      if (kind === 3) return v !== 0;
      if (kind === 4 || kind === 5) return items.get(v);
      if (kind === 6) return undefined;
      return v;
    }
    function perform() {
      var a = args;
      switch (call) {
        case 0: ctx.fillStyle = a[0] || '#000'; break;
        case 1: ctx.strokeStyle = a[0] || '#000'; break;
        case 2: ctx.lineWidth = a[0]; break;
        case 3: ctx.font = a[0]; break;
        case 4: ctx.textAlign = a[0]; break;
        case 5: ctx.fillRect(a[0], a[1], a[2], a[3]); break;
        case 6: ctx.strokeRect(a[0], a[1], a[2], a[3]); break;
        case 7: if (a[3] === undefined) ctx.fillText(a[0], a[1], a[2]); else ctx.fillText(a[0], a[1], a[2], a[3]); break;
        case 8: if (a[0]) ctx.drawImage(a[0], a[1], a[2]); break;
        case 9: if (a[0]) ctx.drawImage(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
        case 10: ctx.beginPath(); break;
        case 11: ctx.closePath(); break;
        case 12: ctx.moveTo(a[0], a[1]); break;
        case 13: ctx.lineTo(a[0], a[1]); break;
        case 14: ctx.quadraticCurveTo(a[0], a[1], a[2], a[3]); break;
        case 15: ctx.arc(a[0], a[1], a[2], a[3], a[4], a[5]); break;
        case 16: ctx.rect(a[0], a[1], a[2], a[3]); break;
        case 17: ctx.clip(); break;
        case 18: ctx.fill(); break;
        case 19: ctx.stroke(); break;
        case 20: ctx.save(); break;
        case 21: ctx.restore(); break;
      }
    }
    try {
      ctx.setTransform(scale, 0, 0, scale, 0, 0);
      ctx.imageSmoothingEnabled = false;
      for (var i = 0; i < count; i += 2) {
        var kind = list[i];
        if (kind === 0) {
          if (call >= 0) perform();
          call = list[i + 1];
          args = [];
        } else {
          args.push(value(kind, list[i + 1]));
        }
      }
      if (call >= 0) perform();
    } catch (e) {}
  },

  page_canvas_pattern__deps: ['$pageCanvasKeep'],
  page_canvas_pattern: function (width, height, rgba) {
    try {
      var tile = document.createElement('canvas');
      tile.width = width;
      tile.height = height;
      var tctx = tile.getContext('2d');
      var data = new ImageData(new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4)), width, height);
      tctx.putImageData(data, 0, 0);
      var pattern = tctx.createPattern(tile, 'repeat');
      return pattern ? pageCanvasKeep(pattern) : 0;
    } catch (e) {
      return 0;
    }
  },

  page_canvas_load__deps: ['$Emval', '$pageCanvasWhenImage'],
  page_canvas_load: function (url, done) {
    var callback = Emval.toValue(done);
    try {
      var img = new Image();
      pageCanvasWhenImage(img, callback, null);
      img.src = UTF8ToString(url);
    } catch (e) {
      setTimeout(function () { callback(0); }, 0);
    }
  },

  page_canvas_decode__deps: ['$Emval', '$pageCanvasWhenImage'],
  page_canvas_decode: function (bytes, length, done) {
    var callback = Emval.toValue(done);
    try {
      var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], { type: 'image/png' });
      var url = URL.createObjectURL(blob);
      var img = new Image();
      pageCanvasWhenImage(img, callback, url);
      img.src = url;
    } catch (e) {
      setTimeout(function () { callback(0); }, 0);
    }
  },

  page_canvas_image_width__deps: ['$pageCanvas'],
  page_canvas_image_width: function (image) {
    var img = pageCanvas.items.get(image);
    return img && img.naturalWidth ? img.naturalWidth : 0;
  },

  page_canvas_image_height__deps: ['$pageCanvas'],
  page_canvas_image_height: function (image) {
    var img = pageCanvas.items.get(image);
    return img && img.naturalHeight ? img.naturalHeight : 0;
  },

  page_canvas_image_pixels__deps: ['$pageCanvas'],
  page_canvas_image_pixels: function (image, out, length) {
    try {
      var img = pageCanvas.items.get(image);
      if (!img || !img.naturalWidth) return 0;
      var w = img.naturalWidth, h = img.naturalHeight;
      if (w * h * 4 !== length) return 0;
      var c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      var cctx = c.getContext('2d');
      cctx.drawImage(img, 0, 0);
      HEAPU8.set(cctx.getImageData(0, 0, w, h).data, out);
      return 1;
    } catch (e) {
      return 0;
    }
  },
});
