#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

int main(int a_iArgc, char** a_aszArgv)
{
    ::testing::InitGoogleTest(&a_iArgc, a_aszArgv);
    zInstallTestAssertionHandler();
    const int iResult = RUN_ALL_TESTS();
    zUninstallTestAssertionHandler();
    return iResult;
}
