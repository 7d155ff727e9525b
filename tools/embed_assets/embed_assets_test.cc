// tools/embed_assets/embed_assets_test.cc
//
// The generator's pieces against a real temporary folder. That the
// generated table compiles and gives back every byte is checked by
// host_assets_test, which embeds its fixture folder with this generator.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "tools/embed_assets/bundle_files.h"
#include "tools/embed_assets/mime_type.h"
#include "tools/embed_assets/write_if_changed.h"

namespace wrenfield::embed {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A folder of its own for each test, deleted with everything in it when the object goes out of
// scope.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "embed-assets-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, which is why the pattern is a mutable string.
    root_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }

  void write(const fs::path& relative, std::string_view bytes) const {
    fs::create_directories((root_ / relative).parent_path());
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the test reads it.
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  std::string read(const fs::path& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  fs::path root_;
};

TEST(MimeType, FollowsTheExtensionOfTheFileName) {
  struct Case { std::string_view path, mimeType; };
  // The later rows hold the edge cases: "a.js.map" goes by its last dot, "a." has an empty
  // extension, and the dot in "/dir.js/file" belongs to a folder and must not count.
  constexpr Case kCases[] = {
      {"/index.html", "text/html"},          {"/assets/a.js", "text/javascript"},
      {"/assets/a.mjs", "text/javascript"},  {"/assets/a.css", "text/css"},
      {"/favicon.svg", "image/svg+xml"},     {"/assets/engine.wasm", "application/wasm"},
      {"/manifest.json", "application/json"}, {"/assets/a.js.map", "application/json"},
      {"/icon.png", "image/png"},            {"/assets/f.woff2", "font/woff2"},
      {"/assets/f.woff", "font/woff"},       {"/assets/f.ttf", "font/ttf"},
      {"/favicon.ico", "image/x-icon"},      {"/robots.txt", "text/plain"},
      {"/INDEX.HTML", "text/html"},          {"/assets/a.JS", "text/javascript"},
      {"/LICENSE", "application/octet-stream"},
      {"/assets/a.exe", "application/octet-stream"},
      {"/assets/a.", "application/octet-stream"},
      {"/dir.js/file", "application/octet-stream"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(mimeTypeFor(c.path), c.mimeType);
  }
}

TEST(ReadBundle, ListsNestedFilesByRequestPathInSortedOrder) {
  TempFolder bundle;
  // The length is given because the first byte is NUL, and a plain C string would end there. The
  // six bytes include 0xFF, a quote and a backslash, so a text conversion or early stop would
  // show.
  const std::string binary("\0\x01\xff?\"\\", 6);
  bundle.write("index.html", "<!doctype html>");
  bundle.write("b.js", "b");
  bundle.write("a/z.css", "z");
  bundle.write("a/b/c.wasm", binary);
  bundle.write("A.txt", "");
  // A folder without files must add no entry and cause no error as long as other files exist.
  fs::create_directories(bundle.root() / "empty-folder");

  // The same folder with and without a trailing slash must give the same request paths, since they
  // are computed relative to it.
  for (const fs::path& folder : {bundle.root(), fs::path(bundle.root().string() + "/")}) {
    SCOPED_TRACE(folder.string());
    auto files = readBundle(folder);
    ASSERT_TRUE(files.ok()) << files.message();
    std::vector<std::string> paths;
    for (const BundleFile& file : *files) paths.push_back(file.path);
    EXPECT_THAT(paths, testing::ElementsAre("/A.txt", "/a/b/c.wasm", "/a/z.css", "/b.js",
                                            "/index.html"));
    EXPECT_EQ((*files)[1].bytes, binary);
    EXPECT_EQ((*files)[0].bytes, "");
  }
}

TEST(ReadBundle, RefusesWhatCannotBeEmbedded) {
  struct Case {
    std::string_view name;
    // Runs against a fresh TempFolder for each case, so no case sees another's files.
    std::function<fs::path(const TempFolder&)> setUp;  // returns the folder to read
    std::string_view message;
  };
  const Case kCases[] = {
      {"missing folder", [](const TempFolder& t) { return t.root() / "nope"; },
       "cannot read the bundle folder"},
      {"a file, not a folder",
       [](const TempFolder& t) { t.write("file.js", "x"); return t.root() / "file.js"; },
       "cannot read the bundle folder"},
      {"no files at all",
       [](const TempFolder& t) { fs::create_directories(t.root() / "a/b"); return t.root(); },
       "holds no files"},
      {"dangling link",
       [](const TempFolder& t) {
         // A good file lies beside the broken link, so one bad entry must fail the whole bundle
         // rather than be skipped.
         t.write("index.html", "x");
         fs::create_symlink(t.root() / "gone.js", t.root() / "link.js");
         return t.root();
       },
       "link.js is not a regular file"},
      {"space in a name",
       [](const TempFolder& t) { t.write("assets/my file.js", "x"); return t.root(); },
       "cannot embed"},
      {"percent in a name",
       [](const TempFolder& t) { t.write("assets/a%2e.js", "x"); return t.root(); },
       "cannot embed"},
      {"non-ASCII name",
       [](const TempFolder& t) { t.write("caf\xc3\xa9.js", "x"); return t.root(); },
       "cannot embed"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder bundle;
    auto files = readBundle(c.setUp(bundle));
    ASSERT_FALSE(files.ok());
    // Only a part of the message is compared, as the full text holds the random folder name.
    EXPECT_THAT(files.message(), HasSubstr(c.message));
  }
}

TEST(WriteIfChanged, LeavesAnUnchangedFileAlone) {
  TempFolder out;
  const fs::path table = out.root() / "table.cc";

  auto first = writeIfChanged(table, "one");
  ASSERT_TRUE(first.ok()) << first.message();
  EXPECT_TRUE(*first);
  EXPECT_EQ(out.read("table.cc"), "one");

  // A fixed time, 30 years of 365 days from the file clock's epoch. It stands well apart from the
  // time of a fresh write, so the comparison below would expose a rewrite even on a file system
  // with coarse timestamps.
  const auto longAgo = fs::file_time_type(std::chrono::hours(24 * 365 * 30));
  fs::last_write_time(table, longAgo);
  auto same = writeIfChanged(table, "one");
  ASSERT_TRUE(same.ok()) << same.message();
  EXPECT_FALSE(*same);
  EXPECT_EQ(fs::last_write_time(table), longAgo);

  // "two" is as long as "one", so a check by size alone would miss this change.
  auto changed = writeIfChanged(table, "two");
  ASSERT_TRUE(changed.ok()) << changed.message();
  EXPECT_TRUE(*changed);
  EXPECT_EQ(out.read("table.cc"), "two");
  // The rename must have moved the temporary file away, leaving nothing beside the table.
  EXPECT_FALSE(fs::exists(out.root() / "table.cc.tmp"));
}

TEST(WriteIfChanged, ReportsAFolderThatDoesNotExist) {
  TempFolder out;
  auto written = writeIfChanged(out.root() / "missing" / "table.cc", "one");
  ASSERT_FALSE(written.ok());
  // The failure comes from opening the temporary file, so the message names
  // "missing/table.cc.tmp", which contains the text expected here.
  EXPECT_THAT(written.message(), HasSubstr("missing/table.cc"));
}

}  // namespace
}  // namespace wrenfield::embed
