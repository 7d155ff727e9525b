// The UI bundle: hashed files under /assets/, engine.wasm copied in as an
// asset, and no inline script anywhere (the page's policy forbids it). The
// editor kit's emoji data is left out: no editor shows the emoji picker.
import path from 'node:path';

import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';

import { engineWasmPath, uiOutDir, uiRoot, viteCacheDir } from './buildPaths.ts';

export default defineConfig({
  root: uiRoot,
  cacheDir: viteCacheDir,
  plugins: [react()],
  resolve: {
    // `import url from 'wrenfield-engine.wasm?url'` resolves to the wasm build's output.
    alias: [
      { find: /^wrenfield-engine\.wasm(\?.*)?$/, replacement: `${engineWasmPath}$1` },
      { find: /^@blocknote\/core\/emoji-data$/, replacement: path.resolve(uiRoot, 'notes/description/emojiDataStub.ts') },
    ],
  },
  build: {
    outDir: uiOutDir,
    emptyOutDir: true,
    assetsDir: 'assets',
    // A data: URL would be refused by connect-src 'self'; the engine is a file.
    assetsInlineLimit: 0,
    // The polyfill is an inline script, which the policy blocks.
    modulePreload: { polyfill: false },
  },
});
