// The page around the game: starts it once its fonts are in, offers what
// tests read (window.zelquor) and keeps the game for offline play.
(function () {
  'use strict';
  var resolveReady;
  var page = {
    ready: new Promise(function (resolve) { resolveReady = resolve; }),
    _resolveReady: function () { resolveReady(); },
    _frames: [],
    _menuDrawn: false,
    // The whole state of the game as the automation mode dumps it.
    dump: function () {
      var front = window.Module && Module.zelquorFrontEnd;
      if (!front) return null;
      var text = Module._zelquor_dump(front);
      var json = Module.UTF8ToString(text);
      Module._free(text);
      return json;
    },
    // Each frame drawn since the last call: the engine's and the drawing's milliseconds.
    frameTimes: function () {
      var frames = page._frames;
      page._frames = [];
      return frames;
    },
  };
  window.zelquor = page;

  var fonts = ['normal', 'bold'].map(function (weight) {
    return document.fonts ? document.fonts.load(weight + ' 16px "Zelquor Sans"') : Promise.resolve();
  });

  // What the address asks for: ?seed=N deals a game again, ?language=xx
  // plays in another language than the browser's.
  var query = new URLSearchParams(location.search);
  var options = [];
  if (query.has('seed')) options.push('--seed', query.get('seed'));
  if (query.has('language')) options.push('--device-language', query.get('language'));

  window.Module = {
    canvas: document.getElementById('game'),
    arguments: options,
    // The game measures its texts as it lays them out: the font must be in first.
    preRun: [function () {
      Module.addRunDependency('fonts');
      Promise.all(fonts).catch(function (error) {
        console.error('The game font did not load; the browser\'s own draws the texts: ' + error);
      }).then(function () { Module.removeRunDependency('fonts'); });
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) {
      // Information lines come as "I ...", errors as "E ...".
      if (/^I /.test(text)) console.info(text); else console.error(text);
    },
  };

  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('No offline copy of the game: ' + error);
      });
    });
  }
})();
