// engine/api/calls_due_editing_test.cc
#include <gtest/gtest.h>
