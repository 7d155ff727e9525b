// Events the native host sends to the page. The app's host calls
// window.__wrenfieldHost.dispatch(name, payload); installHostEvents puts that
// object in place at start, and onHostEvent subscribes to one event.
// Handlers run on the page's thread in subscription order; one that throws is
// reported and does not stop the others.

export interface HostEventPayloads {
  // The user asked to close the window; the page answers with window.destroy.
  'close-requested': undefined;
  'focus-changed': { focused: boolean };
}

export type HostEventName = keyof HostEventPayloads;

interface HostEventTarget {
  // Whether any handler took the event: the host closes a window at once
  // when nothing on the page listens for its close request.
  dispatch(name: string, payload: unknown): boolean;
}

declare global {
  interface Window {
    __wrenfieldHost?: HostEventTarget;
  }
}

const handlers = new Map<string, Set<(payload: unknown) => void>>();

// Returns the function that ends the subscription.
export function onHostEvent<K extends HostEventName>(
  name: K,
  handler: (payload: HostEventPayloads[K]) => void,
): () => void {
  const forName = handlers.get(name) ?? new Set();
  handlers.set(name, forName);
  const untyped = handler as (payload: unknown) => void;
  forName.add(untyped);
  return () => forName.delete(untyped);
}

export function dispatchHostEvent(name: string, payload: unknown): boolean {
  const forName = [...(handlers.get(name) ?? [])];
  for (const handler of forName) {
    try {
      handler(payload);
    } catch (error) {
      console.error(`wrenfield: handler of host event "${name}" failed:`, error);
    }
  }
  return forName.length > 0;
}

export function installHostEvents(win: Window): void {
  win.__wrenfieldHost = { dispatch: dispatchHostEvent };
}
