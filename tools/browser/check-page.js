// Opens the browser build in headless Chromium and fails unless it draws.
//   node check-page.js URL SITE_DIR OUT_DIR [GAME]
// Waits for the game's first frames, takes screenshots (landscape, a phone sideways, a phone
// upright), checks the pictures and the page's layout, the input, the pause of a hidden page and
// the saves across a reload, and prints what a player downloads: the bytes on the wire before the
// title's first frame, the time to that frame, and the bytes of a second visit. With the native
// game, a phone-sized page and a headless game meet in one room of the page's own server. Last, a
// new player's way by touch from the boot gauge through a match and home, with its frame rate.
'use strict';

const { execSync, spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const [url, siteDir, outDir, gameExe] = process.argv.slice(2);
if (!url || !siteDir || !outDir) {
  console.error('usage: node check-page.js URL SITE_DIR OUT_DIR');
  process.exit(2);
}

const kFramesToWait = 60;       // a second of play: the loop runs, not just one frame
// Software drawing of the fullest wardrobe pages takes many seconds on a busy machine.
const kTimeoutMs = 90000;
const kMinColours = 6;          // a real picture has the backdrop, the stream, the marker, their edges
const kTapPixels = 72;          // the smallest tappable size on the 1334 x 750 layout
const views = [
  { name: 'landscape', width: 1334, height: 750, judged: true },
  { name: 'phone-sideways', width: 844, height: 390 },
  { name: 'phone-upright', width: 390, height: 844 },
];
// The gallery shows everything the game draws: at three screen shapes, in both languages.
const kGallerySizes = [[1334, 750], [1024, 768], [2400, 1080]];
for (const lang of ['ja', 'en'])
  for (const [width, height] of kGallerySizes)
    views.push({ name: `gallery-${lang}-${width}x${height}`, width, height, query: `?scene=gallery&lang=${lang}`, full: true,
                 typing: lang === 'en' && width === 1334 });
// The app frame's looks, each as a player reaches it: the consent of a first run, the quit popup
// over its dimmer from the back key (after the consent's OK), the popups, the developers' panel,
// the loading mark, and every particle effect, alone and together. Each page starts with storage
// of its own, so each is a first run.
const kConsentOk = { click: [667, 557] };  // the consent popup's OK at 1334x750
for (const lang of ['ja', 'en']) {
  const looks = [
    ['consent', ''], ['quit', '', [kConsentOk, { key: 'Escape' }]], ['popups', 'popups'],
    ['debug', 'main:debug'], ['loading', 'main:loading'],
  ];
  for (const [name, scene, steps] of looks)
    views.push({ name: `look-${name}-${lang}`, width: 1334, height: 750, full: true, steps,
                 query: `?lang=${lang}` + (scene ? `&scene=${scene}` : '') });
}
for (const effect of ['effects', 'effect:add_ouen_power', 'effect:use_special_power', 'effect:clear', 'effect:shield_hit',
                      'effect:fire_exp', 'effect:kamae_shot_light', 'effect:win_confetti', 'effect:reflec_blue', 'effect:light_air'])
  // The desktop's shot comes 90 frames in, when each scene's bursts are at their fullest.
  views.push({ name: `look-${effect.replace(':', '-')}`, width: 1334, height: 750, full: true, query: `?scene=${effect}`,
               steps: [{ frames: 30 }] });
// The dressed characters: on the field, in every pose with every weapon, and a page of each kind of part.
for (const scene of ['stage', 'poses', 'parts:body', 'parts:head', 'parts:accessory', 'parts:cap:2'])
  views.push({ name: `look-${scene.replace(/:/g, '-')}`, width: 1334, height: 750, full: true, query: `?scene=${scene}` });
// A full picture: no one colour over this share of it, and no more than this share nearly black.
const kMaxShareOfOneColour = 0.75;
const kMaxShareOfDark = 0.5;
const kDark = 24;

// What a phone should download: the title drawn soon after little, and a second visit nearly free.
const kDownloadGoals = { firstBytes: 1.5 * 1024 * 1024, firstFrameMs: 1000, secondBytes: 50 * 1024 };

// One visit to the page, counted from the browser's network events: every response's bytes on the
// wire (headers and compressed body; nothing for what the browser's cache answers), split by
// whether its request went out before the first frame. Ends once the late package is in.
async function measuredVisit(context) {
  const page = await context.newPage();
  const client = await context.newCDPSession(page);
  const sentAt = new Map();  // request id -> wall clock ms
  const received = [];
  client.on('Network.requestWillBeSent', (event) => sentAt.set(event.requestId, event.wallTime * 1000));
  client.on('Network.loadingFinished', (event) => received.push(event));
  await client.send('Network.enable');
  await page.goto(url);
  await page.waitForFunction((frames) => document.documentElement.dataset.lateLoaded === '1' &&
                             Number(document.documentElement.dataset.frames || 0) >= frames, kFramesToWait,
                             { timeout: kTimeoutMs });
  const { firstFrameMs, firstFrameAt } = await page.evaluate(() => {
    const firstFrameMs = Number(document.documentElement.dataset.firstFrameMs);
    return { firstFrameMs, firstFrameAt: performance.timeOrigin + firstFrameMs };
  });
  let beforeFirstFrame = 0, total = 0;
  for (const event of received) {
    total += event.encodedDataLength;
    if (sentAt.get(event.requestId) <= firstFrameAt) beforeFirstFrame += event.encodedDataLength;
  }
  await client.detach();
  await page.close();
  return { firstFrameMs, beforeFirstFrame, total, requests: received.length };
}

// A first visit and a second one in the same browser profile, so the second finds the first's cache.
async function downloadFigures(browser) {
  const context = await browser.newContext({ viewport: { width: 1334, height: 750 } });
  try {
    const first = await measuredVisit(context);
    const second = await measuredVisit(context);
    return { first, second };
  } finally {
    await context.close();
  }
}

function downloadProblems({ first, second }) {
  const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
  console.log(`download, first visit: ${kib(first.beforeFirstFrame)} on the wire before the first frame ` +
              `(goal ${kib(kDownloadGoals.firstBytes)}), ${kib(first.total)} with the late package, ${first.requests} responses`);
  console.log(`download, first frame: ${first.firstFrameMs} ms after navigation (goal ${kDownloadGoals.firstFrameMs} ms)`);
  console.log(`download, second visit: ${kib(second.total)} on the wire (goal ${kib(kDownloadGoals.secondBytes)}), ` +
              `${second.requests} responses`);
  const problems = [];
  if (first.beforeFirstFrame > kDownloadGoals.firstBytes) problems.push(`${kib(first.beforeFirstFrame)} before the first frame`);
  if (second.total > kDownloadGoals.secondBytes) problems.push(`a second visit downloads ${kib(second.total)}`);
  // The time depends on the machine's load and its software drawing: said, not judged.
  if (first.firstFrameMs > kDownloadGoals.firstFrameMs) console.log('download: the first frame came later than the goal');
  return problems.map((problem) => `download: ${problem}`);
}

// Distinct colours, the brightest channel, the size and the shares of the commonest colour and of
// near-black in a PNG, read back through the
// browser's own decoder on a blank page of its own.
async function measurePicture(browser, png) {
  const page = await browser.newPage();
  const result = await page.evaluate(async ({ dataUrl, darkBelow }) => {
    const image = new Image();
    image.src = dataUrl;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    let brightest = 0, dark = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
      brightest = Math.max(brightest, pixels[i], pixels[i + 1], pixels[i + 2]);
      if (Math.max(pixels[i], pixels[i + 1], pixels[i + 2]) < darkBelow) ++dark;
    }
    let most = 0;
    for (const n of counts.values()) most = Math.max(most, n);
    const area = pixels.length / 4;
    return { colours: counts.size, brightest, width: image.width, height: image.height,
             mostShare: most / area, darkShare: dark / area };
  }, { dataUrl: 'data:image/png;base64,' + png.toString('base64'), darkBelow: kDark });
  await page.close();
  return result;
}

// Waits until the game has drawn `frames` more frames (it reports every few dozen).
async function waitForFrames(page, frames) {
  const now = await page.evaluate(() => Number(document.documentElement.dataset.frames));
  await page.waitForFunction((target) => Number(document.documentElement.dataset.frames) >= target, now + frames,
                             { timeout: kTimeoutMs });
}

// The host at work, read from what the game reports rather than from its picture: a held mouse
// button is a finger, a held run key is held in the game, and a new window size gives the canvas a
// new drawing buffer.
async function interactionProblems(page, view) {
  const problems = [];
  const reported = (name) => page.evaluate((key) => Number(document.documentElement.dataset[key]), name);
  await page.mouse.move(Math.round(view.width * 0.25), Math.round(view.height * 0.8));
  await page.mouse.down();
  await waitForFrames(page, 30);
  const touches = await reported('touches');
  await page.mouse.up();
  await waitForFrames(page, 30);
  if (touches !== 1) problems.push(`a held mouse button is ${touches} fingers in the game`);
  if (await reported('touches') !== 0) problems.push('the finger stays down after the mouse button is let go');
  // After a click the game's sound runs. Headless Chromium lets a page's sound start without one, so
  // this shows the sound is made and awake, not that the page's wake-up on a gesture is needed.
  const sound = await page.evaluate(() => document.documentElement.dataset.sound);
  if (sound !== 'running') problems.push(`after the first click the game's sound is ${sound || 'never made'}, not running`);

  await page.keyboard.down('ArrowLeft');
  await waitForFrames(page, 30);
  const keys = await reported('keys');
  const keyFingers = await reported('touches');
  await page.keyboard.up('ArrowLeft');
  await waitForFrames(page, 30);
  if (keys !== 1) problems.push(`holding the left key, the game holds keys ${keys}`);
  if (keyFingers !== 1) problems.push(`holding the left key is ${keyFingers} fingers on the left half, not 1`);
  if (await reported('touches') !== 0) problems.push('the left half stays held after the key is up');

  await page.setViewportSize({ width: 1000, height: 600 });
  await waitForFrames(page, 30);
  const buffer = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  if (buffer[0] !== 1000 || buffer[1] !== 600) problems.push(`after a resize the canvas draws at ${buffer.join('x')}`);
  return problems;
}

// Typing reaches a text field through the page's own text box (the one a phone's keyboard types
// into): a tap on the gallery's name field focuses the box, and the letters typed show in the field.
const kNameField = { x: 665, y: 381, width: 380, height: 60 };  // the gallery's field at 1334x750
async function typingProblems(page) {
  const clip = { x: kNameField.x - kNameField.width / 2, y: kNameField.y - kNameField.height / 2,
                 width: kNameField.width, height: kNameField.height };
  const before = await page.screenshot({ clip });
  await page.mouse.click(kNameField.x, kNameField.y);
  await waitForFrames(page, 30);
  const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  if (focused !== 'arrowfall-text') return [`a tap on the text field leaves the focus on "${focused}", not the page's text box`];
  await page.keyboard.type('Zed');
  await waitForFrames(page, 30);
  const after = await page.screenshot({ clip });
  return before.equals(after) ? ['letters typed into the text field do not show'] : [];
}

// A touch held on the screen is one finger, as the mouse is: the page must take touches and must
// not also count the mouse events a browser makes up from them.
async function touchProblems(page, view) {
  const problems = [];
  const client = await page.context().newCDPSession(page);
  const point = { x: Math.round(view.width * 0.75), y: Math.round(view.height * 0.8), id: 1 };
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await waitForFrames(page, 30);
  const touches = await page.evaluate(() => Number(document.documentElement.dataset.touches));
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await waitForFrames(page, 30);
  if (touches !== 1) problems.push(`a held touch is ${touches} fingers in the game`);
  if (await page.evaluate(() => Number(document.documentElement.dataset.touches)) !== 0) problems.push('the finger stays down after the touch ends');
  await client.detach();
  return problems;
}

// Lets the browser show `count` display frames. Headless Chromium draws only while something asks it
// to, so a plain wait would see a game that never moves.
function displayFrames(page, count) {
  return page.evaluate((count) => new Promise((resolve) => {
    let shown = 0;
    const step = () => (++shown >= count ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

// A hidden page (another tab, the phone's home screen) is the pause: no frames run until it shows.
// Pretending to be hidden leaves the browser's refreshes running, so what stops is the game itself.
async function pauseProblems(page) {
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const frames = () => page.evaluate(() => Number(document.documentElement.dataset.frames));
  await setHidden(true);
  await displayFrames(page, 10);  // a report already on its way may still land
  const hiddenAt = await frames();
  await displayFrames(page, 90);
  const problems = [];
  if (await frames() !== hiddenAt) problems.push(`a hidden page went on from frame ${hiddenAt} to ${await frames()}`);
  await setHidden(false);
  try {
    await waitForFrames(page, 30);
  } catch (error) {
    problems.push('the game did not go on once the page showed again');
  }
  return problems;
}

// Saves outlive a reload: the game's store writes to the browser's storage after each commit.
const kSaved = 4242;
async function saveProblems(page) {
  // The game may have written already (a first start saves its defaults), and a write in flight
  // when ours is committed does not hold it: wait for a write that began after the commit.
  const before = await page.evaluate((value) => {
    Module._arrowfall_page_check_save(value);
    return Module.arrowfallStorageWrites + (Module.arrowfallSyncing ? 1 : 0);
  }, kSaved);
  await page.waitForFunction((count) => Module.arrowfallStorageWrites > count && !Module.arrowfallSyncing, before,
                             { timeout: kTimeoutMs });
  await page.reload();
  await page.waitForFunction((frames) => Number(document.documentElement.dataset.frames || 0) >= frames, 1,
                             { timeout: kTimeoutMs });
  const loaded = await page.evaluate(() => Module._arrowfall_page_check_load());
  return loaded === kSaved ? [] : [`after a reload the save holds ${loaded}, not ${kSaved}`];
}

// A browser that refuses its storage (private browsing, storage switched off) costs the keeping
// only: the game says so, starts, and saves in memory.
async function refusedStorageProblems(browser) {
  const page = await browser.newPage({ viewport: { width: 1334, height: 750 } });
  await page.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', {
      get: () => ({ open() { throw new DOMException('storage is switched off', 'SecurityError'); } }),
    });
  });
  const warnings = [];
  page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
  const problems = [];
  try {
    await page.goto(url);
    await page.waitForFunction((frames) => Number(document.documentElement.dataset.frames || 0) >= frames, kFramesToWait,
                               { timeout: kTimeoutMs });
    const loaded = await page.evaluate(async (value) => {
      Module._arrowfall_page_check_save(value);
      return Module._arrowfall_page_check_load();
    }, kSaved);
    if (loaded !== kSaved) problems.push(`without storage the save holds ${loaded}, not ${kSaved}`);
    if (!warnings.some((w) => w.includes("the browser's storage cannot be used"))) problems.push('the refused storage went unsaid');
  } catch (error) {
    problems.push(`the game did not start without storage: ${error.message}`);
  }
  await page.close();
  return problems.map((problem) => `storage refused: ${problem}`);
}

// A new player by touch, at 1334x750, where a canvas unit is a CSS pixel: the consent takes every
// tap until its OK, the browser's back is the game's back (it never leaves the page nor stacks
// popups), the privacy policy opens in one tab in the game's language, the quit popup's OK gives a
// goodbye with a way back in, and the page's texts keep the game's language on the next visit.
const kTitle = 1 << 3;
const kTouch = {
  underCardBlank: [967, 565],  // the title's Gacha, under the consent card beside its OK
  besideCard: [1210, 68],      // the title's Settings
  privacyLink: [667, 461],
  consentOk: kConsentOk.click,
  quitOk: [812, 513],
};
async function newPlayerProblems(browser, lang) {
  const page = await browser.newPage({ viewport: { width: 1334, height: 750 } });
  const problems = [];
  const say = (problem) => problems.push(`new player (${lang}): ${problem}`);
  const game = (what) => page.evaluate((name) => Module['_arrowfall_page_check_' + name](), what);
  const client = await page.context().newCDPSession(page);
  const touch = async ([x, y]) => {
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
    await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await waitForFrames(page, 30);
  };
  const back = async () => {
    await page.goBack();
    await waitForFrames(page, 40);
  };
  const visit = async (address) => {
    await page.goto(address);
    await page.waitForFunction((frames) => Number(document.documentElement.dataset.frames || 0) >= frames, kFramesToWait,
                               { timeout: kTimeoutMs });
  };
  try {
    await visit(url + `?lang=${lang}`);
    const gameUrl = page.url();
    await touch(kTouch.underCardBlank);
    await touch(kTouch.besideCard);
    if (await game('layers') !== kTitle) say(`taps around the consent opened screens (${await game('layers')})`);
    await back();
    if (page.url() !== gameUrl) return say(`the browser's back left the game for ${page.url()}`), problems;
    if (await game('popups') !== 1) say(`back over the consent leaves ${await game('popups')} popups`);

    const opened = page.context().waitForEvent('page', { timeout: kTimeoutMs });
    await touch(kTouch.privacyLink);
    const policy = await opened;
    await policy.waitForLoadState();
    if (!policy.url().endsWith(`privacy.html?lang=${lang}`)) say(`the privacy link opened ${policy.url()}`);
    if (await policy.evaluate(() => document.documentElement.lang) !== lang) say('the privacy page is in the other language');
    await touch(kTouch.privacyLink);
    if (page.context().pages().length !== 2) say(`a second tap on the link makes ${page.context().pages().length - 1} tabs`);
    await policy.close();

    await touch(kTouch.consentOk);
    const popupsAfterBacks = [];
    for (let i = 0; i < 3; ++i) {
      await back();
      popupsAfterBacks.push(await game('popups'));
    }
    if (page.url() !== gameUrl) say(`three backs on the title left the game for ${page.url()}`);
    if (popupsAfterBacks.join() !== '1,0,1') say(`backs on the title leave ${popupsAfterBacks.join(', ')} popups, not 1, 0, 1`);
    await touch(kTouch.quitOk);
    const goodbye = () => page.evaluate(() => document.documentElement.classList.contains('goodbye'));
    if (!await goodbye()) say("the quit popup's OK gives no goodbye");
    await page.click('#goodbye button');
    if (await goodbye()) say('the goodbye has no way back into the game');

    // The next visit, without a language in its address: the page speaks the game's saved one.
    await visit(url);
    if (await page.evaluate(() => document.documentElement.lang) !== lang) say('the page forgot the game\'s language');
  } catch (error) {
    say(error.message);
  }
  await page.close();
  return problems;
}

// What a player would see wrong with the page itself: scroll bars, a button too small or out of its
// place, or no hint to turn the phone.
async function layoutProblems(page, view) {
  return page.evaluate(({ tap, upright }) => {
    const problems = [];
    const root = document.documentElement;
    if (root.scrollWidth > innerWidth || root.scrollHeight > innerHeight) problems.push('the page scrolls');
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    if (canvas.width !== innerWidth || canvas.height !== innerHeight) problems.push('the canvas does not fill the window');
    const button = document.getElementById('fullscreen').getBoundingClientRect();
    const layoutPixel = Math.min(innerWidth / 1334, innerHeight / 750);
    if (Math.min(button.width, button.height) < tap * layoutPixel - 0.5) problems.push(`the fullscreen button is ${button.width} px`);
    const middle = (button.top + button.bottom) / 2;
    if (button.left > button.width || Math.abs(middle - innerHeight / 2) > 1) problems.push('the fullscreen button is not halfway down the left edge');
    const hint = getComputedStyle(document.getElementById('rotate')).display !== 'none';
    if (hint !== upright) problems.push(upright ? 'no hint to turn the phone' : 'the turn hint shows sideways');
    return problems;
  }, { tap: kTapPixels, upright: view.height > view.width });
}

// A phone-sized page makes a friend room through the page's own server, then two headless games join
// it by name: all three must print the same room of three actors, each with its character, before
// the owner's start brings the bots in.
const kRoomTimeoutMs = 30000;
const kRoomLine = /^room \S+: actors (.*); characters (.*)$/;
const kFriendRoom = 'pagecheck';
async function roomProblems(browser) {
  const say = (problem) => [`room: ${problem}`];
  const page = await browser.newPage({ viewport: { width: 844, height: 390 } });
  let pageRoom = '';
  const pageRooms = new Set();
  page.on('console', (message) => {
    if (!message.text().startsWith('room')) return;
    pageRoom = message.text();
    pageRooms.add(pageRoom);
  });
  const kGames = 2;
  const dataDirs = [];
  const games = [];
  let gameRoom = '';
  const gameRooms = [];
  try {
    await page.goto(url + `?scene=match:friend:3&room=${kFriendRoom}&lang=en`);
    const inRoom = (line) => kRoomLine.test(line);
    const until = async (what, condition) => {
      const deadline = Date.now() + kRoomTimeoutMs;
      while (!condition()) {
        if (Date.now() > deadline) throw new Error(`no ${what} within ${kRoomTimeoutMs / 1000} s ` +
                                                   `(page: "${pageRoom}", game: "${gameRoom}")`);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    };
    await until('room on the page', () => inRoom(pageRoom));
    const rooms = url.replace(/^http/, 'ws').replace(/\/$/, '');
    for (let index = 0; index < kGames; ++index) {
      const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'arrowfall-room-'));
      dataDirs.push(dataDir);
      const seenHere = new Set();
      gameRooms.push(seenHere);
      const game = spawn(gameExe, ['--headless', '--scene', 'match:join', '--room', kFriendRoom, '--frames', '3600',
                                   '--data-dir', dataDir, '--server', rooms],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
      games.push(game);
      let pending = '';
      game.stdout.on('data', (chunk) => {
        const lines = (pending + chunk).split('\n');
        pending = lines.pop();
        for (const line of lines) if (line.startsWith('room')) seenHere.add(gameRoom = line);
      });
    }
    // All saw one line of three actors with a character each (the page may have moved on since).
    const ofThree = (line) => {
      const match = kRoomLine.exec(line);
      return match && match[1].split(', ').length === 3 && match[2].split(', ').length === 3;
    };
    let seen = '';
    const met = () => {
      for (const line of pageRooms) if (ofThree(line) && gameRooms.every((lines) => lines.has(line))) seen = line;
      return seen !== '';
    };
    await until('room of three seen alike', met);
    console.log(`room: the page and two headless games all see "${seen}"`);
    return [];
  } catch (error) {
    return say(error.message);
  } finally {
    for (const game of games) game.kill('SIGKILL');
    await page.close();
    for (const dataDir of dataDirs) fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

// A new player's way by touch on a phone held sideways (844 x 390 CSS pixels, three device pixels
// to one), the game from its boot gauge: the consent's OK, Battle and the ten-player start, which
// teaches first (the lesson's back), Battle and the start again, the avatar screen's start battle,
// the waiting room, then the match played with the two control halves (runs, and holds to aim and
// loose) until the bots end it, the result and its Home back to the title. Every tap finds its
// widget by name where the game shows it. Screenshots of each phase go to way-*.png; the frame rate
// in play is printed as a figure, never judged.
const kPhone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kLayerBit = { waiting: 1 << 0, result: 1 << 1, match: 1 << 2, title: 1 << 3, avatar: 1 << 4, lesson: 1 << 5 };
const kWayStepMs = 30000;   // the longest a screen of the way in may take to come
const kMatchMs = 180000;    // the run-in, 90 s of play and the end show, with room for a slow machine
const kFrameRateMs = 20000; // at least this much of play is timed
const kHalves = { left: { x: 0.22, y: 0.7 }, right: { x: 0.78, y: 0.7 } };  // over the walkway, clear of the buttons
async function playerWayProblems(browser) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  const problems = [];
  const say = (problem) => problems.push(`player's way: ${problem}`);
  page.on('pageerror', (error) => say(error.message));
  page.on('console', (message) => { if (message.type() === 'error') say(message.text()); });
  // The screens open at the game's first frame, caught as the page hears of that frame: none while
  // the boot gauge stands.
  await page.addInitScript(() => {
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (value) => {
        const heard = value.onFrames;
        value.onFrames = function (frames, ...rest) {
          if (window.arrowfallFirstScreens === undefined) window.arrowfallFirstScreens = value._arrowfall_page_check_layers();
          return heard.call(this, frames, ...rest);
        };
        module = value;
      },
    });
  });
  const client = await context.newCDPSession(page);
  const layers = () => page.evaluate(() => Module._arrowfall_page_check_layers());
  const until = async (what, test, ms = kWayStepMs) => {
    const deadline = Date.now() + ms;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`no ${what} within ${ms / 1000} s (screens ${await layers()})`);
      await page.waitForTimeout(100);
    }
  };
  const shown = (bit) => async () => ((await layers()) & bit) !== 0;
  // The middle of the named widget on show, in CSS pixels of the page, or null.
  const where = (name) => page.evaluate((path) => {
    Module.pageCheckTap = path;
    const packed = Module._arrowfall_page_check_where();
    const box = document.getElementById('canvas').getBoundingClientRect();
    return packed < 0 ? null : { x: box.left + Math.floor(packed / 65536), y: box.top + packed % 65536 };
  }, name);
  const touch = (type, points) => client.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const tap = async (name) => {
    const at = await until(`${name} on show`, () => where(name));
    await touch('touchStart', [{ x: at.x, y: at.y, id: 1 }]);
    await page.waitForTimeout(80);
    await touch('touchEnd', []);
    await waitForFrames(page, 10);
  };
  const hold = async (halves, ms) => {
    await touch('touchStart', halves.map((half, i) => ({ x: kPhone.viewport.width * half.x, y: kPhone.viewport.height * half.y, id: 2 + i })));
    await page.waitForTimeout(ms);
    await touch('touchEnd', []);
  };
  // The waiting room is mostly its plain backdrop, so its picture is judged on size and darkness.
  const shot = async (name, plain = false) => {
    const file = path.join(outDir, `way-${name}.png`);
    const picture = await measurePicture(browser, await page.screenshot({ path: file }));
    const size = { width: kPhone.viewport.width * kPhone.deviceScaleFactor, height: kPhone.viewport.height * kPhone.deviceScaleFactor };
    if (plain) picture.mostShare = 0;
    for (const problem of fullPictureProblems(picture, size)) say(`${name}: ${problem}`);
  };
  try {
    await page.goto(url);
    await page.waitForFunction(() => Number(document.documentElement.dataset.frames || 0) >= 1, null, { timeout: kTimeoutMs });
    const firstScreens = await page.evaluate(() => window.arrowfallFirstScreens);
    if (firstScreens !== 0) say(`the first frame shows screens ${firstScreens}, not the boot gauge`);
    await shot('boot');
    await tap('PrivacyPolicy/OK');
    await until('title', shown(kLayerBit.title));
    await shot('title');
    await tap('Battle');
    await tap('ModeMenu/TenPlayers');
    await until('lesson', shown(kLayerBit.lesson));
    await tap('BackButton');
    await until('title again', shown(kLayerBit.title));
    await tap('Battle');
    await tap('ModeMenu/TenPlayers');
    await until('avatar screen', shown(kLayerBit.avatar));
    await waitForFrames(page, 30);
    await shot('avatar');
    await tap('StartWarButton');
    await until('waiting room', shown(kLayerBit.waiting));
    await shot('waiting', true);
    await until('match', shown(kLayerBit.match), kMatchMs);
    await shot('match');

    // Frame times from the page's own animation frames while the match is played.
    await page.evaluate(() => {
      window.arrowfallFrameTimes = [];
      let last = 0;
      const step = (now) => {
        if (!window.arrowfallFrameTimes) return;
        if (last) window.arrowfallFrameTimes.push(now - last);
        last = now;
        requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    });
    const playStart = Date.now();
    let rounds = 0;
    while (!await shown(kLayerBit.result)()) {
      if (Date.now() - playStart > kMatchMs) throw new Error(`no result within ${kMatchMs / 1000} s of play`);
      await hold([kHalves.left], 600);
      await hold([kHalves.right], 600);
      await hold([kHalves.left, kHalves.right], 900);  // holds to aim; letting go looses
      await page.waitForTimeout(300);
      if (++rounds === 8) await shot('play');
    }
    const playMs = Date.now() - playStart;
    const times = await page.evaluate(() => { const t = window.arrowfallFrameTimes; window.arrowfallFrameTimes = null; return t; });
    times.sort((a, b) => a - b);
    const at = (share) => times[Math.min(times.length - 1, Math.floor(times.length * share))];
    console.log(`frame rate in play, ${kPhone.viewport.width}x${kPhone.viewport.height} at ${kPhone.deviceScaleFactor}x: ` +
                `${times.length} frames over ${(playMs / 1000).toFixed(0)} s, median ${at(0.5).toFixed(1)} ms ` +
                `(${(1000 / at(0.5)).toFixed(0)} fps), 95th percentile ${at(0.95).toFixed(1)} ms` +
                (playMs < kFrameRateMs ? ' (too short a match to tell)' : ''));
    await waitForFrames(page, 30);
    await shot('result');
    await tap('Buttons/Home');
    await until('title after the match', shown(kLayerBit.title));
    await waitForFrames(page, 30);
    await shot('home');
  } catch (error) {
    say(error.message);
  }
  await context.close();
  return problems;
}

// A screenshot of a whole scene that is blank, mostly black or the wrong size is a broken one.
function fullPictureProblems(picture, view) {
  const problems = [];
  if (picture.width !== view.width || picture.height !== view.height) problems.push(`the picture is ${picture.width}x${picture.height}`);
  if (picture.mostShare > kMaxShareOfOneColour) problems.push(`one colour covers ${(picture.mostShare * 100).toFixed(0)}%`);
  if (picture.darkShare > kMaxShareOfDark) problems.push(`${(picture.darkShare * 100).toFixed(0)}% is black`);
  return problems;
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const chromiumPath = execSync('command -v chromium', { shell: '/bin/sh' }).toString().trim();
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    // The sandbox cannot run as root; everyone else keeps it.
    chromiumSandbox: process.getuid() !== 0,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  const failures = [];
  try {
    try {
      failures.push(...downloadProblems(await downloadFigures(browser)));
    } catch (error) {
      failures.push(`download: the visits did not finish: ${error.message}`);
    }
    for (const view of views) {
      const page = await browser.newPage({ viewport: { width: view.width, height: view.height } });
      const messages = [];
      page.on('console', (message) => { if (message.type() === 'error') messages.push(message.text()); });
      page.on('pageerror', (error) => messages.push(error.message));
      await page.goto(url + (view.query || ''));
      try {
        await page.waitForFunction((frames) => Number(document.documentElement.dataset.frames || 0) >= frames,
                                   kFramesToWait, { timeout: kTimeoutMs });
      } catch (error) {
        failures.push(`${view.name}: no ${kFramesToWait} frames within ${kTimeoutMs / 1000} s ${messages.join(' | ')}`);
        await page.close();
        continue;
      }
      const firstFrameMs = await page.evaluate(() => Number(document.documentElement.dataset.firstFrameMs));
      for (const step of view.steps || []) {
        if (step.click) await page.mouse.click(step.click[0], step.click[1]);
        if (step.key) await page.keyboard.press(step.key);
        await waitForFrames(page, step.frames || 40);
      }
      const shotPath = path.join(outDir, `${view.name}.png`);
      const png = await page.screenshot({ path: shotPath });
      const picture = await measurePicture(browser, png);
      const problems = await layoutProblems(page, view);
      problems.push(...messages);
      if (view.judged) {
        if (picture.brightest < 16) problems.push('the picture is black');
        if (picture.colours < kMinColours) problems.push(`only ${picture.colours} colours drawn`);
      }
      if (view.full) problems.push(...fullPictureProblems(picture, view));
      console.log(`${view.name} ${view.width}x${view.height}: first frame ${firstFrameMs} ms after load, ` +
                  `${picture.colours} colours, ${shotPath}`);
      if (view.typing) problems.push(...await typingProblems(page));
      if (view.judged) {
        problems.push(...await interactionProblems(page, view));
        problems.push(...await touchProblems(page, view));
        problems.push(...await pauseProblems(page));
        problems.push(...await saveProblems(page));
      }
      for (const problem of problems) failures.push(`${view.name}: ${problem}`);
      await page.close();
    }
    failures.push(...await refusedStorageProblems(browser));
    for (const lang of ['ja', 'en']) failures.push(...await newPlayerProblems(browser, lang));
    if (gameExe) failures.push(...await roomProblems(browser));
    failures.push(...await playerWayProblems(browser));
  } finally {
    await browser.close();
  }

  if (failures.length) {
    for (const failure of failures) console.error('FAILED ' + failure);
    process.exit(1);
  }
  console.log('the page draws');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
