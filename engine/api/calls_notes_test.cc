// engine/api/calls_notes_test.cc
#include <gtest/gtest.h>
