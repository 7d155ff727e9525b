// Fixture script: "quotes", \backslashes\, ??= trigraph look-alikes and non-ASCII (é, 漢字).
const wasm = await WebAssembly.instantiateStreaming(fetch("/assets/engine.wasm"));
document.getElementById("root").textContent = `loaded ${Object.keys(wasm.instance.exports).length}`;
