// The WASI shim against a module whose import list we write by hand.
import { describe, expect, it } from 'vitest';

import { kWasiModule, ProcExit, wasiImports } from './wasiShim';

// A wasm module that only declares function imports of type () -> ().
function moduleImporting(imports: Array<[module: string, name: string]>): WebAssembly.Module {
  const text = (s: string) => [s.length, ...new TextEncoder().encode(s)];
  const section = (id: number, body: number[]) => [id, body.length, ...body];
  const entries = imports.flatMap(([module, name]) => [...text(module), ...text(name), 0x00, 0x00]);
  const bytes = [
    ...[0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00],
    ...section(1, [1, 0x60, 0, 0]),
    ...section(2, [imports.length, ...entries]),
  ];
  return new WebAssembly.Module(new Uint8Array(bytes));
}

function shimFor(names: string[]) {
  const memory = new WebAssembly.Memory({ initial: 4 });
  const lines = { out: [] as string[], err: [] as string[] };
  const module = moduleImporting([...names.map((n): [string, string] => [kWasiModule, n]), ['wrenfield', 'now_ms']]);
  const imports = wasiImports(module, () => memory, {
    out: (line) => lines.out.push(line),
    err: (line) => lines.err.push(line),
  }) as Record<string, (...args: unknown[]) => unknown>;
  return { memory, lines, imports, view: new DataView(memory.buffer) };
}

// Writes `text` at 1024 and one iovec for it at 0; returns the call's errno.
function write(shim: ReturnType<typeof shimFor>, fd: number, text: string): unknown {
  const bytes = new TextEncoder().encode(text);
  new Uint8Array(shim.memory.buffer).set(bytes, 1024);
  shim.view.setUint32(0, 1024, true);
  shim.view.setUint32(4, bytes.length, true);
  const errno = shim.imports.fd_write?.(fd, 0, 1, 16);
  expect(shim.view.getUint32(16, true)).toBe(errno === 0 ? bytes.length : 0);
  return errno;
}

describe('wasiImports', () => {
  it('offers exactly the WASI functions the module imports, ENOSYS for unknown ones', () => {
    const shim = shimFor(['fd_write', 'path_open', 'fd_seek']);
    expect(Object.keys(shim.imports)).toEqual(['fd_write', 'path_open', 'fd_seek']);
    expect(shim.imports.path_open?.()).toBe(52);
    expect(shim.imports.fd_seek?.()).toBe(52);
  });

  it('hands standard output and error to the console line by line', () => {
    const shim = shimFor(['fd_write']);
    expect(write(shim, 1, 'one\ntw')).toBe(0);
    expect(write(shim, 2, 'oops\n')).toBe(0);
    expect(write(shim, 1, 'o \u{1F426}\n')).toBe(0);
    expect(shim.lines).toEqual({ out: ['one', 'two \u{1F426}'], err: ['oops'] });
  });

  it('refuses descriptors other than standard output and error', () => {
    const shim = shimFor(['fd_write']);
    expect(write(shim, 3, 'x\n')).toBe(8);
  });

  it('reads clocks in nanoseconds and refuses unknown clocks', () => {
    const shim = shimFor(['clock_time_get']);
    const before = BigInt(Date.now()) * 1_000_000n;
    expect(shim.imports.clock_time_get?.(0, 0n, 8)).toBe(0);
    expect(shim.view.getBigUint64(8, true)).toBeGreaterThanOrEqual(before);
    expect(shim.imports.clock_time_get?.(1, 0n, 8)).toBe(0);
    expect(shim.imports.clock_time_get?.(7, 0n, 8)).toBe(28);
  });

  it('fills random bytes beyond the browser limit of one request', () => {
    const shim = shimFor(['random_get']);
    const length = 200_000;
    expect(shim.imports.random_get?.(4096, length)).toBe(0);
    const bytes = new Uint8Array(shim.memory.buffer, 4096, length);
    // The last chunk is filled too: a zero run this long is not chance.
    expect(bytes.subarray(length - 64).some((b) => b !== 0)).toBe(true);
    expect(new Uint8Array(shim.memory.buffer, 4096 + length, 64).every((b) => b === 0)).toBe(true);
  });

  it('reports an empty environment and argument list', () => {
    const shim = shimFor(['environ_sizes_get', 'args_sizes_get']);
    shim.view.setUint32(0, 7, true);
    shim.view.setUint32(4, 7, true);
    expect(shim.imports.environ_sizes_get?.(0, 4)).toBe(0);
    expect([shim.view.getUint32(0, true), shim.view.getUint32(4, true)]).toEqual([0, 0]);
    expect(shim.imports.args_sizes_get?.(0, 4)).toBe(0);
  });

  it('turns proc_exit into a thrown ProcExit with the code', () => {
    const shim = shimFor(['proc_exit']);
    expect(() => shim.imports.proc_exit?.(3)).toThrow(new ProcExit(3));
  });
});
