/*
 * Builds the words of a seeded database by drawing from the fixed arrays below. The short names
 * are joined strings, the description is Markdown assembled piece by piece, and the page document
 * is a JSON tree that pageDocument puts together from block, blockProps and styledText, then
 * serialises. Nothing is kept here between calls: the caller's SeedRandom is the shared state, and
 * each draw advances it. Adding a draw, or changing an array's length, therefore alters what later
 * calls produce from the same seed.
 */
#include "tools/seed_db/seed_text.h"

#include "engine/json/json.h"
#include "engine/json/json_stringify.h"

namespace wrenfield::seed {
namespace {

using json::Json;

constexpr const char* kVerbs[] = {"Call", "Email", "Review", "Draft", "Book", "Pay", "Fix", "Plan", "Buy", "Send",
                                  "Check", "Update", "Clean", "Prepare", "Schedule", "Read", "Write", "Order",
                                  "Renew", "Return", "Sort", "Test", "Ship", "Cancel"};
constexpr const char* kObjects[] = {"the rent", "dentist", "quarterly report", "invoice", "car service", "groceries",
                                    "flight to Lisbon", "team notes", "slides", "insurance", "passport",
                                    "the leaking tap", "birthday present", "tax return", "budget", "newsletter",
                                    "library books", "backup drive", "release notes", "garden shed", "contract",
                                    "bike tyres", "meeting agenda", "photo album", "school forms", "the boiler"};
// The texts bring their own leading space, because taskTitle appends the pick with no separator.
constexpr const char* kTails[] = {"", "", "", " for Anna", " with Tom", " before Friday", " again", " (urgent)",
                                  " for the office", " at home", " next week", " — ask Sam first"};
constexpr const char* kAreas[] = {"Home", "Work", "Garden", "Finances", "Health", "Travel", "Reading", "Kitchen",
                                  "Side project", "Family", "Car", "Writing", "Music", "Errands", "Learning",
                                  "Volunteering", "Fitness", "Admin", "Holiday", "Studio"};
constexpr const char* kSections[] = {"Backlog", "Next", "Waiting", "Someday", "In progress", "Ideas", "Done soon"};
constexpr const char* kTopics[] = {"Meeting notes", "Packing list", "Reading list", "Recipe", "Design notes",
                                   "Ideas", "Retrospective", "Weekly review", "Journal", "Research",
                                   "How-to", "Shopping list", "Goals", "Contacts", "Plan"};
constexpr const char* kSentences[] = {
    "Keep the receipt until the warranty runs out.",
    "Ask whether the second option is still available.",
    "The last attempt failed because the form was missing a signature.",
    "Prices went up in March, so compare at least two offers.",
    "Bring the blue folder and the spare key.",
    "Everything else can wait until the weekend.",
    "Write down what was agreed so nobody has to remember it.",
    "Check the opening hours first; they changed after the holidays.",
    "Split the work into small steps and do the first one today.",
    "Remember the parking ticket this time.",
};
// Repeating an entry weights the draw: "default" fills three of eight slots, so about 37% of
// blocks get it as text colour.
constexpr const char* kColours[] = {"default", "default", "default", "gray", "blue", "green", "red", "yellow"};

Json styledText(std::string text) {
  Json item = Json::object();
  item.set("type", "text");
  item.set("text", std::move(text));
  item.set("styles", Json::object());
  return item;
}

// The number of draws depends on the type: one for a paragraph or bullet, two for a heading (its
// level, 1 to 3) or a check-list item (ticked about 40% of the time).
Json blockProps(SeedRandom& random, const std::string& type) {
  Json props = Json::object();
  props.set("textColor", random.pick(kColours));
  props.set("backgroundColor", "default");
  props.set("textAlignment", "left");
  if (type == "heading") props.set("level", static_cast<double>(random.between(1, 3)));
  if (type == "checkListItem") props.set("checked", random.chance(40));
  return props;
}

// The caller's text is already drawn when this body runs; the id comes next and the props last.
// The text becomes a single unstyled run, and children stays empty, so documents are flat.
Json block(SeedRandom& random, const std::string& type, std::string text) {
  Json b = Json::object();
  b.set("id", random.uuid());
  b.set("type", type);
  b.set("props", blockProps(random, type));
  Json content = Json::array();
  content.push(styledText(std::move(text)));
  b.set("content", std::move(content));
  b.set("children", Json::array());
  return b;
}

}  // namespace

std::string taskTitle(SeedRandom& random) {
  return std::string(random.pick(kVerbs)) + " " + random.pick(kObjects) + random.pick(kTails);
}

// Names can repeat: half the calls return one of just 20 bare areas, the rest add a number from 2
// to 99, as in "Garden 17".
std::string projectName(SeedRandom& random) {
  return random.chance(50) ? std::string(random.pick(kAreas))
                           : std::string(random.pick(kAreas)) + " " + std::to_string(random.between(2, 99));
}

std::string sectionName(SeedRandom& random) { return random.pick(kSections); }

std::string pageTitle(SeedRandom& random) {
  return std::string(random.pick(kTopics)) + ": " + random.pick(kObjects);
}

// The list and the note are decided independently, so about 35% of descriptions (0.5 × 0.7) are a
// lone sentence.
std::string taskDescription(SeedRandom& random) {
  std::string text = random.pick(kSentences);
  if (random.chance(50)) {
    text += "\n\n- ";
    text += random.pick(kObjects);
    text += "\n- ";
    text += random.pick(kObjects);
  }
  // The blank line ends a preceding list; without it Markdown would fold the note into the last
  // bullet.
  if (random.chance(30)) text = text + "\n\n**Note:** " + random.pick(kSentences);
  return text;
}

// The heading is pushed unconditionally and counts towards `blocks`, so the loop starts at 1: 5
// gives a heading and four body blocks, while 1 or less gives the heading alone.
std::string pageDocument(SeedRandom& random, int blocks) {
  Json list = Json::array();
  list.push(block(random, "heading", random.pick(kTopics)));
  constexpr const char* kBodyTypes[] = {"paragraph", "paragraph", "bulletListItem", "checkListItem"};
  for (int i = 1; i < blocks; ++i) {
    // Drawn in its own statement because the text depends on it: paragraphs get two sentences,
    // possibly the same one twice, and list items a task title.
    std::string type = random.pick(kBodyTypes);
    list.push(block(random, type, type == "paragraph" ? std::string(random.pick(kSentences)) + " " +
                                                            random.pick(kSentences)
                                                      : taskTitle(random)));
  }
  Json document = Json::object();
  document.set("v", 1.0);
  document.set("blocks", std::move(list));
  return json::stringify(document);
}

}  // namespace wrenfield::seed
