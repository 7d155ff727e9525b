// Where the UI build finds engine.wasm and puts the bundle, and where its
// tests find the native engine tool. The CMake build sets them through the
// environment; the defaults suit a manual run from ui/.
import path from 'node:path';

const uiRoot = import.meta.dirname;

export const engineWasmPath =
  process.env.WRENFIELD_ENGINE_WASM ?? path.resolve(uiRoot, '../build/wasm/engine/engine.wasm');

// The native engine tool, which the differential tests run beside engine.wasm.
export const engineToolPath =
  process.env.WRENFIELD_ENGINE_TOOL ?? path.resolve(uiRoot, '../build/native/wrenfield-engine');

export const uiOutDir = process.env.WRENFIELD_UI_OUT ?? path.resolve(uiRoot, '../build/ui/dist');

// Vite's own cache lives beside the bundle, so a build writes nothing into ui/.
export const viteCacheDir = path.resolve(uiOutDir, '../vite-cache');

export { uiRoot };
