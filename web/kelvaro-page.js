// The page around the game: its command line from the address, its log, the canvas, the first
// touch that lets sound start, and telling the game when the page is hidden or left.
(function () {
  'use strict';
  var params = new URLSearchParams(window.location.search);
  var args = ['--data-dir', '/store', '--size', Math.max(1, window.innerWidth) + 'x' + Math.max(1, window.innerHeight)];
  // ?script=NAME runs a script packed with the build (the same language as --script).
  var script = params.get('script');
  if (script && /^[A-Za-z0-9_.-]+$/.test(script)) args.push('--script', '/scripts/' + script);
  var lang = params.get('lang');
  if (lang && /^[A-Za-z0-9-]+$/.test(lang)) args.push('--lang', lang);
  var seed = params.get('seed');
  if (seed && /^[0-9]+$/.test(seed)) args.push('--seed', seed);

  var page = window.kelvaro = { log: [], exitCode: null, firstLineAt: null, homeAt: null };
  function line(text) {
    page.log.push(text);
    if (page.firstLineAt === null) page.firstLineAt = performance.now();
    if (page.homeAt === null && text.indexOf('[HomeMediator::OnRegister]') >= 0) page.homeAt = performance.now();
    console.log(text);
  }
  var bar = document.querySelector('#loading > div');

  var Module = window.Module = {
    arguments: args,
    canvas: document.getElementById('canvas'),
    print: line,
    printErr: line,
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
    },
    onRuntimeInitialized: function () { document.getElementById('loading').remove(); },
    onGameExit: function (code) {
      page.exitCode = code;
      window.dispatchEvent(new CustomEvent('kelvaro-exit', { detail: code }));
    },
    onAbort: function (what) { line('[Page] The game stopped: ' + what); page.exitCode = -1; }
  };

  // Browsers keep sound off until the player touches the page (SDL's audio asks for the same on a
  // few kinds of input; this covers every first touch, click or key).
  function unlockSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlockSound, { capture: true, passive: true });
  });

  // The browser's back (a gesture, a button) is the game's back key: one extra history entry stands
  // in front of the page, and is put back each time the back step takes it.
  history.pushState({ kelvaro: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ kelvaro: true }, '');
    if (Module._kelvaro_browser_back) Module._kelvaro_browser_back();
  });

  // Hidden or left: the game pauses and saves, as when a desktop window loses focus.
  function tellHidden(hidden) {
    if (Module._kelvaro_page_hidden) Module._kelvaro_page_hidden(hidden ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () { tellHidden(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { tellHidden(true); });
  window.addEventListener('pageshow', function (e) { if (e.persisted && document.visibilityState === 'visible') tellHidden(false); });
})();
