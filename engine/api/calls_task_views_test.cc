// engine/api/calls_task_views_test.cc
#include <gtest/gtest.h>
