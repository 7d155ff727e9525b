// The window shell's injected page script in a real browser: which link
// clicks leave the web view for the system's handler, and which presses
// move or maximise the window. The message handler WebKit would provide is
// a recorder here (Chromium has none); the script itself is the real file.
import { readFileSync } from 'node:fs';
import path from 'node:path';

import { check, launchChromium } from '../../ui/e2e/harness.mjs';

const hooks = readFileSync(path.join(import.meta.dirname, 'page_hooks.js'), 'utf8');

const page_ = `<!doctype html><body>
  <a id="plain" href="https://example.com/plain">plain</a>
  <a id="blank" href="https://example.com/blank" target="_blank">blank</a>
  <a id="mail" href="mailto:ann@example.com" target="_blank">mail</a>
  <a id="ftp" href="ftp://example.com/x" target="_blank">ftp</a>
  <a id="script" href="javascript:void 0" target="_blank">script</a>
  <a id="handled" href="https://example.com/handled" target="_blank">handled</a>
  <a id="nested" href="https://example.com/nested" target="_blank"><span id="inner">inner</span></a>
  <div id="self" data-drag-region style="height:20px">self <span id="self-child">child</span></div>
  <div id="deep" data-drag-region="deep" style="height:20px">deep <span id="deep-child">child</span>
    <button id="opt-out" data-drag-region="false">button</button></div>
  <script>
    document.getElementById('handled').addEventListener('click', (e) => e.preventDefault());
    // After the hooks have had their say (window hears the click last), keep
    // the test page in place instead of following the link.
    window.addEventListener('click', (e) => e.preventDefault());
  </script>
</body>`;

async function main() {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.addInitScript(() => {
      window.posted = [];
      window.webkit = { messageHandlers: { wrenfield: { postMessage: async (text) => void window.posted.push(JSON.parse(text)) } } };
    });
    await page.addInitScript(hooks);
    await page.route('http://app.test/', (route) => route.fulfill({ contentType: 'text/html', body: page_ }));
    await page.goto('http://app.test/');

    const postedBy = async (action) => {
      await page.evaluate(() => (window.posted = []));
      await action();
      return page.evaluate(() => window.posted);
    };
    const opens = (url) => [{ cmd: 'opener.open_url', args: { url } }];
    const cases = [
      ['a plain click is the page’s', () => page.click('#plain'), []],
      ['target _blank opens outside', () => page.click('#blank'), opens('https://example.com/blank')],
      ['Ctrl opens outside', () => page.click('#plain', { modifiers: ['Control'] }), opens('https://example.com/plain')],
      ['Shift opens outside', () => page.click('#plain', { modifiers: ['Shift'] }), opens('https://example.com/plain')],
      ['mailto opens outside', () => page.click('#mail'), opens('mailto:ann@example.com')],
      ['a click inside the link counts', () => page.click('#inner'), opens('https://example.com/nested')],
      ['Alt is the page’s', () => page.click('#blank', { modifiers: ['Alt'] }), []],
      ['the middle button is the page’s', () => page.click('#blank', { button: 'middle' }), []],
      ['ftp stays', () => page.click('#ftp'), []],
      ['javascript stays', () => page.click('#script'), []],
      ['a click the page handled stays', () => page.click('#handled'), []],
      ['a self region drags', () => page.click('#self', { position: { x: 2, y: 2 } }), [{ cmd: 'window.start_dragging', args: {} }]],
      ['a child of a self region does not', () => page.click('#self-child'), []],
      ['a child of a deep region drags', () => page.click('#deep-child'), [{ cmd: 'window.start_dragging', args: {} }]],
      ['an opted-out child does not', () => page.click('#opt-out'), []],
      ['the right button does not drag', () => page.click('#deep-child', { button: 'right' }), []],
      ['a double click maximises', () => page.dblclick('#deep-child'),
        [{ cmd: 'window.start_dragging', args: {} }, { cmd: 'window.toggle_maximize', args: {} }]],
    ];
    for (const [what, action, want] of cases) {
      const got = await postedBy(action);
      check(JSON.stringify(got) === JSON.stringify(want), `${what}: posted ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
    }
    console.log(`page hooks: ${cases.length} cases passed`);
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(`FAIL: ${error.message}`);
  process.exit(1);
});
