// HostBridge's devhost transport against a small HTTP server of the test's
// own, which answers the way the devhost does; the devhost itself is tested
// end to end in a browser.
import { createServer, type IncomingHttpHeaders, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { createHostBridge, httpTransport, toError, type Invoke } from './hostBridge';

interface Received {
  method: string | undefined;
  url: string | undefined;
  headers: IncomingHttpHeaders;
  body: unknown;
}

const received: Received[] = [];
let server: Server;
let endpoint: string;

// Commands of the fake host: "echo" answers its arguments, "raw" the text
// it was given as its result, "refuse" the error string it was given,
// "status" an HTTP error with a text body.
function answer(cmd: string, args: Record<string, unknown>): [number, string] {
  if (cmd === 'echo') return [200, JSON.stringify({ ok: args })];
  if (cmd === 'raw') return [200, `{"ok":${String(args.text)}}`];
  if (cmd === 'refuse') return [200, JSON.stringify({ error: args.message })];
  if (cmd === 'status') return [403, 'Wrong key'];
  return [500, 'unexpected command'];
}

beforeAll(async () => {
  server = createServer((request, response) => {
    let text = '';
    request.setEncoding('utf8');
    request.on('data', (chunk: string) => (text += chunk));
    request.on('end', () => {
      const body = JSON.parse(text) as { cmd: string; args: Record<string, unknown> };
      received.push({ method: request.method, url: request.url, headers: request.headers, body });
      const [status, reply] = answer(body.cmd, body.args);
      response.writeHead(status, { 'Content-Type': 'application/json' }).end(reply);
    });
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  endpoint = `http://127.0.0.1:${(server.address() as AddressInfo).port}/bridge`;
});

afterAll(() => new Promise<void>((resolve) => server.close(() => resolve())));

const devhostInvoke = (key = 'c0ffee'): Invoke => createHostBridge(httpTransport(key, endpoint)).invoke;

describe('HostBridge over HTTP', () => {
  it('posts the command message with the key and gives back the result', async () => {
    const args = { sql: 'SELECT ?', params: [1, 'two', null, true], text: 'caf\u00e9 \u{1F426}' };
    await expect(devhostInvoke('ab12')('echo', args)).resolves.toEqual(args);
    const last = received.at(-1);
    expect(last?.method).toBe('POST');
    expect(last?.url).toBe('/bridge');
    expect(last?.headers['x-wrenfield-key']).toBe('ab12');
    expect(last?.headers['content-type']).toBe('application/json');
    expect(last?.body).toEqual({ cmd: 'echo', args });
  });

  it('sends an empty arguments object when none are given', async () => {
    await devhostInvoke()('echo');
    expect(received.at(-1)?.body).toEqual({ cmd: 'echo', args: {} });
  });

  it.each([
    'Execute returned results - did you mean to call query?',
    'Wrong number of parameters passed to query. Got 1, needed 2',
    'no such table: t "quoted" \u{1F426}',
  ])('rejects with the host error string as the message: %s', async (message) => {
    const failure = await devhostInvoke()('refuse', { message }).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toBe(message);
  });

  it('rejects with the response text on a status other than 200', async () => {
    await expect(devhostInvoke()('status')).rejects.toThrow(new Error('Wrong key'));
  });

  it('gives a result as the text it came as, which parsing would change', async () => {
    const bridge = createHostBridge(httpTransport('c0ffee', endpoint));
    const text = '[{"b":1.50,"a":9007199254740993,"0":"\\u2028"}]';
    await expect(bridge.invokeText('raw', { text })).resolves.toBe(text);
    await expect(bridge.invokeText('refuse', { message: 'no such table: changes' })).rejects.toThrow(
      new Error('no such table: changes'),
    );
  });
});

describe('toError', () => {
  it('passes an Error unchanged and turns any other rejection into an Error of its text', () => {
    const original = new TypeError('Failed to fetch');
    expect(toError(original)).toBe(original);
    expect(toError('database lock poisoned')).toEqual(new Error('database lock poisoned'));
    expect(toError(42).message).toBe('42');
  });
});
