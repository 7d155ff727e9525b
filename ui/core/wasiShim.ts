// The few WASI functions engine.wasm's C library reaches for, and nothing
// more: the engine does no I/O, so output goes to the console, randomness and
// clocks come from the page, and everything else answers ENOSYS.
//
// The import object is built from the module's own import list, so a libc
// that pulls in one more function gets an ENOSYS stub instead of failing to
// link. One shim per engine instance; the page is single-threaded.

export const kWasiModule = 'wasi_snapshot_preview1';

const Errno = {
  Success: 0,
  BadFileDescriptor: 8,
  Invalid: 28,
  NotImplemented: 52,
} as const;

const kStdout = 1;
const kStderr = 2;
const kClockRealtime = 0;
const kClockMonotonic = 1;
// A WASI iovec: a 32-bit buffer address, then a 32-bit length.
const kIovecBytes = 8;
// crypto.getRandomValues refuses more than this many bytes per call.
const kRandomChunk = 65536;

export interface ConsoleSink {
  out(line: string): void;
  err(line: string): void;
}

const consoleSink: ConsoleSink = {
  out: (line) => console.log(line),
  err: (line) => console.error(line),
};

// Fills `length` bytes at `pointer` with cryptographic randomness.
export function fillRandom(memory: WebAssembly.Memory, pointer: number, length: number): void {
  for (let done = 0; done < length; done += kRandomChunk) {
    const size = Math.min(kRandomChunk, length - done);
    crypto.getRandomValues(new Uint8Array(memory.buffer, pointer + done, size));
  }
}

// Collects bytes written to one descriptor and hands on whole lines.
class LineBuffer {
  private readonly decoder = new TextDecoder();
  private pending = '';

  constructor(private readonly emit: (line: string) => void) {}

  write(bytes: Uint8Array): void {
    const lines = (this.pending + this.decoder.decode(bytes, { stream: true })).split('\n');
    this.pending = lines.pop() ?? '';
    for (const line of lines) this.emit(line);
  }
}

export class ProcExit extends Error {
  constructor(readonly code: number) {
    super(`engine.wasm exited with code ${code}`);
  }
}

// Returns the wasi_snapshot_preview1 imports that `module` asks for.
// `memory` is read on every call: it is only known after instantiation, and
// growing it replaces its buffer.
export function wasiImports(
  module: WebAssembly.Module,
  memory: () => WebAssembly.Memory,
  sink: ConsoleSink = consoleSink,
): Record<string, (...args: never[]) => unknown> {
  const streams = new Map([
    [kStdout, new LineBuffer(sink.out)],
    [kStderr, new LineBuffer(sink.err)],
  ]);
  const view = () => new DataView(memory().buffer);
  const writeZeros = (...pointers: number[]) => {
    for (const pointer of pointers) view().setUint32(pointer >>> 0, 0, true);
    return Errno.Success;
  };

  const implemented: Record<string, (...args: never[]) => unknown> = {
    fd_write(fd: number, iovs: number, iovsLength: number, writtenPointer: number) {
      const stream = streams.get(fd);
      if (!stream) return Errno.BadFileDescriptor;
      const data = view();
      let written = 0;
      for (let i = 0; i < iovsLength; i++) {
        const iov = (iovs >>> 0) + i * kIovecBytes;
        const base = data.getUint32(iov, true);
        const length = data.getUint32(iov + 4, true);
        stream.write(new Uint8Array(memory().buffer, base, length));
        written += length;
      }
      data.setUint32(writtenPointer >>> 0, written, true);
      return Errno.Success;
    },
    random_get(pointer: number, length: number) {
      fillRandom(memory(), pointer >>> 0, length >>> 0);
      return Errno.Success;
    },
    clock_time_get(clock: number, _precision: bigint, timePointer: number) {
      let nanoseconds: bigint;
      if (clock === kClockRealtime) nanoseconds = BigInt(Date.now()) * 1_000_000n;
      else if (clock === kClockMonotonic) nanoseconds = BigInt(Math.round(performance.now() * 1e6));
      else return Errno.Invalid;
      view().setBigUint64(timePointer >>> 0, nanoseconds, true);
      return Errno.Success;
    },
    environ_sizes_get: (count: number, size: number) => writeZeros(count, size),
    environ_get: () => Errno.Success,
    args_sizes_get: (count: number, size: number) => writeZeros(count, size),
    args_get: () => Errno.Success,
    proc_exit(code: number) {
      throw new ProcExit(code);
    },
  };

  const imports: Record<string, (...args: never[]) => unknown> = {};
  for (const entry of WebAssembly.Module.imports(module)) {
    if (entry.module !== kWasiModule || entry.kind !== 'function') continue;
    imports[entry.name] = Object.hasOwn(implemented, entry.name)
      ? implemented[entry.name]!
      : () => Errno.NotImplemented;
  }
  return imports;
}
