// HostBridge: calls a host command with named JSON arguments and gives back
// its JSON result, parsed (`invoke`) or as the JSON text it came as
// (`invokeText`, for answers too large to parse in JavaScript only to write
// them out again: the whole change log on load goes straight into
// engine.wasm). A refused call rejects with an Error whose message is the
// host's error string as it came.
//
// The transport is chosen once, on the first call (which the start-up makes):
// the app's WebKit message handler when present, otherwise the devhost's
// POST /bridge with the key the devhost put in the page's URL. Calls may be in
// flight at the same time; the host decides their order.

export type Invoke = <T>(command: string, args?: Record<string, unknown>) => Promise<T>;
export type InvokeText = (command: string, args?: Record<string, unknown>) => Promise<string>;

export interface HostBridge {
  invoke: Invoke;
  invokeText: InvokeText;
}

// Sends one command message and resolves with the JSON text of its result.
export type Transport = (cmd: string, args: Record<string, unknown>) => Promise<string>;

interface ScriptMessageHandler {
  // Resolves with the JSON text of the result; rejects with an Error carrying
  // the host's error string.
  postMessage(text: string): Promise<string>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: { wrenfield?: ScriptMessageHandler } };
  }
}

// Not a preference (those begin "wrenfield."): only this tab's devhost session.
export const kDevhostKeyStorage = 'devhostKey';
const kDevhostKeyParam = 'key';
const kDevhostEndpoint = '/bridge';

// A rejection that is already an Error passes unchanged; any other value (the
// host's error string) becomes an Error with that text.
export function toError(failure: unknown): Error {
  return failure instanceof Error ? failure : new Error(String(failure));
}

export function createHostBridge(transport: Transport): HostBridge {
  const invokeText: InvokeText = async (command, args = {}) => {
    try {
      return await transport(command, args);
    } catch (failure) {
      throw toError(failure);
    }
  };
  const invoke = async <T>(command: string, args?: Record<string, unknown>) =>
    JSON.parse(await invokeText(command, args)) as T;
  return { invoke, invokeText };
}

// The app's handler answers with the result's JSON text already.
export function webkitTransport(handler: ScriptMessageHandler): Transport {
  return (cmd, args) => handler.postMessage(JSON.stringify({ cmd, args }));
}

// The devhost answers 200 with {"ok":<result>} or {"error":"message"}; any
// other status carries its reason as the response text. The result's text is
// cut out of the body as it stands; only other shapes are parsed.
const kOkPrefix = '{"ok":';

export function httpTransport(key: string, endpoint: string | URL = kDevhostEndpoint): Transport {
  return async (cmd, args) => {
    const response = await fetch(endpoint, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Wrenfield-Key': key },
      body: JSON.stringify({ cmd, args }),
    });
    const text = await response.text();
    if (response.status !== 200) throw new Error(text);
    if (text.startsWith(kOkPrefix) && text.endsWith('}')) return text.slice(kOkPrefix.length, -1);
    const answer: unknown = JSON.parse(text);
    if (typeof answer !== 'object' || answer === null) throw new Error(`Malformed answer to ${cmd}`);
    if ('error' in answer) throw new Error(String(answer.error));
    return JSON.stringify('ok' in answer ? answer.ok : null);
  };
}

// The devhost key: taken from the URL at start (and removed from the address
// bar), kept in session storage so that a reload still finds it.
export function takeDevhostKey(win: Window): string | null {
  const url = new URL(win.location.href);
  const fromUrl = url.searchParams.get(kDevhostKeyParam);
  if (fromUrl === null) return readSession(win);
  writeSession(win, fromUrl);
  url.searchParams.delete(kDevhostKeyParam);
  win.history.replaceState(win.history.state, '', url);
  return fromUrl;
}

function readSession(win: Window): string | null {
  try {
    return win.sessionStorage.getItem(kDevhostKeyStorage);
  } catch {
    return null;
  }
}

function writeSession(win: Window, key: string): void {
  try {
    win.sessionStorage.setItem(kDevhostKeyStorage, key);
  } catch {
    // Storage turned off: this page still works, a reload will not.
  }
}

export function chooseTransport(win: Window): Transport {
  const handler = win.webkit?.messageHandlers?.wrenfield;
  if (handler) return webkitTransport(handler);
  const key = takeDevhostKey(win);
  if (key !== null) return httpTransport(key);
  return () => Promise.reject(new Error('No host bridge: open Wrenfield in the app or through the devhost'));
}

let pageTransport: Transport | undefined;

// The page's bridge to its host.
export const pageBridge: HostBridge = createHostBridge((cmd, args) => {
  pageTransport ??= chooseTransport(window);
  return pageTransport(cmd, args);
});

export const invoke: Invoke = pageBridge.invoke;
