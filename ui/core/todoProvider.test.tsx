// @vitest-environment jsdom
// The data provider over the real engine.wasm and the real SQL bridge of the
// devhost: opening, publishing after operations, the message slot and its
// notices, "today" across midnight, and the seams it drives. Most cases
// drive TodoDriver directly; the React side is rendered with react-dom.
import { readFileSync } from 'node:fs';
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { StatusToast } from '../shell/StatusToast';
import { loadEngine } from './engineLoader';
import type { HostBridge } from './hostBridge';
import { startDevhost, type TestDevhost } from './testing/devhost';
import { faultyBridge } from './testing/faultyBridge';
import { localDateText, msUntilMidnightRefresh, type WindowSignals } from './providerSeams';
import { kNoticeMs, TodoDriver, type TodoDriverOptions, type TodoStoreContext } from './todoDriver';
import { TodoProvider, useTodoStore } from './todoProvider';

declare global {
  var IS_REACT_ACT_ENVIRONMENT: boolean;
}
globalThis.IS_REACT_ACT_ENVIRONMENT = true;

const kWasm = readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? '');
// Wednesday 2025-03-12, 09:00 local time.
const kMorning = new Date(2025, 2, 12, 9, 0, 0).getTime();

let devhost: TestDevhost;
beforeEach(async () => {
  devhost = await startDevhost();
});
afterEach(async () => {
  vi.useRealTimers();
  await devhost.stop();
});

// What the provider asked of its seams, and the window signals to fire.
function seams() {
  const calls: string[] = [];
  const fire = { focus: () => {}, visible: () => {} };
  const windowSignals: WindowSignals = {
    onFocus: (listener) => ((fire.focus = listener), () => (fire.focus = () => {})),
    onVisible: (listener) => ((fire.visible = listener), () => (fire.visible = () => {})),
  };
  const options: Partial<TodoDriverOptions> = {
    windowSignals,
    createSyncRunner: () => ({
      trigger: () => calls.push('sync trigger'),
      runNow: (manual) => calls.push(`sync now${manual ? ' manual' : ''}`),
      cancel: () => calls.push('sync cancel'),
    }),
    createReminderScheduler: () => ({
      apply: async () => void calls.push('reminders apply'),
      reconcile: () => calls.push('reminders reconcile'),
      stop: () => calls.push('reminders stop'),
    }),
  };
  return { calls, fire, options };
}

// The context once opening has ended, ready or with its message.
function opened(driver: TodoDriver): Promise<TodoStoreContext> {
  return new Promise((resolve) => {
    const check = () => {
      const context = driver.getContext();
      if (context.ready || context.message !== null) resolve(context);
    };
    driver.subscribe(check);
    check();
  });
}

// A provider's driver on the test's database, attached and done opening;
// unless told otherwise, opening must have succeeded.
async function openDriver(bridge: HostBridge = devhost.bridge, { mustOpen = true } = {}) {
  const engine = await loadEngine(kWasm);
  const clock = { ms: kMorning, nowMs: () => clock.ms };
  const seam = seams();
  const driver = new TodoDriver({ engine, bridge, clock, ...seam.options });
  const detach = driver.attach();
  const context = await opened(driver);
  if (mustOpen && !context.ready) throw new Error(`opening failed: ${context.message}`);
  return { driver, clock, ...seam, detach, now: () => driver.getContext() };
}

describe('opening', () => {
  it('on an empty database creates the node id, publishes the empty snapshot and starts one silent sync', async () => {
    const { now, calls } = await openDriver();
    const context = now();
    expect(context.ready).toBe(true);
    expect(context.message).toBeNull();
    expect(context.today).toBe('2025-03-12');
    expect(Object.values(context.state).map((map) => map.size)).toEqual([0, 0, 0, 0, 0]);
    expect(await context.log!.getMeta('nodeId')).toMatch(/^[0-9a-f-]{36}$/);
    expect(calls).toEqual(['reminders apply', 'sync now']);
  });

  it("shows the host's message when the schema cannot be created, and then does nothing", async () => {
    const bridge = faultyBridge(devhost.bridge);
    bridge.failNth('db_exec', 1, 'attempt to write a readonly database');
    const { now, calls } = await openDriver(bridge, { mustOpen: false });
    expect(now().message).toBe('attempt to write a readonly database');
    expect(now().ready).toBe(false);
    expect(await now().quickAdd('Pay rent', null, null, null)).toBe(false);
    expect(await now().addPage(null, 'Notes')).toBeNull();
    expect(await now().addProject('Home')).toBe(false);
    expect(calls).toEqual([]);
    expect(bridge.calls('db_begin')).toBe(0);
  });

  it('keeps the node id across restarts', async () => {
    const first = await openDriver();
    const nodeId = await first.now().log!.getMeta('nodeId');
    first.detach();
    const second = await openDriver();
    expect(await second.now().log!.getMeta('nodeId')).toBe(nodeId);
  });
});

describe('operations', () => {
  it('publish a new snapshot after each one, keep untouched records identical and trigger sync', async () => {
    const { now, calls } = await openDriver();
    calls.length = 0;
    expect(await now().addProject('Home')).toBe(true);
    const [projectId] = now().state.projects.keys();
    expect(await now().quickAdd('Pay rent p1 #Home', null, null, null)).toBe(true);
    const [rent] = now().state.tasks.values();
    expect(rent).toMatchObject({ title: 'Pay rent', priority: 1, projectId });
    const projects = now().state.projects;

    expect(await now().quickAdd('Water plants', projectId!, null, null, { priority: 3 })).toBe(true);
    const after = now().state;
    expect(after.tasks.size).toBe(2);
    expect(after.tasks.get(rent!.id)).toBe(rent);
    expect(after.projects).toBe(projects);
    expect([...after.tasks.values()][1]).toMatchObject({ title: 'Water plants', priority: 3, projectId });

    await now().complete(rent!.id);
    expect(now().state.tasks.get(rent!.id)?.completedAt).not.toBeNull();
    expect(calls.filter((c) => c === 'sync trigger')).toHaveLength(4);
    expect(calls.filter((c) => c === 'reminders apply')).toHaveLength(4);
  });

  it("show a refused operation's message, change nothing, and clear it on dismiss", async () => {
    const { now, calls } = await openDriver();
    calls.length = 0;
    const state = now().state;
    expect(await now().quickAdd('   ', null, null, null)).toBe(false);
    expect(now().message).toBe('Task title is required');
    expect(now().state).toBe(state);
    expect(calls).toEqual([]);
    now().dismissMessage();
    expect(now().message).toBeNull();
  });

  it("hand a failure to the caller's error handler when it takes it", async () => {
    const { now } = await openDriver();
    const taken: string[] = [];
    await now().updatePage('no-such-page', { title: 'x' }, (message) => taken.push(message) > 0);
    expect(taken).toEqual(['Unknown page: no-such-page']);
    expect(now().message).toBeNull();
    await now().updatePage('no-such-page', { title: 'x' }, () => false);
    expect(now().message).toBe('Unknown page: no-such-page');
  });

  it('yield the new page id, or null', async () => {
    const { now } = await openDriver();
    const pageId = await now().addPage(null, '');
    expect(now().state.pages.get(pageId!)?.title).toBe('Untitled');
    expect(await now().addPage('no-such-project', 'x')).toBeNull();
  });
});

describe('notices and today', () => {
  it('clears a notice after 3000 ms, counted from the last one shown', async () => {
    const { now } = await openDriver();
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    now().notify('Link copied');
    vi.advanceTimersByTime(1000);
    now().notify('Page moved');
    vi.advanceTimersByTime(kNoticeMs - 1);
    expect(now().message).toBe('Page moved');
    vi.advanceTimersByTime(1);
    expect(now().message).toBeNull();
  });

  it('keeps a message that replaced a notice', async () => {
    const { now } = await openDriver();
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    now().notify('Link copied');
    expect(await now().quickAdd('', null, null, null)).toBe(false);
    vi.advanceTimersByTime(kNoticeMs * 2);
    expect(now().message).toBe('Task title is required');
  });

  it('moves today to the new date about a second after local midnight, and again the night after', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { now, clock } = await openDriver();
    const advance = (ms: number) => {
      clock.ms += ms;
      vi.advanceTimersByTime(ms);
    };
    advance(new Date(2025, 2, 12, 23, 59, 59).getTime() - kMorning);
    expect(now().today).toBe('2025-03-12');
    advance(1999);
    expect(now().today).toBe('2025-03-12');
    advance(1);
    expect(now().today).toBe('2025-03-13');
    advance(86_400_000);
    expect(now().today).toBe('2025-03-14');
  });

  it('on window focus renews today, re-arms midnight, reconciles reminders and syncs', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { now, clock, calls, fire } = await openDriver();
    calls.length = 0;
    // The machine slept through midnight: no timer ran.
    clock.ms = new Date(2025, 2, 13, 7, 30).getTime();
    fire.focus();
    expect(now().today).toBe('2025-03-13');
    expect(calls).toEqual(['reminders reconcile', 'sync now']);
    fire.visible();
    expect(calls.at(-1)).toBe('reminders reconcile');
    clock.ms = new Date(2025, 2, 14, 0, 0, 1).getTime();
    vi.advanceTimersByTime(msUntilMidnightRefresh(new Date(2025, 2, 13, 7, 30).getTime()));
    expect(now().today).toBe('2025-03-14');
  });

  it('stops the seams when detached', async () => {
    const { calls, detach } = await openDriver();
    calls.length = 0;
    detach();
    expect(calls).toEqual(['sync cancel', 'reminders stop']);
  });

  it.each([
    [new Date(2025, 2, 12, 0, 0, 0).getTime(), '2025-03-12', 86_401_000],
    [new Date(2025, 11, 31, 23, 59, 59, 500).getTime(), '2025-12-31', 1500],
    [new Date(2024, 1, 28, 12, 0).getTime(), '2024-02-28', 12 * 3_600_000 + 1000],
  ])('the local date of %d is %s, with the midnight refresh %d ms ahead', (ms, date, delay) => {
    expect(localDateText(ms)).toBe(date);
    expect(msUntilMidnightRefresh(ms)).toBe(delay);
  });
});

describe('TodoProvider', () => {
  it('publishes through useTodoStore, and the toast shows a refused operation until dismissed', async () => {
    const engine = await loadEngine(kWasm);
    const container = document.createElement('div');
    const root = createRoot(container);
    let store: TodoStoreContext | undefined;
    function Probe() {
      store = useTodoStore();
      return <p>{store.ready ? `${store.state.tasks.size} tasks` : 'Loading…'}</p>;
    }
    // The first sync run starts once the first snapshot is published.
    let started!: () => void;
    const syncStarted = new Promise<void>((resolve) => (started = resolve));
    const createSyncRunner = () => ({ trigger() {}, runNow: () => started(), cancel() {} });
    await act(async () =>
      root.render(
        <TodoProvider engine={engine} bridge={devhost.bridge} createSyncRunner={createSyncRunner}>
          <Probe />
          <StatusToast />
        </TodoProvider>,
      ),
    );
    expect(container.textContent).toBe('Loading…');
    await act(() => syncStarted);
    expect(container.textContent).toBe('0 tasks');
    await act(async () => void (await store!.quickAdd('Pay rent', null, null, null)));
    expect(container.textContent).toBe('1 tasks');

    await act(async () => void (await store!.renameProject('no-such-project', 'Home')));
    const toast = container.querySelector('[role="status"]');
    expect(toast?.textContent).toContain('Unknown project: no-such-project');
    await act(async () => toast!.querySelector<HTMLButtonElement>('button[aria-label="Dismiss"]')!.click());
    expect(container.querySelector('[role="status"]')).toBeNull();
    await act(async () => root.unmount());
  });

  it('refuses useTodoStore outside a provider', async () => {
    const root = createRoot(document.createElement('div'));
    function Orphan() {
      useTodoStore();
      return null;
    }
    await expect(act(async () => root.render(<Orphan />))).rejects.toThrow(
      new Error('useTodoStore must be used inside TodoProvider'),
    );
    await act(async () => root.unmount());
  });
});
