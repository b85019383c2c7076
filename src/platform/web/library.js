// The browser's side of the web front end: the canvas, pictures, text,
// sound, storage and the page's events. The C++ side (WebFrontEnd.cpp and
// its neighbours) calls these functions; they call back only through the
// front end's exported functions.

var ZelquorLibrary = {
  $ZQ: {
    frontEnd: 0,
    canvas: null,
    ctx: null,
    pictures: [],        // by id: {name, image, state: 'new'|'loading'|'ready'|'failed', wanted: asked for by a frame}
    pictureIds: {},
    tinted: null,        // tinted copies of pictures, by id and colour
    layouts: null,       // laid-out texts, by everything that shapes them
    sounds: {},
    audio: null,
    timer: 0,
    animationFrame: 0,
    wantedAt: Infinity,
    leaving: false,
    fontFamily: '"Zelquor Sans", "DejaVu Sans", "Noto Sans", sans-serif',
    kShrinkStep: 0.92,

    color: function (r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
    },

    // The corners, as the draw list gives them (lower-left, lower-right,
    // upper-right, upper-left, rows from the top), map a box of w × h
    // onto the canvas.
    place: function (ctx, cornersPtr, w, h, snap) {
      var c = HEAPF32.subarray(cornersPtr >> 2, (cornersPtr >> 2) + 8);
      var llx = c[0], lly = c[1], urx = c[4], ury = c[5], ulx = c[6], uly = c[7];
      if (snap) {
        var x0 = Math.round(ulx), y0 = Math.round(uly), x1 = Math.round(urx), y1 = Math.round(lly);
        ctx.setTransform((x1 - x0) / w, 0, 0, (y1 - y0) / h, x0, y0);
        return;
      }
      ctx.setTransform((urx - ulx) / w, (ury - uly) / w, (llx - ulx) / h, (lly - uly) / h, ulx, uly);
    },

    font: function (px, bold) {
      return (bold ? 'bold ' : '') + px.toFixed(2) + 'px ' + ZQ.fontFamily;
    },

    // Breaks a text into lines no wider than width where it can, between
    // words only: a word too long for the line stays whole and the text
    // does not fit, so that it shrinks instead, as on the desktop.
    breakLines: function (ctx, content, width, wrap) {
      var paragraphs = content.split('\n');
      if (!wrap) return paragraphs;
      var lines = [];
      paragraphs.forEach(function (paragraph) {
        var line = '';
        paragraph.split(' ').forEach(function (word) {
          var tried = line === '' ? word : line + ' ' + word;
          if (line === '' || ctx.measureText(tried).width <= width) {
            line = tried;
            return;
          }
          lines.push(line);
          line = word;
        });
        lines.push(line);
      });
      return lines;
    },

    keepInkInside: function (at, inkStart, inkSize, box) {
      if (inkSize > box) return at;
      var start = at + inkStart;
      if (start < 0) return at - start;
      var end = start + inkSize;
      return end > box ? at - (end - box) : at;
    },

    // The text laid out at a size in a box of boxW × boxH pixels: its lines,
    // where each goes, its ink, and whether it fits.
    layout: function (content, px, bold, wrap, hAlign, vAlign, boxW, boxH) {
      var key = [content, px, bold, wrap, hAlign, vAlign, boxW, boxH].join('\u0001');
      var known = ZQ.layouts.get(key);
      if (known) return known;
      var ctx = ZQ.ctx;
      ctx.save();
      ctx.font = ZQ.font(px, bold);
      var lines = ZQ.breakLines(ctx, content, boxW, wrap);
      var metrics = lines.map(function (line) { return ctx.measureText(line); });
      ctx.restore();
      var ascent = 0, descent = 0;
      metrics.forEach(function (m) {
        ascent = Math.max(ascent, m.fontBoundingBoxAscent);
        descent = Math.max(descent, m.fontBoundingBoxDescent);
      });
      var lineHeight = ascent + descent;
      var logicalW = 0;
      metrics.forEach(function (m) { logicalW = Math.max(logicalW, m.width); });
      var logicalH = lineHeight * lines.length;
      // A wrapped layout is as wide as the box; one that does not wrap as its
      // longest line, placed in the box by its alignment.
      var layoutW = wrap ? boxW : logicalW;
      var x = 0;
      if (!wrap && hAlign === 1) x = (boxW - logicalW) / 2;
      if (!wrap && hAlign === 2) x = boxW - logicalW;
      var y = 0;
      if (vAlign === 1) y = (boxH - logicalH) / 2;
      if (vAlign === 2) y = boxH - logicalH;
      var placed = [];
      var inkL = Infinity, inkT = Infinity, inkR = -Infinity, inkB = -Infinity;
      lines.forEach(function (line, i) {
        var m = metrics[i];
        var lineX = hAlign === 0 ? 0 : hAlign === 1 ? (layoutW - m.width) / 2 : layoutW - m.width;
        var baseline = i * lineHeight + ascent;
        placed.push({text: line, x: lineX, baseline: baseline});
        if (line.trim() === '') return;
        inkL = Math.min(inkL, lineX - m.actualBoundingBoxLeft);
        inkR = Math.max(inkR, lineX + m.actualBoundingBoxRight);
        inkT = Math.min(inkT, baseline - m.actualBoundingBoxAscent);
        inkB = Math.max(inkB, baseline + m.actualBoundingBoxDescent);
      });
      var inkW = inkR > inkL ? inkR - inkL : 0, inkH = inkB > inkT ? inkB - inkT : 0;
      if (inkW === 0) { inkL = 0; inkT = 0; }
      x = ZQ.keepInkInside(x, inkL, inkW, boxW);
      y = ZQ.keepInkInside(y, inkT, inkH, boxH);
      var result = {
        lines: placed, x: x, y: y, px: px,
        fits: logicalW <= boxW + 0.01 && logicalH <= boxH + 0.01 && inkW <= boxW && inkH <= boxH,
        inkL: x + inkL, inkT: y + inkT, inkW: inkW, inkH: inkH,
      };
      if (ZQ.layouts.size > 2000) ZQ.layouts.clear();
      ZQ.layouts.set(key, result);
      return result;
    },

    idOf: function (name) {
      if (ZQ.pictureIds[name] !== undefined) return ZQ.pictureIds[name];
      var id = ZQ.pictures.length;
      ZQ.pictures.push({name: name, image: null, state: 'new', wanted: false});
      ZQ.pictureIds[name] = id;
      return id;
    },

    picture: function (id) {
      var picture = ZQ.pictures[id];
      if (picture.state !== 'new') return picture;
      picture.state = 'loading';
      var image = new Image();
      image.decoding = 'async';
      // A frame held back for this picture goes on; one loaded ahead of
      // time costs nothing until it is drawn.
      image.onload = function () {
        picture.image = image;
        picture.state = 'ready';
        if (picture.wanted) ZQ.schedule(0);
      };
      image.onerror = function () {
        picture.state = 'failed';
        console.error('Missing picture "' + picture.name + '"');
        if (picture.wanted) ZQ.schedule(0);
      };
      image.src = 'art/' + picture.name + '.webp';
      return picture;
    },

    tintedPicture: function (id, r, g, b) {
      var key = id + ':' + r + ':' + g + ':' + b;
      var known = ZQ.tinted.get(key);
      if (known) return known;
      var image = ZQ.pictures[id].image;
      var copy = document.createElement('canvas');
      copy.width = image.naturalWidth;
      copy.height = image.naturalHeight;
      var c = copy.getContext('2d');
      c.fillStyle = ZQ.color(r, g, b, 1);
      c.fillRect(0, 0, copy.width, copy.height);
      c.globalCompositeOperation = 'multiply';
      c.drawImage(image, 0, 0);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(image, 0, 0);
      if (ZQ.tinted.size > 64) ZQ.tinted.clear();
      ZQ.tinted.set(key, copy);
      return copy;
    },

    redraw: function () {
      if (!ZQ.frontEnd) return;
      _zelquor_redraw(ZQ.frontEnd);
      ZQ.schedule(0);
    },

    // The next frame after waitMs, on the browser's animation frame; none
    // while the page is hidden or when only input can change anything.
    schedule: function (waitMs) {
      if (document.hidden || ZQ.leaving || !(waitMs < Infinity)) return;
      var at = performance.now() + waitMs;
      if (ZQ.animationFrame || (ZQ.timer && ZQ.wantedAt <= at)) return;
      clearTimeout(ZQ.timer);
      ZQ.timer = 0;
      ZQ.wantedAt = at;
      var ask = function () {
        ZQ.timer = 0;
        ZQ.animationFrame = requestAnimationFrame(ZQ.frame);
      };
      // An animation frame comes within a frame's time anyway.
      if (waitMs <= 16) ask(); else ZQ.timer = setTimeout(ask, waitMs - 8);
    },

    frame: function () {
      ZQ.animationFrame = 0;
      ZQ.wantedAt = Infinity;
      if (document.hidden) return;
      var wait = _zelquor_frame(ZQ.frontEnd, performance.now());
      ZQ.schedule(wait);
    },

    // Out of sight, the game's time stands still and no frame is asked for;
    // back in sight, it goes on from where it stood.
    visibility: function (hidden) {
      _zelquor_hidden(ZQ.frontEnd, hidden ? 1 : 0);
      if (!hidden) {
        ZQ.redraw();
        return;
      }
      cancelAnimationFrame(ZQ.animationFrame);
      clearTimeout(ZQ.timer);
      ZQ.animationFrame = 0;
      ZQ.timer = 0;
      ZQ.wantedAt = Infinity;
    },

    resize: function () {
      var dpr = window.devicePixelRatio || 1;
      var cssW = window.innerWidth, cssH = window.innerHeight;
      var w = Math.max(1, Math.round(cssW * dpr)), h = Math.max(1, Math.round(cssH * dpr));
      ZQ.canvas.style.width = cssW + 'px';
      ZQ.canvas.style.height = cssH + 'px';
      if (ZQ.canvas.width !== w || ZQ.canvas.height !== h) {
        ZQ.canvas.width = w;
        ZQ.canvas.height = h;
        ZQ.layouts.clear();
      }
      _zelquor_resize(ZQ.frontEnd, w, h);
      ZQ.schedule(0);
    },

    pointer: function (event, phase) {
      if (event.pointerType === 'mouse' && event.button !== 0 && phase !== 1) return;
      var rect = ZQ.canvas.getBoundingClientRect();
      var x = (event.clientX - rect.left) * ZQ.canvas.width / Math.max(rect.width, 1);
      var y = (event.clientY - rect.top) * ZQ.canvas.height / Math.max(rect.height, 1);
      if (phase === 0) {
        ZQ.resumeAudio();
        try { ZQ.canvas.setPointerCapture(event.pointerId); } catch (e) { /* already gone */ }
      }
      _zelquor_pointer(ZQ.frontEnd, phase, event.pointerId, event.pointerType === 'mouse' ? 1 : 0, x, y);
      event.preventDefault();
      ZQ.schedule(0);
    },

    // The browser's back gesture comes as a step back in the page's history:
    // one entry of the game's own is kept above the page, taken back by the
    // gesture and put back after the game has seen it.
    armBack: function () {
      if (!history.state || !history.state.zelquorGame) history.pushState({zelquorGame: true}, '');
    },

    back: function () {
      if (ZQ.leaving) return;
      _zelquor_back(ZQ.frontEnd);
      ZQ.schedule(0);
    },

    edit: function (redo) {
      if (ZQ.leaving) return;
      _zelquor_edit(ZQ.frontEnd, redo ? 1 : 0);
      ZQ.schedule(0);
    },

    resumeAudio: function () {
      if (ZQ.audio && ZQ.audio.state === 'suspended') ZQ.audio.resume();
    },

    audioContext: function () {
      if (ZQ.audio) return ZQ.audio;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      ZQ.audio = new Context();
      return ZQ.audio;
    },

    // Every picture, once the menu shows, so that a game's cards draw at once
    // and the offline copy holds them all.
    preloadPictures: function () {
      var names = [];
      try {
        names = FS.readFile('/art/index.txt', {encoding: 'utf8'}).split('\n')
          .map(function (line) { return line.split(' '); })
          .filter(function (fields) { return fields[0] === 'picture' && fields[1]; })
          .map(function (fields) { return fields[1]; });
      } catch (e) { return; }
      var next = function (deadline) {
        while (names.length && (!deadline || deadline.timeRemaining() > 2)) {
          ZQ.picture(ZQ.idOf(names.shift()));
        }
        if (names.length) (window.requestIdleCallback || setTimeout)(next);
      };
      (window.requestIdleCallback || setTimeout)(next);
    },
  },

  zq_start__deps: ['$ZQ'],
  zq_start: function (frontEnd) {
    ZQ.frontEnd = frontEnd;
    ZQ.tinted = new Map();
    ZQ.layouts = new Map();
    Module.zelquorFrontEnd = frontEnd;
    ZQ.canvas = Module.canvas || document.getElementById('game');
    ZQ.ctx = ZQ.canvas.getContext('2d', {alpha: false});
    var canvas = ZQ.canvas;
    canvas.addEventListener('pointerdown', function (e) { ZQ.pointer(e, 0); });
    canvas.addEventListener('pointermove', function (e) { ZQ.pointer(e, 1); });
    canvas.addEventListener('pointerup', function (e) { ZQ.pointer(e, 2); });
    canvas.addEventListener('pointercancel', function (e) { ZQ.pointer(e, 3); });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('resize', ZQ.resize);
    window.addEventListener('keydown', function (e) {
      if (e.repeat) return;
      if (e.key === 'Escape') ZQ.back();
      // Ctrl+Z takes a move back; Ctrl+Shift+Z or Ctrl+Y makes it again (Cmd on a Mac).
      var key = e.key.toLowerCase();
      if (!(e.ctrlKey || e.metaKey) || e.altKey || (key !== 'z' && key !== 'y')) return;
      e.preventDefault();
      ZQ.edit(key === 'y' || e.shiftKey);
    });
    window.addEventListener('popstate', function () {
      if (ZQ.leaving) return;
      ZQ.armBack();
      ZQ.back();
    });
    document.addEventListener('visibilitychange', function () { ZQ.visibility(document.hidden); });
    // A page kept in the back-forward cache leaves and returns so.
    window.addEventListener('pagehide', function () { ZQ.visibility(true); });
    window.addEventListener('pageshow', function () { ZQ.visibility(document.hidden); });
    ZQ.armBack();
    ZQ.resize();
  },

  zq_schedule__deps: ['$ZQ'],
  zq_schedule: function (waitMs) { ZQ.schedule(waitMs); },

  // The game quit on its first screen: the page goes back to where the
  // player came from, past the game's own history entry. Opened with no
  // page before it, an installed game closes its window, and a tab that
  // cannot starts the game afresh rather than stand still.
  zq_leave__deps: ['$ZQ'],
  zq_leave: function () {
    ZQ.leaving = true;
    var steps = history.state && history.state.zelquorGame ? 2 : 1;
    history.go(-steps);
    setTimeout(function () {
      if (document.hidden) return;
      window.close();
      setTimeout(function () { if (!document.hidden) location.reload(); }, 200);
    }, 500);
  },

  zq_paint_begin__deps: ['$ZQ'],
  zq_paint_begin: function (boxesPtr, count, r, g, b, a) {
    var ctx = ZQ.ctx;
    var boxes = HEAP32.subarray(boxesPtr >> 2, (boxesPtr >> 2) + count * 4);
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    for (var i = 0; i < count; i++) ctx.rect(boxes[i * 4], boxes[i * 4 + 1], boxes[i * 4 + 2], boxes[i * 4 + 3]);
    ctx.clip();
    ctx.fillStyle = ZQ.color(r, g, b, 1);
    for (var j = 0; j < count; j++) ctx.fillRect(boxes[j * 4], boxes[j * 4 + 1], boxes[j * 4 + 2], boxes[j * 4 + 3]);
  },

  zq_paint_end__deps: ['$ZQ'],
  zq_paint_end: function () {
    ZQ.ctx.restore();
  },

  zq_fill__deps: ['$ZQ'],
  zq_fill: function (corners, upright, r, g, b, a) {
    var ctx = ZQ.ctx;
    ZQ.place(ctx, corners, 1, 1, upright);
    ctx.globalAlpha = 1;
    ctx.fillStyle = ZQ.color(r, g, b, a);
    ctx.fillRect(0, 0, 1, 1);
  },

  zq_rounded__deps: ['$ZQ'],
  zq_rounded: function (corners, upright, w, h, radius, r, g, b, a) {
    var ctx = ZQ.ctx;
    ZQ.place(ctx, corners, w, h, upright);
    ctx.globalAlpha = 1;
    ctx.fillStyle = ZQ.color(r, g, b, a);
    var rr = Math.max(0, Math.min(radius, w / 2, h / 2));
    ctx.beginPath();
    ctx.moveTo(rr, 0);
    ctx.arcTo(w, 0, w, h, rr);
    ctx.arcTo(w, h, 0, h, rr);
    ctx.arcTo(0, h, 0, 0, rr);
    ctx.arcTo(0, 0, w, 0, rr);
    ctx.closePath();
    ctx.fill();
  },

  zq_picture_id__deps: ['$ZQ'],
  zq_picture_id: function (namePtr) {
    return ZQ.idOf(UTF8ToString(namePtr));
  },

  // Whether a picture can be drawn now: loaded, or known to be missing.
  // Asking starts its loading.
  zq_picture_ready__deps: ['$ZQ'],
  zq_picture_ready: function (id) {
    var picture = ZQ.picture(id);
    picture.wanted = true;
    return picture.state === 'ready' || picture.state === 'failed' ? 1 : 0;
  },

  zq_picture__deps: ['$ZQ'],
  zq_picture: function (id, corners, upright, sx, sy, sw, sh, r, g, b, a) {
    var picture = ZQ.pictures[id];
    if (!picture || picture.state !== 'ready' || sw <= 0 || sh <= 0) return;
    var ctx = ZQ.ctx;
    var white = r > 0.999 && g > 0.999 && b > 0.999;
    var source = white ? picture.image : ZQ.tintedPicture(id, r, g, b);
    ZQ.place(ctx, corners, 1, 1, upright);
    ctx.globalAlpha = a;
    ctx.drawImage(source, sx, sy, sw, sh, 0, 0, 1, 1);
    ctx.globalAlpha = 1;
  },

  zq_text__deps: ['$ZQ'],
  zq_text: function (corners, upright, w, h, contentPtr, px, minPx, bold, wrap, hAlign, vAlign, r, g, b, a) {
    if (w <= 0 || h <= 0) return;
    var content = UTF8ToString(contentPtr);
    var smallest = minPx > 0 ? minPx : px;
    var laid = ZQ.layout(content, px, bold, wrap, hAlign, vAlign, w, h);
    while (!laid.fits && px > smallest) {
      px = Math.max(smallest, px * ZQ.kShrinkStep);
      laid = ZQ.layout(content, px, bold, wrap, hAlign, vAlign, w, h);
    }
    var ctx = ZQ.ctx;
    ZQ.place(ctx, corners, w, h, upright);
    ctx.save();
    ctx.beginPath();
    ctx.rect(0, 0, w, h);
    ctx.clip();
    ctx.font = ZQ.font(laid.px, bold);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    ctx.fillStyle = ZQ.color(r, g, b, a);
    laid.lines.forEach(function (line) { ctx.fillText(line.text, laid.x + line.x, laid.y + line.baseline); });
    ctx.restore();
  },

  zq_measure_text__deps: ['$ZQ'],
  zq_measure_text: function (contentPtr, px, bold, wrap, hAlign, vAlign, boxW, boxH, out) {
    var laid = ZQ.layout(UTF8ToString(contentPtr), px, bold, wrap, hAlign, vAlign, boxW, boxH);
    var at = out >> 2;
    HEAPF32[at] = laid.inkL;
    HEAPF32[at + 1] = laid.inkT;
    HEAPF32[at + 2] = laid.inkW;
    HEAPF32[at + 3] = laid.inkH;
    return laid.fits ? 1 : 0;
  },

  zq_play_sound__deps: ['$ZQ'],
  zq_play_sound: function (namePtr) {
    var name = UTF8ToString(namePtr);
    var context = ZQ.audioContext();
    if (!context) return;
    var start = function (buffer) {
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.start();
    };
    var known = ZQ.sounds[name];
    if (known instanceof AudioBuffer) return start(known);
    if (known) return;  // still on its way: this one is skipped
    ZQ.sounds[name] = 'loading';
    fetch('art/' + name + '.wav')
      .then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.arrayBuffer();
      })
      .then(function (bytes) { return context.decodeAudioData(bytes); })
      .then(function (buffer) { ZQ.sounds[name] = buffer; start(buffer); })
      .catch(function (error) {
        delete ZQ.sounds[name];
        console.error('Cannot play the sound "' + name + '": ' + error.message);
      });
  },

  zq_language: function () {
    var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return allocateUTF8(languages[0] || '');
  },

  zq_touch_screen: function () {
    return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0;
  },

  // A page of the game's own, such as the privacy policy, in a new tab that
  // cannot reach back into the game.
  zq_open_url: function (urlPtr) {
    var url = UTF8ToString(urlPtr);
    if (!/^https?:\/\//i.test(url)) {
      console.error('Not opening "' + url + '": not a web address');
      return;
    }
    window.open(url, '_blank', 'noopener,noreferrer');
  },

  // 2: kept and changed; 1: read, but it refuses changes (full, say); 0: none.
  zq_storage_available: function () {
    var storage;
    try {
      storage = window.localStorage;
      storage.getItem('zelquor.probe');
    } catch (e) {
      return 0;
    }
    try {
      var probe = 'zelquor.probe';
      storage.setItem(probe, probe);
      storage.removeItem(probe);
      return 2;
    } catch (e) {
      return 1;
    }
  },

  // A lone UTF-16 surrogate as U+FFFD: Emscripten's encoder would join a
  // lone high one with the character after it into one wrong character.
  $wellFormed: function (text) {
    if (typeof text.toWellFormed === 'function') return text.toWellFormed();
    return text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');
  },

  zq_storage_get__deps: ['$wellFormed'],
  zq_storage_get: function (keyPtr) {
    try {
      var value = window.localStorage.getItem(UTF8ToString(keyPtr));
      return value === null ? 0 : allocateUTF8(wellFormed(value));
    } catch (e) {
      return 0;
    }
  },

  // Null when kept, else the browser's reason.
  zq_storage_set: function (keyPtr, valuePtr) {
    try {
      window.localStorage.setItem(UTF8ToString(keyPtr), UTF8ToString(valuePtr));
      return 0;
    } catch (e) {
      return allocateUTF8((e && e.name ? e.name + ': ' : '') + (e && e.message ? e.message : String(e)));
    }
  },

  zq_storage_remove: function (keyPtr) {
    try {
      window.localStorage.removeItem(UTF8ToString(keyPtr));
    } catch (e) { /* nothing kept to remove */ }
  },

  zq_frame_drawn__deps: ['$ZQ'],
  zq_frame_drawn: function (engineMs, drawMs, screenPtr, menu) {
    var page = window.zelquor;
    if (!page) return;
    var screen = UTF8ToString(screenPtr);
    page._frames.push({engineMs: engineMs, drawMs: drawMs, screen: screen});
    if (page._frames.length > 2000) page._frames.shift();
    if (menu && !page._menuDrawn) {
      page._menuDrawn = true;
      performance.mark('zelquor-menu-drawn');
      page._resolveReady();
      ZQ.preloadPictures();
    }
  },
};

autoAddDeps(ZelquorLibrary, '$ZQ');
mergeInto(LibraryManager.library, ZelquorLibrary);
