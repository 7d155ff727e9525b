// Test support for the views in jsdom: the real engine.wasm and the real
// SQL bridge of the devhost under one provider, with the window's contexts
// a view expects around it (navigation, the task editor, link opening, the
// SaveGuard), and one-line helpers to act and look. setUpViews() registers
// the set-up and tear-down of each test.
import { readFileSync } from 'node:fs';
import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, expect } from 'vitest';

import { EngineProvider } from '../../core/engineContext';
import type { Engine } from '../../core/engine';
import { loadEngine } from '../../core/engineLoader';
import { startDevhost, type TestDevhost } from '../../core/testing/devhost';
import type { TodoStoreContext } from '../../core/todoDriver';
import { TodoProvider, useTodoStore } from '../../core/todoProvider';
import { LinkOpeningProvider } from '../../shell/linkOpening';
import { ListSelectionProvider } from '../../shell/listSelection';
import { SaveGuard } from '../../shell/saveGuard';
import { SaveGuardProvider } from '../../shell/saveGuardContext';
import { NavigationProvider } from '../../shell/shellNavigation';
import type { NavigationControls } from '../../shell/useNavigationState';
import { kInboxView } from '../../shell/viewRef';
import { ComposerDraftProvider } from '../composer/composerDraft';
import { OpenTaskEditor, TaskEditorProvider } from '../taskEditor/taskEditorContext';

declare global {
  var IS_REACT_ACT_ENVIRONMENT: boolean;
}
globalThis.IS_REACT_ACT_ENVIRONMENT = true;

// Wednesday 2025-03-12, 09:00 local time.
export const kMorning = new Date(2025, 2, 12, 9, 0, 0).getTime();

// jsdom lays nothing out: every item of a list measures one row's height,
// and the window is tall enough for every list of these tests to be drawn
// whole.
const kRowPx = 40;
Object.defineProperty(HTMLElement.prototype, 'offsetHeight', {
  get(this: HTMLElement) {
    return this.classList.contains('virtual-list__item') ? kRowPx : 0;
  },
});
Object.defineProperty(window, 'innerHeight', { value: 200 * kRowPx });
// Nor does it answer media queries: the light scheme, full motion.
window.matchMedia = (query: string) =>
  ({ matches: false, media: query, addEventListener() {}, removeEventListener() {} }) as unknown as MediaQueryList;

const kNavigation: NavigationControls = {
  view: kInboxView,
  visit: 0,
  quickAddRequest: null,
  canGoBack: false,
  canGoForward: false,
  go() {},
  step() {},
  focusQuickAdd() {},
};

export interface ViewHarness {
  readonly engine: Engine;
  readonly store: TodoStoreContext;
  readonly guard: SaveGuard;
  readonly container: HTMLElement;
  // Shows the view inside the one provider of the test (kept across calls),
  // once the store is ready.
  show(view: ReactNode): Promise<void>;
  perform(operation: () => Promise<unknown>): Promise<void>;
  // Clicks, then lets the operation's write and the new snapshot land.
  click(element: Element | null): Promise<void>;
  settle(): Promise<void>;
  // Types into a controlled field as the browser would.
  type(input: Element | null, text: string): Promise<void>;
  key(target: Element | null, key: string): Promise<void>;
  byLabel(label: string): HTMLElement | null;
  byText(selector: string, text: string): HTMLElement | null;
  titles(): (string | null)[];
  projectId(name: string): string;
  sectionId(name: string): string;
}

export function setUpViews(): ViewHarness {
  const wasm = readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? '');
  let devhost: TestDevhost;
  let engine: Engine;
  let root: Root;
  let container: HTMLDivElement;
  let store: TodoStoreContext;
  let guard: SaveGuard;

  beforeEach(async () => {
    localStorage.clear();
    window.scrollTo = () => {};
    devhost = await startDevhost();
    engine = await loadEngine(wasm);
    guard = new SaveGuard();
    container = document.createElement('div');
    document.body.append(container);
    root = createRoot(container);
  });
  afterEach(async () => {
    await act(async () => root.unmount());
    container.remove();
    await devhost.stop();
  });

  function Probe() {
    store = useTodoStore();
    return null;
  }

  const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 50)));
  const within = () => document.body;

  return {
    get engine() {
      return engine;
    },
    get store() {
      return store;
    },
    get guard() {
      return guard;
    },
    get container() {
      return container;
    },
    async show(view) {
      await act(async () =>
        root.render(
          <EngineProvider engine={engine}>
            <TodoProvider engine={engine} bridge={devhost.bridge} clock={{ nowMs: () => kMorning }}>
              <SaveGuardProvider guard={guard}>
                <NavigationProvider controls={kNavigation}>
                  <LinkOpeningProvider context={{ engine, openPage() {}, notify() {} }}>
                    <TaskEditorProvider>
                      <ComposerDraftProvider>
                        <ListSelectionProvider visit={0}>
                          <Probe />
                          {view}
                          <OpenTaskEditor />
                        </ListSelectionProvider>
                      </ComposerDraftProvider>
                    </TaskEditorProvider>
                  </LinkOpeningProvider>
                </NavigationProvider>
              </SaveGuardProvider>
            </TodoProvider>
          </EngineProvider>,
        ),
      );
      await act(
        () =>
          new Promise<void>((resolve) => {
            const check = () => (store.ready ? resolve() : setTimeout(check, 10));
            check();
          }),
      );
    },
    async perform(operation) {
      await act(async () => void (await operation()));
    },
    async click(element) {
      expect(element).not.toBeNull();
      await act(async () => (element as HTMLElement).click());
      await settle();
    },
    settle,
    async type(input, text) {
      expect(input).toBeInstanceOf(HTMLInputElement);
      const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
      await act(async () => {
        setValue.call(input, text);
        input!.dispatchEvent(new Event('input', { bubbles: true }));
      });
    },
    async key(target, key) {
      expect(target).not.toBeNull();
      const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
      await act(async () => void target!.dispatchEvent(event));
      await settle();
    },
    // Dialogs and menus are drawn into the body, outside the view's container.
    byLabel: (label) => within().querySelector<HTMLElement>(`[aria-label="${label}"]`),
    byText: (selector, text) =>
      [...within().querySelectorAll<HTMLElement>(selector)].find((element) => element.textContent === text) ?? null,
    titles: () => [...container.querySelectorAll('[data-task-row] .task-row__title')].map((t) => t.textContent),
    projectId: (name) => [...store.state.projects.values()].find((p) => p.name === name)!.id,
    sectionId: (name) => [...store.state.sections.values()].find((s) => s.name === name)!.id,
  };
}
