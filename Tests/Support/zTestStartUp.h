#pragma once

// The start-up of the test executables of modules with static registrations: the
// tests run after the kernel's start-up, as the program does (the meta-class
// getters recorded before main run at 7000, the StaticConstructors at 4000 and so
// on). The shutdown runs after the last test, so that every meta-class is
// destroyed before the process checks for leaks. A test that needs a whole
// shutdown of its own runs it in a child process.
//
// One source file of the executable registers it:
//     [[maybe_unused]] ::testing::Environment* const g_pStartUp =
//         ::testing::AddGlobalTestEnvironment(new zCTestStartUp);

#include "Kernel/zGlobalFunctions.h"

#include <gtest/gtest.h>

class zCTestStartUp : public ::testing::Environment
{
public:
    void SetUp() override
    {
        zCGlobalFunction::SortAll();
        zCGlobalFunction::InvokeAll(true);
    }
    void TearDown() override { zCGlobalFunction::InvokeAll(false); }
};
