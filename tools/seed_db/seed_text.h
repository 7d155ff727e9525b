// tools/seed_db/seed_text.h
//
// The texts a seeded database is made of: task titles, project, section
// and page names, Markdown descriptions and page documents of a few
// hundred bytes, drawn from small word lists so that they look like a
// user's and vary in length. Pure functions of the generator.
#pragma once

#include <string>

#include "tools/seed_db/seed_random.h"

namespace wrenfield::seed {

std::string taskTitle(SeedRandom& random);
std::string projectName(SeedRandom& random);
std::string sectionName(SeedRandom& random);
std::string pageTitle(SeedRandom& random);
// Markdown of one to three short paragraphs or a list.
std::string taskDescription(SeedRandom& random);
// A page document {"v":1,"blocks":[...]} of `blocks` blocks (headings,
// paragraphs, list and check-list items), as the page editor writes it.
std::string pageDocument(SeedRandom& random, int blocks);

}  // namespace wrenfield::seed
