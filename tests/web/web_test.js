// The browser build played as a phone plays it: `make serve` runs, Debian's headless Chromium opens the
// page at a 390x844 touch viewport at three device pixels a point, plays the first launch's tutorial by
// touch, opens the page again and taps through the loading screen and the menu into a match, steers with
// the on-screen stick while the other finger holds the boost, and checks on the screenshots that the mana
// bar drained and that the HUD lies inside the viewport, and through the page's probe that the fish swam.
// It then reloads the page and checks that the profile came back, reports the median frame time of an
// autopilot match, and finally opens the game in a second tab of the same browser: refused while the first
// is open, it writes nothing; once the first has closed, its reload plays on the first's profile, and a copy
// it finds newer than its own is never overwritten. Run by `make test-web`.
"use strict";

const { spawn } = require("child_process");
const fs = require("fs");
const path = require("path");
const { chromium } = require("playwright-core");

const PORT = Number(process.env.WEB_TEST_PORT || 8181);
const ROOT = `http://127.0.0.1:${PORT}/`;
const SHOTS = process.env.WEB_TEST_SHOTS || path.join(__dirname, "..", "..", "build", "web-test");
const VIEWPORT = { width: 390, height: 844 };
const SCALE = 3;
const BROWSER = process.env.CHROMIUM || "/usr/bin/chromium";
const NAME = "Finn";
// The HUD's pieces by name: the player's panel (kills, clock, mana), the stick, the boost and pause
// buttons and the key row.
const HUD = ["PlayerStats", "ManaBar", "Joystick", "SpeedButton", "PauseButton", "TreasureKeys"];

function fail(message) {
  throw new Error(message);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// `make serve` in its own process group, so that the server it starts ends with it.
async function startServer() {
  const server = spawn("make", ["--no-print-directory", "-s", "serve", `PORT=${PORT}`], {
    cwd: path.join(__dirname, "..", ".."),
    detached: true,
    stdio: ["ignore", "pipe", "ignore"],
  });
  let said = "";
  server.stdout.on("data", (chunk) => { said += chunk; });
  for (let i = 0; i < 600; ++i) {
    try {
      const answer = await fetch(ROOT);
      if (answer.ok) {
        console.log(said.trim());
        return server;
      }
    } catch (error) { /* not up yet */ }
    if (server.exitCode !== null) fail("make serve ended: " + said);
    await sleep(200);
  }
  fail("make serve did not answer at " + ROOT);
}

// Where a named control of the running game is, in CSS pixels (left, top, width, height), or null.
async function locate(page, name) {
  return page.evaluate(({ name, scale }) => {
    const M = window.Module;
    if (!M || !M._reefblade_web_locate) return null;
    const bytes = new TextEncoder().encode(name + "\0");
    const text = M._malloc(bytes.length), box = M._malloc(16);
    M.HEAPU8.set(bytes, text);
    const found = M._reefblade_web_locate(text, box, 1 / scale);
    const out = found ? Array.from(M.HEAPF32.subarray(box >> 2, (box >> 2) + 4)) : null;
    M._free(text);
    M._free(box);
    return out && { x: out[0], y: out[1], width: out[2], height: out[3] };
  }, { name, scale: SCALE });
}

async function worldPosition(page, name) {
  return page.evaluate((name) => {
    const M = window.Module;
    const bytes = new TextEncoder().encode(name + "\0");
    const text = M._malloc(bytes.length), out = M._malloc(8);
    M.HEAPU8.set(bytes, text);
    const found = M._reefblade_web_world_position(text, out);
    const at = found ? Array.from(M.HEAPF32.subarray(out >> 2, (out >> 2) + 2)) : null;
    M._free(text);
    M._free(out);
    return at && { x: at[0], y: at[1] };
  }, name);
}

const centre = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });

async function waitFor(what, probe, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    const value = await probe();
    if (value) return value;
    await sleep(200);
  }
  fail(`${what} did not show within ${seconds} s`);
}

// One finger down and up, as the DevTools protocol sends a touch.
async function tap(touch, at) {
  const point = { x: at.x, y: at.y, id: 1 };
  await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
  await sleep(60);
  await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// Taps the control when it shows; a full-screen ad over it is waited out and closed first (its close
// button comes after the ad's first seconds).
async function tapThrough(page, touch, name, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    const adClose = await locate(page, "Close");
    if (adClose && !(await locate(page, "PopupPause"))) {
      await tap(touch, centre(adClose));
    } else if (!(await locate(page, "Countdown"))) {
      const box = await locate(page, name);
      if (box) {
        await tap(touch, centre(box));
        return box;
      }
    }
    await sleep(250);
  }
  fail(`${name} could not be tapped within ${seconds} s`);
}

// Counts the pixels of a screenshot inside `box` (CSS pixels) that pass `kind`: the mana bar's cyan fill,
// or anything that is not the plain sea.
async function countPixels(page, png, box, kind) {
  return page.evaluate(async ({ data, box, scale, kind }) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = Math.max(1, Math.round(box.width * scale));
    canvas.height = Math.max(1, Math.round(box.height * scale));
    const context = canvas.getContext("2d");
    context.drawImage(image, -box.x * scale, -box.y * scale);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
      if (kind === "mana" ? b > 200 && g > 90 && r < 160 : Math.max(r, g, b) - Math.min(r, g, b) > 60 || r + g + b > 500)
        ++count;
    }
    return { count, total: pixels.length / 4 };
  }, { data: png.toString("base64"), box, scale: SCALE, kind });
}

async function shot(page, name) {
  const png = await page.screenshot({ path: path.join(SHOTS, name + ".png") });
  return png;
}

async function openGame(browser, query) {
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: SCALE, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on("pageerror", (error) => console.log("page error:", error.message));
  page.on("console", (message) => { if (message.type() === "error") console.log("page:", message.text()); });
  return { context, page };
}

async function load(page, query) {
  const started = Date.now();
  await page.goto(ROOT + query);
  await page.waitForFunction(() => window.reefbladeReady === true, null, { timeout: 120000 });
  return Date.now() - started;
}

function inside(box) {
  return box.x >= 0 && box.y >= 0 && box.x + box.width <= VIEWPORT.width + 0.5 && box.y + box.height <= VIEWPORT.height + 0.5;
}

// A new player's first launch: the loading screen opens the tutorial. Its intro ends at a touch anywhere,
// then the guide waits for the stick to move the fish and for the speed button; once she has gone the
// profile keeps the tutorial as done (the page's store is written a second after a change).
async function playTutorialByTouch(page, touch) {
  // The loading screen's full-screen ad comes first: it is closed as a player closes it.
  await waitFor("the tutorial's intro", async () => {
    const adClose = await locate(page, "Close");
    if (adClose) await tap(touch, centre(adClose));
    return locate(page, "Intro");
  }, 90);
  await shot(page, "tutorial-intro");
  for (const end = Date.now() + 20000; await locate(page, "TouchArea");) {
    if (Date.now() > end) fail("a touch did not end the tutorial's intro");
    await tap(touch, { x: VIEWPORT.width / 2, y: VIEWPORT.height / 2 });
    await sleep(400);
  }
  const glow = await waitFor("the guide's glow on the stick", () => locate(page, "StickGlow"), 20);
  const stick = await locate(page, "Joystick");
  if (!stick || !inside(glow)) fail("the stick's glow is not on the screen");
  await shot(page, "tutorial-stick");
  const s = centre(stick), finger = { x: s.x, y: s.y, id: 21 };
  await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [finger] });
  for (let step = 1; step <= 6; ++step) {
    finger.x = s.x + step * 6;
    await touch.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [finger] });
    await sleep(50);
  }
  for (const end = Date.now() + 15000; await locate(page, "StickGlow");) {
    if (Date.now() > end) fail("moving the stick did not satisfy the guide");
    await sleep(200);
  }
  await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await waitFor("the guide's glow on the speed button", () => locate(page, "BoostGlow"), 20);
  await shot(page, "tutorial-boost");
  for (const end = Date.now() + 15000; await locate(page, "BoostGlow");) {
    if (Date.now() > end) fail("the speed button did not satisfy the guide");
    const button = await locate(page, "SpeedButton");
    if (button) await tap(touch, centre(button));
    await sleep(500);
  }
  for (const end = Date.now() + 30000; await locate(page, "Guide");) {
    if (Date.now() > end) fail("the guide did not leave after the tutorial's last step");
    await sleep(250);
  }
  console.log("the tutorial was played by touch to its end");
  await sleep(1500);
}

// Through the tutorial of a first launch, then (the page opened again) the menu into a match, then both
// thumbs: the stick pushed against the fish's heading, the boost held.
async function playByTouch(browser) {
  const { context, page } = await openGame(browser);
  const touch = await context.newCDPSession(page);
  const firstFrame = await load(page, "?seed=7");
  console.log(`first frame after ${firstFrame} ms`);
  const bytes = await page.evaluate(() => performance.getEntriesByType("resource")
    .filter((e) => /reefblade\.(js|wasm|data)$/.test(e.name)).reduce((sum, e) => sum + (e.encodedBodySize || 0), 0));
  console.log(`downloaded ${(bytes / 1048576).toFixed(2)} MiB (program, code and content)`);
  await playTutorialByTouch(page, touch);
  await load(page, "?seed=7");

  // The menu's name field takes the player's name, typed as a phone's keyboard types it; Play saves it.
  await tapThrough(page, touch, "NameField", 30);
  await sleep(300);
  await page.keyboard.press("Control+A");
  // The first half as keys with their characters, the rest as a phone's keyboard sends it: text put into
  // the focused field, without keys.
  await page.keyboard.type(NAME.slice(0, 2), { delay: 40 });
  await touch.send("Input.insertText", { text: NAME.slice(2) });
  await page.keyboard.press("Enter");
  await sleep(300);
  await shot(page, "menu");
  // A bot may kill the fish before the checks end (the bots are real opponents): then the page is opened
  // again, with the profile it keeps, and another match is played.
  let during = null;
  for (let match = 1; !during; ++match) {
    during = await steerAndBoost(page, touch);
    if (during) break;
    if (match === 8) fail("the fish was killed early in eight matches in a row");
    console.log("the fish was killed before the checks ended; another match");
    await load(page, `?seed=${7 + match}`);
  }
  await checkHud(page, during);
  return { context, page };
}

// A match: the stick pushed against the fish's heading while the boost is held. Returns the screenshot
// taken while boosting with the HUD's boxes at that moment, or null when the fish was killed meanwhile.
async function steerAndBoost(page, touch) {
  await tapThrough(page, touch, "Play", 30);
  const stick = await waitFor("the arena's stick", () => locate(page, "Joystick"), 60);
  const boost = await locate(page, "SpeedButton");
  await closeAdsFor(page, touch, 1.5);
  const mana = await locate(page, "ManaBar");
  if (!mana || !boost) fail("the HUD has no mana bar or no speed button");
  const before = await shot(page, "arena-before");
  const manaBefore = await countPixels(page, before, mana, "mana");
  // The fish always swims: its heading is read first, and the stick then pushes it the other way.
  const p0 = await worldPosition(page, "player");
  if (!p0) fail("the player's fish is not in the arena");
  await sleep(500);
  const p1 = await worldPosition(page, "player");
  if (!p1 || (await locate(page, "PopupRevive"))) return null;
  const heading = Math.hypot(p1.x - p0.x, p1.y - p0.y);
  if (!(heading > 1)) fail("the player's fish does not swim");
  const back = { x: -(p1.x - p0.x) / heading, y: -(p1.y - p0.y) / heading };  // world units, y up

  // Two fingers at once: the stick's finger drags against the heading, the boost finger holds.
  const s = centre(stick), b = centre(boost);
  const stickFinger = { x: s.x, y: s.y, id: 11 }, boostFinger = { x: b.x, y: b.y, id: 12 };
  await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [stickFinger] });
  await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [stickFinger, boostFinger] });
  for (let step = 1; step <= 10; ++step) {
    stickFinger.x = s.x + back.x * step * 6;
    stickFinger.y = s.y - back.y * step * 6;  // the page's y grows downward
    await touch.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [stickFinger, boostFinger] });
    await sleep(50);
  }
  await sleep(1000);  // time to turn
  const p2 = await worldPosition(page, "player");
  await sleep(800);
  const hud = {};
  for (const name of HUD) hud[name] = await locate(page, name);
  const during = await shot(page, "arena-boost");
  const manaDuring = await countPixels(page, during, mana, "mana");
  const p3 = await worldPosition(page, "player");
  await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  // A fish that stands still was killed meanwhile (it lies still while its revive offer comes up, and the
  // pause button is gone).
  if (!p2 || !p3 || Math.hypot(p3.x - p2.x, p3.y - p2.y) < 1 || !hud.PauseButton || (await locate(page, "PopupRevive")))
    return null;

  console.log(`mana bar: ${manaBefore.count} cyan pixels before the boost, ${manaDuring.count} while boosting`);
  if (!(manaBefore.count > manaBefore.total * 0.3)) fail("the mana bar shows no mana at the start of the match");
  if (!(manaDuring.count < manaBefore.count * 0.9)) fail("the mana bar did not drain while the boost was held");
  const along = (p3.x - p2.x) * back.x + (p3.y - p2.y) * back.y;
  const swum = Math.hypot(p3.x - p2.x, p3.y - p2.y);
  console.log(`the fish turned and swam ${swum.toFixed(0)} world units, ${along.toFixed(0)} of them the way the stick points`);
  if (!(along > 0.7 * swum && swum > 100)) fail("the fish did not swim the way the stick was pushed");
  if (!(await pauseOnHide(page))) return null;
  return { during, hud };
}

// The HUD's panels, stick and buttons, as they were when the screenshot was taken, lie inside the viewport
// and show on it.
async function checkHud(page, { during, hud }) {
  for (const name of HUD) {
    const box = hud[name];
    if (!box) fail(`the HUD has no ${name}`);
    if (!inside(box)) fail(`${name} lies outside the viewport: ${JSON.stringify(box)}`);
    const drawn = await countPixels(page, during, box, "drawn");
    if (drawn.count === 0) fail(`${name} is laid out but nothing of it shows`);
  }
  console.log("the HUD lies inside the viewport");
}

// The page hidden (the phone's home button, another tab) pauses the match. False when the fish was killed
// first (a fish that is down has no pause).
async function pauseOnHide(page) {
  if (await locate(page, "PopupPause")) fail("the pause menu is open before the page was hidden");
  await page.evaluate(() => {
    Object.defineProperty(document, "hidden", { value: true, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event("visibilitychange"));
  });
  for (const end = Date.now() + 5000; !(await locate(page, "PopupPause")); await sleep(200)) {
    if (!(await locate(page, "PauseButton"))) return false;
    if (Date.now() > end) fail("hiding the page did not pause the match");
  }
  await shot(page, "arena-paused");
  console.log("hiding the page paused the match");
  return true;
}

// The saved profile a page has loaded into its data directory, or null.
async function loadedProfile(page) {
  return page.evaluate(() => {
    try {
      return new TextDecoder().decode(FS.readFile("/data/prefs.json"));
    } catch (error) {
      return null;
    }
  });
}

// The profile is in the page's store: a reload brings it back with the name typed before the match.
async function reloadKeepsProfile(page) {
  await sleep(2500);  // the store copies the data directory a second after a frame
  await load(page, "?seed=8");
  const reloaded = await loadedProfile(page);
  if (!reloaded) fail("the reloaded page has no saved profile");
  if (!reloaded.includes(`"${NAME}"`)) fail(`the reloaded profile lost the name ${NAME}: ${reloaded.slice(0, 300)}`);
  await sleep(4000);
  await shot(page, "reloaded");
  console.log(`after the reload the profile still names ${NAME}`);
}

// Closes the full-screen ads that come up (their close button shows after their first seconds) until none
// has shown for `seconds`.
async function closeAdsFor(page, touch, seconds) {
  const started = Date.now();
  let clearSince = Date.now();
  while (Date.now() - clearSince < seconds * 1000) {
    if (Date.now() - started > (seconds + 90) * 1000) fail("full-screen ads kept covering the game");
    const close = await locate(page, "Close");
    if (close && !(await locate(page, "PopupPause"))) await tap(touch, centre(close));
    if (close || (await locate(page, "Countdown"))) clearSince = Date.now();
    await sleep(250);
  }
}

// The autopilot plays a match on the profile played so far, which has finished the tutorial, so the arena
// opens on a plain match; the page's figure covers its last ten seconds, with no ad over them.
async function medianFrameTime(context, page) {
  const touch = await context.newCDPSession(page);
  await load(page, "?seed=3&scene=3&autopilot");
  await waitFor("the arena", () => locate(page, "Joystick"), 60);
  const from = await worldPosition(page, "player");
  await closeAdsFor(page, touch, 11);
  await shot(page, "autopilot");
  const to = await worldPosition(page, "player");
  if (!from || !to || Math.hypot(to.x - from.x, to.y - from.y) < 100) fail("the autopilot's match did not run");
  const median = await page.evaluate(() => window.Module._reefblade_web_median_frame_ms());
  console.log(`median frame time, autopilot arena match: ${median.toFixed(2)} ms`);
}

// The copy in the browser's IndexedDB as a page reads it: its generation and its profile's text.
async function storedCopy(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/data");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const files = open.result.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA");
      const generation = files.get("/data/copy_generation"), profile = files.get("/data/prefs.json");
      const text = (request) => (request.result ? new TextDecoder().decode(request.result.contents) : null);
      profile.onsuccess = () => {
        resolve({ generation: Number(text(generation)), profile: text(profile) });
        open.result.close();
      };
    };
  }));
}

// The owner's store settled: no copy under way, the stored generation and profile its own.
async function settledCopy(page) {
  return waitFor("the first tab's copy of its profile", async () => {
    const own = await page.evaluate(() => !Module.reefbladeStore.busy && Module.reefbladeStore.generation);
    const stored = await storedCopy(page);
    return own && stored.generation === own && stored.profile === (await loadedProfile(page)) ? stored : null;
  }, 20);
}

// Two tabs of one browser share the stored profile. The second waits with a message and never opens the
// store while the first is open; when the first closes, a reload of the second plays on the first's
// profile. A copy stored by someone else since (a newer generation) stops the tab's copies: it never
// writes its older profile over it.
async function oneTabOwnsTheProfile(context, first) {
  const second = await context.newPage();
  await second.goto(ROOT + "?seed=9");
  await waitFor("the second tab's message", () => second.evaluate(() => window.reefbladeStoreTaken === true), 60);
  const message = await second.textContent("#status");
  if (!/open in another tab/.test(message)) fail(`the second tab says "${message}"`);
  await sleep(3000);  // three of the store's intervals
  const waiting = await second.evaluate(() => ({
    started: window.reefbladeReady === true,
    mounted: FS.analyzePath("/data").exists,
    generation: Module.reefbladeStore.generation,
  }));
  if (waiting.started || waiting.mounted || waiting.generation !== 0)
    fail(`the second tab went on while the first owns the profile: ${JSON.stringify(waiting)}`);
  await shot(second, "second-tab");
  const copy = await settledCopy(first);
  console.log(`a second tab waits: "${message}"; the stored copy ${copy.generation} is the first tab's`);

  await first.close();
  await sleep(500);
  await load(second, "?seed=9");
  const taken = await loadedProfile(second);
  if (!taken || !taken.includes(`"${NAME}"`)) fail("the second tab, reloaded, did not get the first tab's profile");

  // A newer copy than the tab's own, as a tab of a browser without locks would leave it.
  const newer = (await second.evaluate(() => Module.reefbladeStore.generation)) + 5;
  // Put in between the tab's copies: one that starts later reads the store after this write.
  await second.evaluate((newer) => new Promise((resolve) => {
    const open = indexedDB.open("/data");
    open.onsuccess = async () => {
      while (Module.reefbladeStore.busy) await new Promise((tick) => setTimeout(tick, 5));
      const write = open.result.transaction(["FILE_DATA"], "readwrite");
      const files = write.objectStore("FILE_DATA");
      const entry = (text) => ({ timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode(text) });
      files.put(entry(String(newer)), "/data/copy_generation");
      files.put(entry('{"newer": true}'), "/data/prefs.json");
      write.oncomplete = () => { open.result.close(); resolve(); };
    };
  }), newer);
  await second.evaluate(() => Module.reefbladeStore.persist());
  await waitFor("the stale tab's message", () => second.evaluate(() => window.reefbladeStoreTaken === true), 10);
  await sleep(1500);
  const kept = await storedCopy(second);
  if (kept.generation !== newer || kept.profile !== '{"newer": true}')
    fail(`a stale tab wrote over a newer copy: ${JSON.stringify(kept).slice(0, 200)}`);
  console.log("after the first tab closed the second played on its profile; a newer copy stopped its writes");
}

(async () => {
  fs.mkdirSync(SHOTS, { recursive: true });
  const server = await startServer();
  const browser = await chromium.launch({
    executablePath: BROWSER,
    args: ["--no-sandbox", "--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--autoplay-policy=no-user-gesture-required"],
  });
  let code = 0;
  try {
    const { context, page } = await playByTouch(browser);
    await reloadKeepsProfile(page);
    await medianFrameTime(context, page);
    await oneTabOwnsTheProfile(context, page);
    await context.close();
    console.log(`web test passed; screenshots in ${SHOTS}`);
  } catch (error) {
    console.error("web test failed: " + error.message);
    code = 1;
  } finally {
    await browser.close();
    try { process.kill(-server.pid, "SIGTERM"); } catch (error) { /* already gone */ }
  }
  process.exit(code);
})();
