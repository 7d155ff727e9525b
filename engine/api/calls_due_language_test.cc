// engine/api/calls_due_language_test.cc
#include <gtest/gtest.h>
