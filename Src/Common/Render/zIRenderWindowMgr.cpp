#include "Render/zIRenderWindowMgr.h"

#include "Kernel/zAssert.h"

constinit zIRenderWindowMgr* g_pSingleRenderWindowMgr = nullptr;

zIRenderWindowMgr::zIRenderWindowMgr()
{
    zASSERT(g_pSingleRenderWindowMgr == 0);
    g_pSingleRenderWindowMgr = this;
}

zIRenderWindowMgr::~zIRenderWindowMgr()
{
    if (g_pSingleRenderWindowMgr == this)
        g_pSingleRenderWindowMgr = nullptr;
}
