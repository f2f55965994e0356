// The tests' main: the program's resources go into the window layer's catalogue first, as the
// program's start-up does, since most fixtures open their dialogs without that start-up.
#include <gtest/gtest.h>

#include "resources/resources.h"

int main(int argc, char** argv) {
  resources::Install();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
