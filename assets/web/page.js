// The page around the game: downloads it with a loading bar, offers fullscreen, and wakes the game's sound on the first touch.
'use strict';

(function () {
  const root = document.documentElement;
  const query = new URLSearchParams(location.search);
  // The page's own texts speak the game's language: the one the game last told the page (kept for
  // the next visit's loading screen), else the address's, else the browser's.
  const kLanguageKey = 'arrowfall-language';
  const allTexts = {
    ja: { loading: '読み込み中…', rotate: '横向きにしてください', failed: '読み込めませんでした。再読み込みしてください。',
          fullscreen: '全画面', goodbye: 'あそんでくれてありがとう！', again: 'ゲームにもどる' },
    en: { loading: 'Loading…', rotate: 'Turn your phone sideways to play', failed: 'The game could not be loaded. Please reload.',
          fullscreen: 'Fullscreen', goodbye: 'Thanks for playing!', again: 'Back to the game' },
  };
  function storedLanguage() {
    try { return localStorage.getItem(kLanguageKey); } catch (error) { return null; }
  }
  const asked = storedLanguage() || query.get('lang') || navigator.language || '';
  let texts = allTexts[asked.toLowerCase().startsWith('ja') ? 'ja' : 'en'];

  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const status = loading.querySelector('.status');
  const button = document.getElementById('fullscreen');
  const goodbye = document.getElementById('goodbye');
  function showTexts(lang) {
    texts = allTexts[lang];
    root.lang = lang;
    document.querySelector('#rotate .text').textContent = texts.rotate;
    goodbye.querySelector('.text').textContent = texts.goodbye;
    goodbye.querySelector('button').textContent = texts.again;
    button.setAttribute('aria-label', texts.fullscreen);
    if (!root.classList.contains('failed')) status.textContent = texts.loading;
  }
  showTexts(texts === allTexts.ja ? 'ja' : 'en');

  // ---- the browser's back (a phone's back gesture) is the game's back key, as Escape is. The page
  // keeps one history entry of its own above the visit, so back stays on the page; it is added on a
  // touch, since browsers pass over entries a page adds without one.
  let guarded = false, leaving = false;
  function guard() {
    if (guarded || leaving) return;
    history.pushState({ arrowfall: true }, '');
    guarded = true;
  }
  for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, guard, { capture: true, passive: true });
  window.addEventListener('popstate', () => {
    guarded = false;
    if (leaving) return;
    guard();
    if (window.Module && Module._arrowfall_back) Module._arrowfall_back();
  });

  // ---- what the game asks of the page: its language, and a goodbye where a game would close
  window.arrowfallPage = {
    setLanguage(lang) {
      try { localStorage.setItem(kLanguageKey, lang); } catch (error) { /* kept for this visit only */ }
      showTexts(lang);
    },
    // The page stays, with a way back in; the browser's back now leaves it.
    goodbye() {
      root.classList.add('goodbye');
      if (guarded) { leaving = true; history.back(); }
    },
  };
  goodbye.querySelector('button').addEventListener('click', () => {
    root.classList.remove('goodbye');
    leaving = false;
    guard();
    document.getElementById('canvas').focus();
  });

  function fail(message) {
    root.classList.add('failed');
    status.textContent = message;
    console.error(message);
  }

  // ---- sound: browsers keep audio silent until the page is touched, so every audio context the game
  // makes is remembered and resumed on every touch, click or key (a touch's end, for iOS) that finds
  // it stopped: the first gesture, and any after a phone call or a hidden page has suspended it. A
  // context made after the player has already touched the page (the game opens its sound only once
  // its saves are read) is woken at once, where the browser still counts that touch.
  const audioContexts = [];
  function wake(context) {
    if (context.state !== 'running' && context.state !== 'closed') context.resume().catch(() => {});
    root.dataset.sound = context.state;
  }
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Original = window[name];
    if (!Original) continue;
    window[name] = class extends Original {
      constructor(...args) {
        super(...args);
        audioContexts.push(this);
        // For a check of the page: the state of the game's sound, kept up to date.
        this.addEventListener('statechange', () => { root.dataset.sound = this.state; });
        if (navigator.userActivation && navigator.userActivation.hasBeenActive) wake(this);
        else root.dataset.sound = this.state;
      }
    };
  }
  function wakeSound() { audioContexts.forEach(wake); }
  for (const type of ['pointerdown', 'touchend', 'keydown', 'click']) {
    window.addEventListener(type, wakeSound, { capture: true, passive: true });
  }

  // ---- fullscreen, locked sideways where the browser allows it; the button hides while it lasts
  const canFullscreen = document.fullscreenEnabled || document.webkitFullscreenEnabled;
  if (!canFullscreen) root.classList.add('no-fullscreen');
  button.addEventListener('click', async () => {
    try {
      const request = root.requestFullscreen || root.webkitRequestFullscreen;
      await request.call(root, { navigationUI: 'hide' });
      if (screen.orientation && screen.orientation.lock) await screen.orientation.lock('landscape').catch(() => {});
    } catch (error) {
      console.warn('fullscreen: ' + error);
    }
    document.getElementById('canvas').focus();
  });
  for (const type of ['fullscreenchange', 'webkitfullscreenchange']) {
    document.addEventListener(type, () => {
      root.classList.toggle('fullscreen', !!(document.fullscreenElement || document.webkitFullscreenElement));
    });
  }

  // ---- download with progress. files.json names the game's files by their content's hash (so the
  // browser keeps them) and gives their sizes; it is asked for again on every visit. The game's code
  // and the title's data fill the bar; the late package (music, the other clips) follows once the
  // title draws, and the game plays each clip from when it arrives.
  const manifest = fetch('files.json', { cache: 'no-cache' }).then((response) => {
    if (!response.ok) throw new Error('files.json: ' + response.status + ' ' + response.statusText);
    return response.json();
  });
  const progress = { wasm: [0, 0], data: [0, 0] };  // [received, expected] bytes
  function showProgress() {
    let received = 0, expected = 0;
    for (const [got, total] of Object.values(progress)) { received += got; expected += Math.max(total, got); }
    const percent = expected > 0 ? Math.min(100, Math.round(received * 100 / expected)) : 0;
    fill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    status.textContent = texts.loading + (expected > 0 ? ' ' + percent + '%' : '');
  }

  // A response whose body reports its bytes as they arrive, still readable as a stream. The bytes
  // counted are the file's own, after the browser has undone any compression, as its size says.
  async function download(file, counted) {
    const response = await fetch(file.name);
    if (!response.ok) throw new Error(file.name + ': ' + response.status + ' ' + response.statusText);
    if (!counted || !response.body) return response;
    counted[1] = file.size;
    const reported = response.body.pipeThrough(new TransformStream({
      transform(chunk, controller) { counted[0] += chunk.byteLength; showProgress(); controller.enqueue(chunk); },
    }));
    return new Response(reported, { headers: response.headers });
  }

  const wasm = manifest.then((files) => download(files.wasm, progress.wasm));
  const data = manifest.then((files) => download(files.data, progress.data)).then((response) => response.arrayBuffer());

  // The data packages' loaders ask for their bytes by the name they were packed under.
  const packages = {};
  function loadLate(files) {
    download(files.late)
      .then((response) => response.arrayBuffer())
      .then((bytes) => { packages[files.late.built] = bytes; })
      .then(() => addScript(files.lateLoader.name))
      .then(() => { root.dataset.lateLoaded = '1'; })
      .catch((error) => console.warn('the music could not be loaded: ' + error.message));
  }

  function addScript(source) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = source;
      script.onload = resolve;
      script.onerror = () => reject(new Error(source + ' did not load'));
      document.body.appendChild(script);
    });
  }

  // ---- the game's module: it reads the address's options itself
  window.Module = {
    canvas: document.getElementById('canvas'),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // A data package asks for its bytes here instead of downloading them a second time; once it has
    // them, the page lets them go.
    getPreloadedPackage(name, size) {
      const bytes = packages[name] || null;
      delete packages[name];
      return bytes;
    },
    instantiateWasm(imports, ready) {
      wasm.then((response) => WebAssembly.instantiateStreaming
        ? WebAssembly.instantiateStreaming(response, imports)
        : response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports)))
        .then((result) => ready(result.instance, result.module))
        .catch((error) => fail(texts.failed + ' (' + error.message + ')'));
      return {};
    },
    // Called by the game after its first frame and every so often after, with the fingers down and
    // the game keys held (bits: left, right, super, back): a check of the page waits for these.
    onFrames(frames, touches, keys) {
      if (!root.dataset.firstFrameMs) {
        root.dataset.firstFrameMs = String(Math.round(performance.now()));
        root.classList.add('started');
        setTimeout(() => loading.remove(), 400);
        manifest.then(loadLate);
      }
      root.dataset.frames = String(frames);
      root.dataset.touches = String(touches);
      root.dataset.keys = String(keys);
    },
    showError: fail,
    onAbort: (what) => fail(texts.failed + ' (' + what + ')'),
  };

  Promise.all([manifest, data])
    .then(([files, bytes]) => { packages[files.data.built] = bytes; return files; })
    .then((files) => addScript(files.dataLoader.name).then(() => addScript(files.code.name)))
    .catch((error) => fail(texts.failed + ' (' + error.message + ')'));
})();
