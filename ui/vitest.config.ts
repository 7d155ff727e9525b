// Unit tests run in node against the real engine.wasm (and, for the
// differential tests, the native engine tool) named by the build paths.
import { defineConfig } from 'vitest/config';

import { engineToolPath, engineWasmPath, viteCacheDir } from './buildPaths.ts';

export default defineConfig({
  cacheDir: viteCacheDir,
  test: {
    environment: 'node',
    include: ['**/*.test.{ts,tsx}'],
    exclude: ['node_modules/**'],
    env: { WRENFIELD_ENGINE_WASM: engineWasmPath, WRENFIELD_ENGINE_TOOL: engineToolPath },
  },
});
