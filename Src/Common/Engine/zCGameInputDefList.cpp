#include "Engine/zCGameInputDefList.h"

#include "Kernel/zAssert.h"
#include "Kernel/zGlobalFunctions.h"

zCGameInputDefList* g_pCGameInputDefList = nullptr;

namespace
{
zCGlobalFunction g_oGameInputDefListFunction(&zCGameInputDefList::_InitTerm, 3000);
} // namespace

zCGameInputDefList::~zCGameInputDefList()
{
    m_mNameToIndex.Clear();
    m_vDefinitions.Clear();
}

zCGameInputDefList* zCGameInputDefList::GetSingle()
{
    return g_pCGameInputDefList;
}

const zSGameInputDef* zCGameInputDefList::FindDefinition(const zCTStr<char>& a_sName) const
{
    const zUInt* puIndex = m_mNameToIndex.FindByKey(zCTString<char>(a_sName));
    return puIndex != nullptr ? &m_vDefinitions[*puIndex] : nullptr;
}

void zCGameInputDefList::_InitTerm(bool a_bInit)
{
    if (a_bInit)
    {
        zASSERT_MSG(g_pCGameInputDefList == 0, "g_pCGameInputDefList == 0");
        if (g_pCGameInputDefList == nullptr)
            g_pCGameInputDefList = new zCGameInputDefList();
        return;
    }
    delete g_pCGameInputDefList;
    g_pCGameInputDefList = nullptr;
}
