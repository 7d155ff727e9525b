// The window's link opener against the real engine.wasm: which targets open
// a page, go to the system's handler, or only say why nothing happened. The
// host side is a recording invoke: no system handler may be started here.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from '../core/engine';
import { loadEngine } from '../core/engineLoader';
import type { Invoke } from '../core/hostBridge';
import { kMissingPage, kOpenLinkFailed, makeOpenLink } from './linkOpening';

let engine: Engine;

beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
  engine.materializerAdd([
    { hlc: '1700000000000-0000-test', entity: 'page', id: 'plans', field: 'title', value: 'Plans' },
  ]);
});

async function open(href: string, hostFails = false) {
  const log: string[] = [];
  const invoke = (async (command: string, args?: Record<string, unknown>) => {
    log.push(`${command} ${JSON.stringify(args)}`);
    if (hostFails) throw new Error('no handler');
    return null;
  }) as Invoke;
  const openLink = makeOpenLink({
    engine,
    invoke,
    openPage: (id) => log.push(`page ${id}`),
    notify: (text) => log.push(`notify ${text}`),
  });
  openLink(href);
  await new Promise((resolve) => setTimeout(resolve, 0));
  return log;
}

describe('makeOpenLink', () => {
  it.each([
    ['wrenfield://page/plans', ['page plans']],
    ['wrenfield://page/gone', [`notify ${kMissingPage}`]],
    ['  https://Example.COM/guide ', ['opener.open_url {"url":"https://example.com/guide"}']],
    ['https://example.com/a b', []],
    ['mailto:ann@example.com', ['opener.open_url {"url":"mailto:ann@example.com"}']],
    ['javascript:alert(1)', []],
    ['data:text/html,<b>x</b>', []],
    ['tel:123', []],
    ['', []],
  ])('%s', async (href, expected) => {
    expect(await open(href)).toEqual(expected);
  });

  it('says so when the system cannot open a web link', async () => {
    expect(await open('https://example.com/', true)).toEqual([
      'opener.open_url {"url":"https://example.com/"}',
      `notify ${kOpenLinkFailed}`,
    ]);
  });
});
