// The OpenGL engine tests run after the kernel's start-up, as the program does.

#include "Support/zTestStartUp.h"

namespace
{
[[maybe_unused]] ::testing::Environment* const g_pStartUp = ::testing::AddGlobalTestEnvironment(new zCTestStartUp);
} // namespace
