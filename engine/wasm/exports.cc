// engine/wasm/exports.cc
//
// engine.wasm's surface: the call table and the memory helpers the page
// needs to pass UTF-8 text in and read the answer out.
//
//   ptr = wf_alloc(n)                      write n bytes at ptr
//   answer = wf_call(name, nameLen, args, argsLen)
//   len = wf_answer_len()                  read len bytes at answer
//   wf_free(ptr)
//   answer = wf_fold(text, textLen, rows)  folds the JSON text of an array of
//                                          changes (rows = 0) or stored rows
//                                          (rows = 1): {"ok":null} | {"error"}
//   answer = wf_changed()                  the records rebuilt since the last
//                                          report, as materializer.add answers
//   epoch = wf_state_epoch()               a number that changes whenever the
//                                          session's state may read
//                                          differently; answers read from the
//                                          state keep while it stays
//   answer = wf_store_load(text, textLen, rows)
//                                          replaces the state with the change
//                                          log in the text (rows = 1: stored
//                                          rows as db_all answers them; rows =
//                                          0: changes) and moves the clock past
//                                          its greatest HLC:
//                                          {"ok":{"skippedRows":N}}, N the rows
//                                          left out for a value_json that is
//                                          not JSON | {"error"}, the state kept
//                                          on error
//
// wf_fold and wf_store_load read the changes where they lie instead of
// through the call table's parse of the arguments; a whole change log is
// hundreds of megabytes. Free the text before wf_changed: the state and its
// report are then built in the text's room. wf_fold then wf_changed answers
// what materializer.add (or .addRows) would; wf_store_load then wf_changed
// what store.load would. An answer stays valid until the next call of any
// of these. One session lives for the life of the module, as the page keeps
// one engine.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/api/call_table.h"
#include "engine/api/calls_materializer.h"
#include "engine/api/calls_store.h"
#include "engine/wasm/wasm_platform.h"

#define WRENFIELD_EXPORT(name) extern "C" __attribute__((export_name(name)))

// Folding a change log takes about one byte of memory (registers, value
// texts, interned ids) for every two bytes of its text. Rebuilding the
// state and writing the records report afterwards take about as much
// again, which fits in the text's own room once the caller has freed it.
constexpr size_t kTextBytesPerFoldByte = 2;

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

// Taking the memory a fold needs in one step grows linear memory once;
// growing it in many small steps costs a fraction of a millisecond each, and
// replaces the page's view of memory each time. Linear memory never
// shrinks, so taking more than the fold needs would stay taken for the
// life of the page.
void reserveFoldMemory(size_t textLength) {
  // (Through a volatile, or the compiler drops the unused allocation.)
  void* volatile reserved = std::malloc(textLength / kTextBytesPerFoldByte);
  std::free(reserved);
}

wrenfield::api::FoldInput foldInput(int rows) {
  return rows ? wrenfield::api::FoldInput::kRows : wrenfield::api::FoldInput::kChanges;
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

WRENFIELD_EXPORT("wf_fold") const char* wf_fold(const char* text, size_t length, int rows) {
  reserveFoldMemory(length);
  lastAnswer() = wrenfield::api::foldTextAnswer(session(), std::string_view(text, length), foldInput(rows));
  return lastAnswer().data();
}

WRENFIELD_EXPORT("wf_store_load") const char* wf_store_load(const char* text, size_t length, int rows) {
  reserveFoldMemory(length);
  lastAnswer() = wrenfield::api::loadTextAnswer(session(), std::string_view(text, length), foldInput(rows));
  return lastAnswer().data();
}

// A double, exact up to 2^53, so that JavaScript reads it as a plain number.
WRENFIELD_EXPORT("wf_state_epoch") double wf_state_epoch() { return static_cast<double>(session().stateEpoch()); }

WRENFIELD_EXPORT("wf_changed") const char* wf_changed() {
  lastAnswer() = wrenfield::api::changedRecordsAnswer(session());
  return lastAnswer().data();
}
