// The process entry of the game. The engine object is built first
// (zKrEngineObjects.cpp); the application drives it: the kernel start-up finds
// the game class and starts the engine, then the engine steps until it closes.

#include "Engine/zCEngineApplication.h"
#include "GlEngine/zGlEngine.h"
#include "Kernel/zWindows.h"
#include "zCKrRootGs.h"

extern zGlEngine g_oGlEngine;

namespace
{
// The game class is found at start-up; its root state is the first state.
zCEngineApplication g_oKrApplication(g_oGlEngine, zCTStrLiteral<char>("KrumbsResources\\"),
                                     zCEngineApplication::c_uFindGameClassId, zCKrRootGs::c_uMetaClassId);
} // namespace

int main(int a_iArgc, char** a_aszArgv)
{
    return zWindows::Main(a_iArgc, a_aszArgv);
}
