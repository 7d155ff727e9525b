// engine/api/calls_planning_test.cc
#include <gtest/gtest.h>
