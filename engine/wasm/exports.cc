// engine/wasm/exports.cc
//
// engine.wasm's surface: the call table and the memory helpers the page
// needs to pass UTF-8 text in and read the answer out.
//
//   ptr = wf_alloc(n)                      write n bytes at ptr
//   answer = wf_call(name, nameLen, args, argsLen)
//   len = wf_answer_len()                  read len bytes at answer
//   wf_free(ptr)
//
// The answer stays valid until the next wf_call. One session lives for the
// life of the module, as the page keeps one engine.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/api/call_table.h"
#include "engine/wasm/wasm_platform.h"

#define WRENFIELD_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

wrenfield::wasm::WasmPlatform& platform() {
  static wrenfield::wasm::WasmPlatform instance;
  return instance;
}

wrenfield::api::Session& session() {
  static wrenfield::api::Session instance(platform());
  return instance;
}

std::string& lastAnswer() {
  static std::string answer;
  return answer;
}

}  // namespace

WRENFIELD_EXPORT("wf_alloc") void* wf_alloc(size_t size) { return std::malloc(size ? size : 1); }

WRENFIELD_EXPORT("wf_free") void wf_free(void* pointer) { std::free(pointer); }

WRENFIELD_EXPORT("wf_call")
const char* wf_call(const char* name, size_t nameLength, const char* args, size_t argsLength) {
  lastAnswer() = wrenfield::api::call(session(), std::string_view(name, nameLength),
                                      std::string_view(args, argsLength));
  return lastAnswer().data();
}

WRENFIELD_EXPORT("wf_answer_len") size_t wf_answer_len() { return lastAnswer().size(); }
