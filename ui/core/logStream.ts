// Reading the change log's rows at load as bytes, straight from the host's
// GET /log on the page's own origin, instead of as a JavaScript string over
// the command bridge: the body is the UTF-8 text of db_all's answer to the
// log's load statement (rowid order), gathered chunk by chunk into one
// buffer that goes to engine.wasm as it is. No JSON.parse, no string.
//
// The host serves /log only to its own page: the app on its own scheme,
// the devhost with the key of its bridge. A refused or broken read rejects
// with an Error carrying the host's text; the caller then reads the log
// over the bridge, which answers the same rows or db_all's own error.

import { takeDevhostKey } from './hostBridge';

// Resolves with the bytes of the log's rows text.
export type LogSource = () => Promise<Uint8Array>;

const kLogPath = '/log';
// Room for the first chunks when the host does not say how long the body is.
const kFirstCapacity = 1 << 20;

// The whole body of `response` in one buffer: exactly its length when the
// host gives one, else grown by doubling and cut to size once.
export async function readBody(response: Response): Promise<Uint8Array> {
  if (!response.ok) throw new Error((await response.text()) || `GET ${kLogPath} answered ${response.status}`);
  if (!response.body) return new Uint8Array(await response.arrayBuffer());
  const announced = Number(response.headers.get('Content-Length'));
  let buffer = new Uint8Array(Number.isSafeInteger(announced) && announced > 0 ? announced : kFirstCapacity);
  let length = 0;
  const reader = response.body.getReader();
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    if (length + value.length > buffer.length) {
      const grown = new Uint8Array(Math.max(buffer.length * 2, length + value.length));
      grown.set(buffer.subarray(0, length));
      buffer = grown;
    }
    buffer.set(value, length);
    length += value.length;
  }
  const rows = length === buffer.length ? buffer : buffer.subarray(0, length);
  // A whole answer is an array; a body cut short never ends with its bracket.
  if (rows[rows.length - 1] !== 0x5d) throw new Error(`GET ${kLogPath} ended before the last row`);
  return rows;
}

// The devhost's /log, with the key its bridge takes.
export function httpLogSource(key: string, url: string | URL = kLogPath): LogSource {
  return async () => readBody(await fetch(url, { headers: { 'X-Wrenfield-Key': key }, cache: 'no-store' }));
}

// The app's /log, on the scheme only the app's own page reaches.
export function appLogSource(url: string | URL = kLogPath): LogSource {
  return async () => readBody(await fetch(url, { cache: 'no-store' }));
}

// The page's log source, as its bridge is chosen: the app's when its message
// handler is present, else the devhost's when the page has its key, else
// none (the log is then read over the bridge alone).
export function chooseLogSource(win: Window): LogSource | null {
  if (win.webkit?.messageHandlers?.wrenfield) return appLogSource();
  const key = takeDevhostKey(win);
  return key === null ? null : httpLogSource(key);
}
