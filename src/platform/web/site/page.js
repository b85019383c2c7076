// The page around the game: shows how far the game's code has come, starts
// the game once its fonts are in, offers what tests read (window.zelquor)
// and keeps the game for offline play.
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

  // What the address asks for: ?seed=N deals a game again, ?language=xx
  // plays in another language than the browser's.
  var query = new URLSearchParams(location.search);
  var options = [];
  if (query.has('seed')) options.push('--seed', query.get('seed'));
  if (query.has('language')) options.push('--device-language', query.get('language'));

  // The loading view ---------------------------------------------------------

  var view = document.getElementById('loading');
  var bar = document.getElementById('loading-bar');
  var fill = document.getElementById('loading-fill');
  var reducedMotion = window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches;

  // The build writes the sizes of the game's two files into the page: a
  // host that sends them compressed gives no count of the bytes to come.
  var sizeOf = function (name) {
    var bytes = Number(view.dataset[name]);
    return bytes > 0 ? bytes : 0;
  };
  var script = {expected: sizeOf('scriptBytes'), received: 0};
  var wasm = {expected: sizeOf('wasmBytes'), received: 0};
  var started = false;

  // The downloads fill nine tenths of the bar, the game's start the rest.
  var showProgress = function () {
    var total = script.expected + wasm.expected;
    if (!total || view.classList.contains('failed')) return;
    var bytes = Math.min(script.received, script.expected) + Math.min(wasm.received, wasm.expected);
    var done = 0.9 * bytes / total + (started ? 0.1 : 0);
    bar.classList.remove('waiting');
    bar.setAttribute('aria-valuenow', String(Math.round(100 * done)));
    fill.style.setProperty('--done', done.toFixed(4));
  };

  var kFailure = {
    en: ['Zelquor could not be loaded. Check the connection and try again.', 'Try again'],
    es: ['No se ha podido cargar Zelquor. Comprueba la conexión y vuelve a intentarlo.', 'Reintentar'],
    fr: ['Impossible de charger Zelquor. Vérifiez la connexion et réessayez.', 'Réessayer'],
    de: ['Zelquor konnte nicht geladen werden. Prüfe die Verbindung und versuche es noch einmal.', 'Noch einmal'],
    it: ['Impossibile caricare Zelquor. Controlla la connessione e riprova.', 'Riprova'],
    pt: ['Não foi possível carregar o Zelquor. Verifique a ligação e tente novamente.', 'Tentar novamente'],
  };

  // Before the menu shows, anything that stops the game ends the loading
  // with a line that says so, in the language the game would speak.
  var fail = function (error) {
    if (page._menuDrawn || !view.isConnected) return;
    if (view.classList.contains('failed')) return;
    var reason = !(error && error.message) ? String(error) :
      error.name && error.name !== 'Error' ? error.name + ': ' + error.message : error.message;
    console.error('The game did not start: ' + reason);
    view.classList.add('failed');
    var asked = (query.get('language') || (navigator.languages || [])[0] || navigator.language || '').slice(0, 2);
    var texts = kFailure[asked.toLowerCase()] || kFailure.en;
    var line = document.getElementById('loading-error');
    var detail = document.createElement('small');
    var again = document.createElement('button');
    detail.textContent = reason;
    again.type = 'button';
    again.textContent = texts[1];
    again.addEventListener('click', function () { location.reload(); });
    line.textContent = texts[0];
    line.append(detail, again);
  };
  window.addEventListener('error', function (event) { fail(event.error || event.message); });
  window.addEventListener('unhandledrejection', function (event) { fail(event.reason); });

  // Gone with the first frame of the menu, so that nothing blank shows between.
  page.ready.then(function () {
    if (reducedMotion) {
      view.remove();
      return;
    }
    view.classList.add('done');
    setTimeout(function () { view.remove(); }, 250);
  });

  // The game's code ----------------------------------------------------------

  // Passes a response's bytes on as they come, counting them.
  var counted = function (response, part) {
    var reader = response.body.getReader();
    return new Response(new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (chunk) {
          if (chunk.done) return controller.close();
          part.received += chunk.value.byteLength;
          showProgress();
          controller.enqueue(chunk.value);
        });
      },
      cancel: function (reason) { return reader.cancel(reason); },
    }), {headers: {'Content-Type': 'application/wasm'}});
  };

  // The page fetches the WebAssembly itself (the preload's request), so that
  // its bytes move the bar and it compiles while it comes.
  var compiled = typeof WebAssembly !== 'object' ? Promise.reject(new Error('this browser runs no WebAssembly')) :
    fetch('zelquor.wasm', {credentials: 'same-origin'}).then(function (response) {
      if (!response.ok) throw new Error('zelquor.wasm: ' + response.status + ' ' + response.statusText);
      if (!response.body || !window.ReadableStream) return response.arrayBuffer().then(WebAssembly.compile);
      var stream = counted(response, wasm);
      if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(stream);
      return stream.arrayBuffer().then(WebAssembly.compile);
    });
  compiled.catch(fail);

  var fonts = ['normal', 'bold'].map(function (weight) {
    return document.fonts ? document.fonts.load(weight + ' 16px "Zelquor Sans"') : Promise.resolve();
  });

  window.Module = {
    canvas: document.getElementById('game'),
    arguments: options,
    instantiateWasm: function (imports, receive) {
      compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          started = true;
          showProgress();
          receive(instance, module);
        });
      }).catch(fail);
      return {};
    },
    // The game measures its texts as it lays them out: the font must be in first.
    preRun: [function () {
      Module.addRunDependency('fonts');
      Promise.all(fonts).catch(function (error) {
        console.error('The game font did not load; the browser\'s own draws the texts: ' + error);
      }).then(function () { Module.removeRunDependency('fonts'); });
    }],
    onAbort: function (what) { fail(new Error('the game stopped: ' + what)); },
    print: function (text) { console.log(text); },
    printErr: function (text) {
      // Information lines come as "I ...", errors as "E ...".
      if (/^I /.test(text)) console.info(text); else console.error(text);
    },
  };

  var code = document.createElement('script');
  code.src = 'zelquor.js';
  code.onload = function () {
    script.received = script.expected;
    showProgress();
  };
  code.onerror = function () { fail(new Error('zelquor.js did not load')); };
  document.body.appendChild(code);

  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('No offline copy of the game: ' + error);
      });
    });
  }
})();
