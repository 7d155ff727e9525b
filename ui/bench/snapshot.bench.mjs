// Snapshot figures on a store of 100,000 tasks, each beside a baseline
// measured in the same run (printed, never asserted):
//   - SnapshotKeeper.apply of a report of one changed task (an edit), and of
//     one new task (an add), mean over many operations; baseline: copying a
//     plain Map of 100,000 tasks, what publishing a changed map cost when
//     every change copied the whole map;
//   - reading the published tasks map: every value in order, and a get of
//     every id; baseline: the same over a plain Map.
//
//   node bench/snapshot.bench.mjs
// The keeper is loaded through Vite's module runner as a production build
// runs it (import.meta.env.DEV false: published records are not frozen).
import { runnerImport } from 'vite';

const kTasks = 100_000;
const kOperations = 2_000;
const kCopies = 50;
const kReadRuns = 20;

process.env.NODE_ENV = 'production';
const { module: keeperModule } = await runnerImport('./core/snapshotKeeper.ts', {
  root: new URL('..', import.meta.url).pathname,
  mode: 'production',
  configFile: false,
  logLevel: 'silent',
});
const { SnapshotKeeper } = keeperModule;

const idOf = (n) => `00000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const taskOf = (n, title = `Task ${n}`) => ({
  id: idOf(n),
  title,
  projectId: null,
  sectionId: null,
  priority: 4,
  due: { date: '2025-03-14', time: null, recurrence: null },
  completedAt: null,
  createdAt: '2025-03-12T09:00:00.000Z',
  deleted: false,
  description: '',
});

function timeMs(body) {
  const start = performance.now();
  body();
  return performance.now() - start;
}

const keeper = new SnapshotKeeper();
const everyTask = {};
for (let n = 0; n < kTasks; n++) everyTask[idOf(n)] = taskOf(n);
keeper.apply({ tasks: everyTask });

// Warm every path before measuring.
for (let i = 0; i < 200; i++) keeper.apply({ tasks: { [idOf(i)]: taskOf(i, `Warm ${i}`) } });

const editMs =
  timeMs(() => {
    for (let i = 0; i < kOperations; i++) {
      const n = (i * 7919) % kTasks;
      keeper.apply({ tasks: { [idOf(n)]: taskOf(n, `Edited ${i}`) } });
    }
  }) / kOperations;

let next = kTasks;
const addMs =
  timeMs(() => {
    for (let i = 0; i < kOperations; i++) {
      const n = next++;
      keeper.apply({ tasks: { [idOf(n)]: taskOf(n) } });
    }
  }) / kOperations;

const plain = new Map(Object.entries(everyTask));
let copy;
const copyMs =
  timeMs(() => {
    for (let i = 0; i < kCopies; i++) copy = new Map(plain);
  }) / kCopies;
if (copy.size !== kTasks) throw new Error('the baseline copy lost tasks');

const published = keeper.current.tasks;
const readAll = (map) => {
  let open = 0;
  for (const task of map.values()) if (task.completedAt === null) open++;
  return open;
};
const ids = Object.keys(everyTask);
const getAll = (map) => {
  let found = 0;
  for (const id of ids) if (map.get(id) !== undefined) found++;
  return found;
};
const meanOf = (body) => timeMs(() => {
  for (let i = 0; i < kReadRuns; i++) body();
}) / kReadRuns;
for (const map of [published, plain]) {
  readAll(map);
  getAll(map);
}
const iterateMs = meanOf(() => readAll(published));
const iteratePlainMs = meanOf(() => readAll(plain));
const getMs = meanOf(() => getAll(published));
const getPlainMs = meanOf(() => getAll(plain));

const fixed = (ms) => ms.toFixed(4).padStart(9);
console.log(`snapshot of ${kTasks} tasks (${published.size} after the adds)`);
console.log(`  apply of 1 edited task     ${fixed(editMs)} ms   baseline: copy of a 100,000-entry Map ${fixed(copyMs)} ms`);
console.log(`  apply of 1 new task        ${fixed(addMs)} ms   baseline: copy of a 100,000-entry Map ${fixed(copyMs)} ms`);
console.log(`  every value, in order      ${fixed(iterateMs)} ms   baseline: the same over a plain Map   ${fixed(iteratePlainMs)} ms`);
console.log(`  get of every id            ${fixed(getMs)} ms   baseline: the same over a plain Map   ${fixed(getPlainMs)} ms`);
