// Bridge figures through the devhost in Chromium, each beside a baseline
// measured in the same run:
//   - sequential round trips of db_first "SELECT 1 AS x" (mean), against a
//     same-origin fetch of a small static file;
//   - 1000 calls in flight at once (total), against 1000 such fetches;
//   - db_all of 100,000 rows, against JSON.parse of the same answer text
//     already in memory.
//
//   WRENFIELD_DEVHOST=<path> node bench/bridge.bench.mjs
import { check, openApp, runWithDevhost } from '../e2e/harness.mjs';

const kSequentialCalls = 500;
const kCallsInFlight = 1000;
const kRows = 100_000;
const kDbAllRuns = 3;
const kStaticAsset = '/favicon.svg';

async function measure(page) {
  return page.evaluate(
    async ({ sequentialCalls, callsInFlight, rows, dbAllRuns, staticAsset }) => {
      const { invoke } = window.__wrenfield;
      const select1 = () => invoke('db_first', { sql: 'SELECT 1 AS x', params: [] });
      const fetchAsset = () => fetch(staticAsset, { cache: 'no-store' }).then((r) => r.text());
      const time = async (body) => {
        const start = performance.now();
        await body();
        return performance.now() - start;
      };
      const sequentialMean = async (call) =>
        (await time(async () => {
          for (let i = 0; i < sequentialCalls; i++) await call();
        })) / sequentialCalls;
      const inFlight = (call) => time(() => Promise.all(Array.from({ length: callsInFlight }, call)));

      // Warm both paths so that neither pays for a first connection.
      await Promise.all([select1(), fetchAsset()]);
      const result = {
        sequential: { bridge: await sequentialMean(select1), baseline: await sequentialMean(fetchAsset) },
        inFlight: { bridge: await inFlight(select1), baseline: await inFlight(fetchAsset) },
      };

      await invoke('db_exec', { sql: 'DROP TABLE IF EXISTS t; CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT, score REAL)' });
      await invoke('db_begin');
      await invoke('db_run', {
        sql:
          'WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ' +
          "INSERT INTO t SELECT i, 'task ' || i, i * 0.25 FROM n",
        params: [rows],
      });
      await invoke('db_commit');

      // The answer text as the devhost sends it, for the parse baseline.
      const answerText = await fetch('/bridge', {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', 'X-Wrenfield-Key': sessionStorage.getItem('devhostKey') },
        body: JSON.stringify({ cmd: 'db_all', args: { sql: 'SELECT * FROM t', params: [] } }),
      }).then((r) => r.text());
      let bridgeTotal = 0;
      let parseTotal = 0;
      let rowCount = 0;
      for (let run = 0; run < dbAllRuns; run++) {
        bridgeTotal += await time(async () => {
          rowCount = (await invoke('db_all', { sql: 'SELECT * FROM t', params: [] })).length;
        });
        parseTotal += await time(async () => JSON.parse(answerText));
      }
      result.dbAll = { bridge: bridgeTotal / dbAllRuns, baseline: parseTotal / dbAllRuns, rowCount, bytes: answerText.length };
      return result;
    },
    { sequentialCalls: kSequentialCalls, callsInFlight: kCallsInFlight, rows: kRows, dbAllRuns: kDbAllRuns, staticAsset: kStaticAsset },
  );
}

function printTable(figures) {
  const ms = (value) => `${value.toFixed(value < 10 ? 3 : 1)} ms`;
  const rows = [
    ['measure', 'bridge', 'baseline', 'baseline is'],
    [`round trip, ${kSequentialCalls} sequential (mean)`, ms(figures.sequential.bridge), ms(figures.sequential.baseline), `GET ${kStaticAsset}`],
    [`${kCallsInFlight} calls in flight (total)`, ms(figures.inFlight.bridge), ms(figures.inFlight.baseline), `${kCallsInFlight} x GET ${kStaticAsset}`],
    [`db_all of ${kRows.toLocaleString('en')} rows (mean of ${kDbAllRuns})`, ms(figures.dbAll.bridge), ms(figures.dbAll.baseline), `JSON.parse of the ${(figures.dbAll.bytes / 1e6).toFixed(1)} MB answer`],
  ];
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  for (const row of rows) console.log(row.map((cell, column) => cell.padEnd(widths[column])).join('  ').trimEnd());
}

await runWithDevhost('bridge.bench', async ({ devhost, browser }) => {
  const { page } = await openApp(browser, devhost.url);
  const figures = await measure(page);
  check(figures.dbAll.rowCount === kRows, `db_all returned ${figures.dbAll.rowCount} rows instead of ${kRows}`);
  printTable(figures);
});
