// Headless Chromium driven over the DevTools protocol on a pipe (no port, no extra package): open
// pages, read their console, emulate a phone's touch screen or a slow line, tap, take pictures.
//
//   const browser = await Browser.launch();
//   const page = await browser.newPage();                  // a fresh profile of its own
//   page.onConsole((text) => console.log(text));
//   await page.send("Emulation.setTouchEmulationEnabled", {enabled: true});
//   await page.goto("http://127.0.0.1:8640/");
//   await page.tap(195, 422);                              // CSS pixels
//   const size = await page.evaluate("innerWidth");
//   await browser.close();
import {spawn} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

// A fresh profile, no network services of Chromium's own, SwiftShader for WebGL. Chromium's sandbox
// cannot start as root; anyone else keeps it.
export function chromiumArgs(profile, extra = []) {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`,
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", ...extra];
  if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
  return args;
}

export class Browser {
  static async launch({windowSize = "720,1300"} = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "sugarplum-chromium-"));
    const args = chromiumArgs(profile, ["--remote-debugging-pipe", `--window-size=${windowSize}`, "about:blank"]);
    // A process group of its own: /usr/bin/chromium is a wrapper, and the browser's helpers go with it.
    const child = spawn("chromium", args, {stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"], detached: true});
    const browser = new Browser(child, profile);
    await browser.send("Target.setDiscoverTargets", {discover: false});
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.exited = new Promise((resolve) => child.once("exit", resolve));
    this.stderr = "";
    child.stderr.on("data", (c) => { this.stderr = (this.stderr + c).slice(-20000); });
    let buffered = "";
    child.stdio[4].on("data", (chunk) => {
      buffered += chunk.toString();
      let end;
      while ((end = buffered.indexOf("\0")) >= 0) {
        const message = JSON.parse(buffered.slice(0, end));
        buffered = buffered.slice(end + 1);
        this.dispatch(message);
      }
    });
    child.once("exit", (code) => {
      for (const {reject} of this.pending.values()) reject(new Error(`chromium ended (${code})`));
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id && this.pending.has(message.id)) {
      const {resolve, reject, method} = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const l of this.listeners) l(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, {resolve, reject, method});
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  // A page in a context of its own: its own cookies, cache and storage.
  async newPage() {
    const {browserContextId} = await this.send("Target.createBrowserContext", {disposeOnDetach: true});
    const {targetId} = await this.send("Target.createTarget", {url: "about:blank", browserContextId});
    const {sessionId} = await this.send("Target.attachToTarget", {targetId, flatten: true});
    const page = new Page(this, sessionId);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send("Browser.close"), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) { /* already gone */ }
    try { process.kill(-this.child.pid, "SIGTERM"); } catch (e) { /* already gone */ }
    await this.exited;
    fs.rmSync(this.profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 200});
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.consoleListeners = [];
    this.eventListeners = [];
    browser.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      for (const [method, fn] of this.eventListeners) if (m.method === method) fn(m.params);
      if (m.method === "Runtime.consoleAPICalled") {
        const text = m.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || "")).join(" ");
        for (const l of this.consoleListeners) l(text, m.params.type);
      } else if (m.method === "Runtime.exceptionThrown") {
        const d = m.params.exceptionDetails;
        const text = "uncaught: " + ((d.exception && d.exception.description) || d.text);
        for (const l of this.consoleListeners) l(text, "error");
      }
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }
  onConsole(fn) { this.consoleListeners.push(fn); }
  // Any of the protocol's events for this page, e.g. on("Fetch.requestPaused", (params) => ...).
  on(method, fn) { this.eventListeners.push([method, fn]); }
  goto(url) { return this.send("Page.navigate", {url}); }

  async evaluate(expression) {
    const r = await this.send("Runtime.evaluate", {expression, returnByValue: true, awaitPromise: true});
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  // Polls `expression` until it is truthy; its value, or an error after `seconds`.
  async waitFor(expression, seconds, what = expression) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await this.evaluate(expression).catch(() => undefined);
      if (value) return value;
      if (Date.now() > end) throw new Error(`no ${what} after ${seconds} s`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  // A finger down and up at (x, y) in CSS pixels; the page must have touch emulation on.
  async tap(x, y) {
    const points = [{x, y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
    await this.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: points});
    await new Promise((r) => setTimeout(r, 60));
    await this.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  }

  async screenshot(file) {
    const {data} = await this.send("Page.captureScreenshot", {format: "png"});
    fs.writeFileSync(file, Buffer.from(data, "base64"));
  }
}
