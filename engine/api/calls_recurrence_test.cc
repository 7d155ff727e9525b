// engine/api/calls_recurrence_test.cc
#include <gtest/gtest.h>
