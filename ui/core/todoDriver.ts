// TodoDriver: the provider's workings apart from React. It opens the change
// log and the store, publishes the state snapshot with "today", the sync
// flag and the one status message, and wraps every store operation so that
// a success refreshes the snapshot and schedules a sync, and a failure shows
// its message instead of raising to the view. TodoProvider mounts one per
// window.
//
// The driver owns, for the life of the window, the log, the store, the
// sync runner and the reminder scheduler, which come through the seams of
// providerSeams.ts; the sync runner gets the driver's hooks (refresh, the
// syncing flag, the message slot, the full-resync flag).
//
// All of this runs on the page's single thread. Operations may overlap
// while they wait on the bridge; each one's refresh reads the store after
// its own write.

import { quickAddTask } from '../schedule/taskEditing';
import { ChangeLog } from './changeLog';
import { DatabaseAdapter } from './databaseAdapter';
import type { Engine, PageChanges, ProjectChanges, StoreOperationName, StoreOperations, TaskPatch } from './engine';
import type { Due, StateSnapshot } from './entities';
import type { HostBridge } from './hostBridge';
import type { LogSource } from './logStream';
import {
  localDateText,
  msUntilMidnightRefresh,
  noReminderScheduler,
  noSyncRunner,
  pageWindowSignals,
  systemClock,
  type DeviceClock,
  type ReminderScheduler,
  type ReminderSchedulerFactory,
  type SyncRunner,
  type SyncRunnerFactory,
  type WindowSignals,
} from './providerSeams';
import { SerialQueue } from './serialQueue';
import { emptySnapshot, SnapshotKeeper } from './snapshotKeeper';
import { TodoStore } from './todoStore';

export const kNoticeMs = 3000;

const kOperationFailed = 'Something went wrong';
const kOpenFailed = 'Failed to open the local database';

// Takes an operation's failure message and answers whether it was handled
// (kept out of the status toast).
export type ErrorHandler = (message: string) => boolean;

// Overrides of what quickAdd reads from the typed text. A project id given
// here, null included, replaces the parsed project.
export interface QuickAddOverrides {
  priority?: number;
  projectId?: string | null;
}

export interface TodoOperations {
  // Adds the task typed as text; yields whether it was added.
  quickAdd(
    text: string,
    defaultProjectId: string | null,
    due: Due | null,
    sectionId: string | null,
    overrides?: QuickAddOverrides,
    description?: string,
  ): Promise<boolean>;
  complete(taskId: string): Promise<void>;
  uncomplete(taskId: string): Promise<void>;
  // Yields whether the edit was stored; a refusal given to `onError` and
  // handled there stays out of the status toast.
  edit(taskId: string, patch: TaskPatch, onError?: ErrorHandler): Promise<boolean>;
  remove(taskId: string): Promise<void>;
  addProject(
    name: string,
    parentId?: string | null,
    options?: { color?: string | null; description?: string; beforeId?: string | null },
  ): Promise<boolean>;
  updateProject(projectId: string, changes: ProjectChanges): Promise<boolean>;
  placeProject(projectId: string, parentId: string | null, beforeId: string | null): Promise<void>;
  renameProject(projectId: string, name: string): Promise<boolean>;
  setProjectFavorite(projectId: string, favorite: boolean): Promise<void>;
  setProjectArchived(projectId: string, archived: boolean): Promise<void>;
  moveProject(projectId: string, parentId: string | null): Promise<boolean>;
  deleteProject(projectId: string): Promise<void>;
  addSection(projectId: string, name: string): Promise<boolean>;
  renameSection(sectionId: string, name: string): Promise<boolean>;
  deleteSection(sectionId: string): Promise<void>;
  // Yields the new page's id, or null when it was not added.
  addPage(
    projectId: string | null,
    title: string,
    options?: { parentId?: string | null; icon?: string | null; content?: string },
  ): Promise<string | null>;
  updatePage(pageId: string, changes: PageChanges, onError?: ErrorHandler): Promise<void>;
  movePage(pageId: string, parentId: string | null, beforeId?: string | null): Promise<boolean>;
  setPageHome(pageId: string, projectId: string | null): Promise<boolean>;
  linkPage(pageId: string, projectId: string): Promise<boolean>;
  unlinkPage(pageId: string, projectId: string): Promise<boolean>;
  deletePage(pageId: string): Promise<void>;
  sync(manual?: boolean): void;
  fullResync(): void;
  dismissMessage(): void;
  // Shows the text as the message for kNoticeMs, unless something replaces it.
  notify(text: string): void;
}

export interface TodoStoreContext extends TodoOperations {
  // False until the first snapshot is loaded.
  readonly ready: boolean;
  readonly state: StateSnapshot;
  // The local date, YYYY-MM-DD.
  readonly today: string;
  readonly syncing: boolean;
  // The one message for the status toast.
  readonly message: string | null;
  readonly log: ChangeLog | null;
}

type Published = Omit<TodoStoreContext, keyof TodoOperations>;

export interface TodoDriverOptions {
  engine: Engine;
  bridge: HostBridge;
  clock?: DeviceClock;
  createSyncRunner?: SyncRunnerFactory;
  createReminderScheduler?: ReminderSchedulerFactory;
  windowSignals?: WindowSignals;
  // Where the log is read from as bytes at load; none: over the bridge.
  logSource?: LogSource | null;
}

type Outcome<T> = { ok: true; value: T } | { ok: false };

const kNotDone: Outcome<never> = { ok: false };

function messageOf(failure: unknown, fallback: string): string {
  const text = failure instanceof Error ? failure.message : typeof failure === 'string' ? failure : '';
  return text || fallback;
}

interface Opened {
  readonly log: ChangeLog;
  readonly store: TodoStore;
}

// The provider's workings apart from React, so that they can be driven
// and observed directly; TodoProvider mounts one per window.
export class TodoDriver {
  private readonly engine: Engine;
  private readonly bridge: HostBridge;
  private readonly clock: DeviceClock;
  private readonly windowSignals: WindowSignals;
  private readonly logSource: LogSource | null;
  private readonly keeper = new SnapshotKeeper();
  private readonly reminderQueue = new SerialQueue();
  private readonly reminders: ReminderScheduler;
  private readonly syncRunner: SyncRunner;
  private readonly listeners = new Set<() => void>();
  private readonly operations: TodoOperations;
  private context: TodoStoreContext;
  private opened: Opened | null = null;
  private openingStarted = false;
  private attached = false;
  private fullResyncPending = false;
  private midnightTimer: ReturnType<typeof setTimeout> | undefined;
  private noticeTimer: ReturnType<typeof setTimeout> | undefined;
  private stopListening: (() => void)[] = [];

  constructor(options: TodoDriverOptions) {
    this.engine = options.engine;
    this.bridge = options.bridge;
    this.clock = options.clock ?? systemClock;
    this.windowSignals = options.windowSignals ?? pageWindowSignals;
    this.logSource = options.logSource ?? null;
    this.reminders = (options.createReminderScheduler ?? noReminderScheduler)();
    this.syncRunner = (options.createSyncRunner ?? noSyncRunner)({
      log: () => this.opened?.log ?? null,
      refresh: () => this.refresh(),
      setSyncing: (syncing) => this.publish({ syncing }),
      setMessage: (text) => this.setMessage(text),
      takeFullResync: () => {
        const pending = this.fullResyncPending;
        this.fullResyncPending = false;
        return pending;
      },
    });
    this.operations = this.makeOperations();
    const published: Published = {
      ready: false,
      state: emptySnapshot(),
      today: this.todayNow(),
      syncing: false,
      message: null,
      log: null,
    };
    this.context = { ...published, ...this.operations };
  }

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  // The store context now; a new object after every change.
  readonly getContext = (): TodoStoreContext => this.context;

  // Starts opening and listening to the window; returns the function that
  // stops listening, cancels the pending sync and stops the reminders.
  // Opening runs once per driver, however often React mounts the provider
  // (strict mode mounts it twice).
  attach(): () => void {
    this.attached = true;
    if (!this.openingStarted) {
      this.openingStarted = true;
      void this.open();
    }
    this.armMidnight();
    this.stopListening = [
      this.windowSignals.onFocus(() => this.onFocus()),
      this.windowSignals.onVisible(() => this.reminders.reconcile()),
    ];
    return () => this.detach();
  }

  private detach(): void {
    this.attached = false;
    for (const stop of this.stopListening) stop();
    this.stopListening = [];
    clearTimeout(this.midnightTimer);
    clearTimeout(this.noticeTimer);
    this.syncRunner.cancel();
    this.reminders.stop();
  }

  private async open(): Promise<void> {
    performance.mark('wrenfield:open-start');
    let log: ChangeLog;
    try {
      log = await ChangeLog.open(new DatabaseAdapter(this.bridge), this.engine);
      const store = await TodoStore.open(this.engine, log, this.keeper, { logSource: this.logSource });
      if (!this.attached) return;
      this.opened = { log, store };
      await this.refresh();
    } catch (failure) {
      this.opened = null;
      this.setMessage(messageOf(failure, kOpenFailed));
      return;
    }
    this.publish({ ready: true, log });
    performance.mark('wrenfield:first-snapshot');
    exposeForBenchmarks(this);
    this.syncRunner.runNow(false);
  }

  private todayNow(): string {
    return localDateText(this.clock.nowMs());
  }

  // A new context only when a member changes, so views do not render again
  // for a refresh that found nothing new.
  private publish(changes: Partial<Published>): void {
    const members = Object.keys(changes) as (keyof Published)[];
    if (members.every((member) => changes[member] === this.context[member])) return;
    this.context = { ...this.context, ...changes };
    for (const listener of [...this.listeners]) listener();
  }

  // Any change of the message ends a notice's countdown: a notice is
  // cleared only while it is still what the toast shows.
  private setMessage(message: string | null): void {
    clearTimeout(this.noticeTimer);
    this.publish({ message });
  }

  private notify(text: string): void {
    this.setMessage(text);
    this.noticeTimer = setTimeout(() => this.setMessage(null), kNoticeMs);
  }

  private async refresh(): Promise<void> {
    const store = this.opened?.store;
    if (!store) return;
    const state = await store.state();
    this.publish({ state, today: this.todayNow() });
    // The scheduler plans from the newest snapshot when its turn comes.
    void this.reminderQueue.run(() => this.reminders.apply(this.context.state)).catch(() => undefined);
  }

  private armMidnight(): void {
    clearTimeout(this.midnightTimer);
    this.midnightTimer = setTimeout(() => {
      this.publish({ today: this.todayNow() });
      this.refresh().catch((failure: unknown) => this.setMessage(messageOf(failure, kOperationFailed)));
      this.armMidnight();
    }, msUntilMidnightRefresh(this.clock.nowMs()));
  }

  private onFocus(): void {
    this.publish({ today: this.todayNow() });
    this.armMidnight();
    this.reminders.reconcile();
    this.syncRunner.runNow(false);
  }

  // Runs a store operation, then a refresh and the sync debounce. A failure
  // goes to `onError` when it takes it, else into the message slot; nothing
  // is raised to the view.
  private async perform<T>(operation: (store: TodoStore) => Promise<T>, onError?: ErrorHandler): Promise<Outcome<T>> {
    const store = this.opened?.store;
    if (!store) return kNotDone;
    try {
      const value = await operation(store);
      await this.refresh();
      this.syncRunner.trigger();
      return { ok: true, value };
    } catch (failure) {
      const message = messageOf(failure, kOperationFailed);
      if (!onError?.(message)) this.setMessage(message);
      return kNotDone;
    }
  }

  // The task typed as text, with what the caller fixed in place of what the
  // text says (quickAddTask has the rule); read once the session holds the
  // log, so that a tag names the projects as they are.
  private async quickAdd(
    store: TodoStore,
    text: string,
    defaultProjectId: string | null,
    due: Due | null,
    sectionId: string | null,
    overrides: QuickAddOverrides,
    description: string | undefined,
  ): Promise<string | null> {
    await store.state();
    const task = quickAddTask(this.engine, {
      text,
      now: this.clock.nowMs(),
      defaultProjectId,
      due,
      sectionId,
      overrides,
    });
    return store.operate('addTask', {
      title: task.title,
      projectId: task.projectId,
      priority: task.priority,
      due: task.due,
      sectionId: task.sectionId,
      ...(description !== undefined ? { description } : {}),
    });
  }

  private makeOperations(): TodoOperations {
    const run = <K extends StoreOperationName,>(name: K, args: StoreOperations[K], onError?: ErrorHandler) =>
      this.perform((store) => store.operate(name, args), onError);
    const succeeded = async (outcome: Promise<Outcome<unknown>>) => (await outcome).ok;
    const settled = async (outcome: Promise<Outcome<unknown>>) => {
      await outcome;
    };
    return {
      quickAdd: (text, defaultProjectId, due, sectionId, overrides = {}, description) =>
        succeeded(
          this.perform((store) =>
            this.quickAdd(store, text, defaultProjectId, due, sectionId, overrides, description),
          ),
        ),
      complete: (taskId) => settled(run('completeTask', { taskId, today: this.todayNow() })),
      uncomplete: (taskId) => settled(run('uncompleteTask', { taskId })),
      edit: (taskId, patch, onError) => succeeded(run('editTask', { taskId, patch }, onError)),
      remove: (taskId) => settled(run('deleteTask', { taskId })),
      addProject: (name, parentId = null, options = {}) => succeeded(run('addProject', { name, parentId, ...options })),
      updateProject: (projectId, changes) => succeeded(run('updateProject', { projectId, ...changes })),
      placeProject: (projectId, parentId, beforeId) => settled(run('placeProject', { projectId, parentId, beforeId })),
      renameProject: (projectId, name) => succeeded(run('renameProject', { projectId, name })),
      setProjectFavorite: (projectId, favorite) => settled(run('setProjectFavorite', { projectId, favorite })),
      setProjectArchived: (projectId, archived) => settled(run('setProjectArchived', { projectId, archived })),
      moveProject: (projectId, parentId) => succeeded(run('moveProject', { projectId, parentId })),
      deleteProject: (projectId) => settled(run('deleteProject', { projectId })),
      addSection: (projectId, name) => succeeded(run('addSection', { projectId, name })),
      renameSection: (sectionId, name) => succeeded(run('renameSection', { sectionId, name })),
      deleteSection: (sectionId) => settled(run('deleteSection', { sectionId })),
      addPage: async (projectId, title, options = {}) => {
        const outcome = await run('addPage', { projectId, title, ...options });
        return outcome.ok ? outcome.value : null;
      },
      updatePage: (pageId, changes, onError) => settled(run('updatePage', { pageId, ...changes }, onError)),
      movePage: (pageId, parentId, beforeId = null) => succeeded(run('movePage', { pageId, parentId, beforeId })),
      setPageHome: (pageId, projectId) => succeeded(run('setPageHome', { pageId, projectId })),
      linkPage: (pageId, projectId) => succeeded(run('linkPage', { pageId, projectId })),
      unlinkPage: (pageId, projectId) => succeeded(run('unlinkPage', { pageId, projectId })),
      deletePage: (pageId) => settled(run('deletePage', { pageId })),
      sync: (manual = false) => this.syncRunner.runNow(manual),
      fullResync: () => {
        this.fullResyncPending = true;
        this.syncRunner.runNow(true);
      },
      dismissMessage: () => this.setMessage(null),
      notify: (text) => this.notify(text),
    };
  }
}

declare global {
  interface Window {
    // Only on a page opened with ?bench: the provider's context and its
    // publications, for timing an operation from call to snapshot.
    __wrenfieldBench?: { context(): TodoStoreContext; subscribe(listener: () => void): () => void };
  }
}

function exposeForBenchmarks(driver: TodoDriver): void {
  if (typeof window === 'undefined' || !new URLSearchParams(window.location.search).has('bench')) return;
  window.__wrenfieldBench = { context: driver.getContext, subscribe: driver.subscribe };
}
