// The Windows storage tests' program: GoogleTest, or, started with --save-forever or --restore,
// the child that the kill trials end at random moments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/storage/windows/windows_support.h"

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--save-forever") {
        wintest::SaveForever(argv[2], std::strtoull(argv[3], nullptr, 10),
                             std::strtoull(argv[4], nullptr, 10));
    }
    if (argc == 3 && std::string(argv[1]) == "--restore") {
        wintest::RestoreOnce(argv[2]);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
