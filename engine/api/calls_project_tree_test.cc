// engine/api/calls_project_tree_test.cc
#include <gtest/gtest.h>
