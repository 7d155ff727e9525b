// Where the UI build finds engine.wasm and puts the bundle. The lead's CMake
// sets both through the environment; the defaults suit a manual run from ui/.
import path from 'node:path';

const uiRoot = import.meta.dirname;

export const engineWasmPath =
  process.env.WRENFIELD_ENGINE_WASM ?? path.resolve(uiRoot, '../build/wasm/engine/engine.wasm');

export const uiOutDir = process.env.WRENFIELD_UI_OUT ?? path.resolve(uiRoot, '../build/ui/dist');

// Vite's own cache lives beside the bundle, so a build writes nothing into ui/.
export const viteCacheDir = path.resolve(uiOutDir, '../vite-cache');

export { uiRoot };
