// Test support: the real SQL bridge of wrenfield-devhost over loopback, on a
// fresh data folder, as the UI's bridge reaches it in a browser tab. The
// devhost is named by WRENFIELD_DEVHOST, else the integrator's build.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';

import { createHostBridge, httpTransport, type HostBridge } from '../hostBridge';

const kDevhost =
  process.env.WRENFIELD_DEVHOST ?? path.resolve(import.meta.dirname, '../../../build/native/wrenfield-devhost');
const kStartLine = /^(http:\/\/127\.0\.0\.1:\d+)\/\?key=([0-9a-f]+)$/;

export interface TestDevhost {
  readonly bridge: HostBridge;
  readonly dataDir: string;
  // Ends the devhost and removes its data folder.
  stop(): Promise<void>;
}

export async function startDevhost(): Promise<TestDevhost> {
  const dataDir = mkdtempSync(path.join(tmpdir(), 'wrenfield-ui-test-'));
  const child = spawn(kDevhost, ['--port', '0', '--data-dir', dataDir], { stdio: ['ignore', 'pipe', 'ignore'] });
  const ended = new Promise<void>((resolve) => child.once('exit', () => resolve()));
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
    await ended;
    rmSync(dataDir, { recursive: true, force: true });
  };
  try {
    const line = await firstLine(child);
    const match = kStartLine.exec(line);
    if (!match) throw new Error(`the devhost printed "${line}" instead of its address`);
    const [, origin, key] = match;
    return { bridge: createHostBridge(httpTransport(key!, `${origin}/bridge`)), dataDir, stop };
  } catch (error) {
    await stop();
    throw error;
  }
}

function firstLine(child: ReturnType<typeof spawn>): Promise<string> {
  return new Promise((resolve, reject) => {
    // The interface goes on reading later lines, so the devhost never blocks on a full pipe.
    createInterface({ input: child.stdout! }).once('line', (line) => resolve(line.trim()));
    child.once('exit', (code) => reject(new Error(`${kDevhost} ended before printing its address (code ${code})`)));
    child.once('error', (error) => reject(new Error(`${kDevhost} could not start: ${error.message}`)));
  });
}
