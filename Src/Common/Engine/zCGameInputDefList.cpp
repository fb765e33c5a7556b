#include "Engine/zCGameInputDefList.h"

#include "Input/zCInputModule.h"
#include "Kernel/zAssert.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Kernel/zLogChannels.h"

zCGameInputDefList* g_pCGameInputDefList = nullptr;

namespace
{
zCGlobalFunction g_oGameInputDefListFunction(&zCGameInputDefList::_InitTerm, 3000);

// The first pad of the input module, null without one.
const zCInputModule* _FindPadModule()
{
    const zCInputModule* pModule = zCInputModule::GetSinglePtr();
    return pModule != nullptr && pModule->GetFirstPadState() != nullptr ? pModule : nullptr;
}
} // namespace

zCGameInputDefList::~zCGameInputDefList()
{
    Clear();
}

zCGameInputDefList* zCGameInputDefList::GetSingle()
{
    return g_pCGameInputDefList;
}

void zCGameInputDefList::AddInputDef(const zCTStr<char>& a_sInputId, const zCGameInputCombo& a_rCombo0,
                                     const zCGameInputCombo& a_rCombo1, const zCGameInputCombo& a_rCombo2,
                                     const zCGameInputCombo& a_rCombo3, const zCGameInputCombo& a_rCombo4)
{
    zCGameInputDef oDef;
    oDef.m_sInputId = a_sInputId;
    oDef.m_aoCombos[0] = a_rCombo0;
    oDef.m_aoCombos[1] = a_rCombo1;
    oDef.m_aoCombos[2] = a_rCombo2;
    oDef.m_aoCombos[3] = a_rCombo3;
    oDef.m_aoCombos[4] = a_rCombo4;
    AddInputDef(oDef);
}

void zCGameInputDefList::AddInputDef(const zCGameInputDef& a_rDef)
{
    zASSERT_MSG(!a_rDef.m_sInputId.IsEmpty(), "a_rInputDef.m_sInputId.IsEmpty() == false");
    zASSERT_MSG(FindInputDef(a_rDef.m_sInputId) == nullptr, "FindInputDef(a_rInputDef.m_sInputId) == NULL");
    // A refused definition is not added: a lookup would never reach it.
    if (a_rDef.m_sInputId.IsEmpty() || FindInputDef(a_rDef.m_sInputId) != nullptr) [[unlikely]]
        return;
    m_vInputDefs.AddCopy(a_rDef);
}

const zCGameInputDef* zCGameInputDefList::FindInputDef(const zCTStr<char>& a_sInputId) const
{
    for (zUInt uIndex = 0; uIndex < m_vInputDefs.GetLength(); ++uIndex)
        if (m_vInputDefs[uIndex].m_sInputId == a_sInputId)
            return &m_vInputDefs[uIndex];
    return nullptr;
}

bool zCGameInputDefList::SetInputDefCombo(const zCTStr<char>& a_sInputId, const zCGameInputCombo& a_rCombo)
{
    zCGameInputDef* pDef = const_cast<zCGameInputDef*>(FindInputDef(a_sInputId));
    if (pDef == nullptr)
        return false;
    pDef->m_aoCombos[0] = a_rCombo;
    return true;
}

zCGameInputAtlas& zCGameInputDefList::CreateInputAtlas()
{
    zCGameInputAtlas* pAtlas = new zCGameInputAtlas();
    m_vpInputAtlas.AddCopy(pAtlas);
    return *pAtlas;
}

zCGameInputAtlas& zCGameInputDefList::CreateKeyboardInputAtlas(const zCResourceRef& a_rTexture)
{
    zCGameInputAtlas& rAtlas = CreateInputAtlas();
    rAtlas.SetTexture(a_rTexture);
    return rAtlas;
}

zCGameInputAtlas& zCGameInputDefList::CreatePadInputAtlas(const zCResourceRef& a_rTexture,
                                                          const zCTStr<char>& a_sPadModel)
{
    zCGameInputAtlas& rAtlas = CreateInputAtlas();
    rAtlas.SetTexture(a_rTexture);
    if (!a_sPadModel.IsEmpty())
        RegisterPadInputAtlas(a_sPadModel, rAtlas);
    return rAtlas;
}

void zCGameInputDefList::RegisterPadInputAtlas(const zCTStr<char>& a_sPadModel, zCGameInputAtlas& a_rAtlas)
{
    const zCTString<char> sModel(a_sPadModel);
    // A label registered twice keeps its first atlas.
    const bool bKnown = m_mPadInputAtlasByModel.ContainsKey(sModel);
    zASSERT_MSG(!bKnown, "ContainsKey(a_rKey) == false");
    if (!bKnown)
        m_mPadInputAtlasByModel.Add(sModel, &a_rAtlas);
}

zCGameInputAtlas* zCGameInputDefList::FindPadInputAtlas(const zCTStr<char>& a_sPadModel) const
{
    zCGameInputAtlas* const* ppAtlas = m_mPadInputAtlasByModel.FindByKey(zCTString<char>(a_sPadModel));
    return ppAtlas != nullptr ? *ppAtlas : nullptr;
}

zCGameInputAtlas& zCGameInputDefList::GetPadInputAtlas(const zCTStr<char>& a_sPadModel) const
{
    zCGameInputAtlas* pAtlas = FindPadInputAtlas(a_sPadModel);
    zASSERT_NOT_NULLPTR(pAtlas);
    return *pAtlas;
}

zCGameInputAtlas* zCGameInputDefList::GetCurrentPadInputAtlas() const
{
    if (const zCInputModule* pModule = _FindPadModule())
        if (zCGameInputAtlas* pAtlas = FindPadInputAtlas(pModule->GetFirstPadModelLabel()))
            return pAtlas;
    return m_pDefaultPadInputAtlas;
}

void zCGameInputDefList::SetDefaultPadInputAtlas(zCGameInputAtlas& a_rAtlas)
{
    m_pDefaultPadInputAtlas = &a_rAtlas;
    RecomputeCurrentController();
}

void zCGameInputDefList::RecomputeCurrentController()
{
    zCGameInputAtlas* pCandidate = nullptr;
    if (m_bKeyboardMode)
        pCandidate = m_pKeyboardInputAtlas;
    else
    {
        pCandidate = GetCurrentPadInputAtlas();
        if (pCandidate != nullptr && pCandidate == m_pDefaultPadInputAtlas)
        {
            if (const zCInputModule* pModule = _FindPadModule())
                zLOG_CHANNEL(g_oLogChannelInputs, zSLogLevel::Debug,
                             "Pad model '{}' unknown for GameInputs. Using default pad atlas.",
                             pModule->GetFirstPadModelLabel());
            else
                zLOG_CHANNEL(g_oLogChannelInputs, zSLogLevel::Info,
                             "Input Module has no pad. Using default pad atlas.");
        }
    }
    if (pCandidate != nullptr)
        _SetCurrentController(*pCandidate);
}

void zCGameInputDefList::_SetCurrentController(zCGameInputAtlas& a_rAtlas)
{
    if (m_pCurrentInputAtlas == &a_rAtlas)
        return;
    bool bOwned = false;
    for (zUInt uIndex = 0; !bOwned && uIndex < m_vpInputAtlas.GetLength(); ++uIndex)
        bOwned = m_vpInputAtlas[uIndex] == &a_rAtlas;
    zASSERT_MSG(bOwned, "m_vpInputAtlas.Contains(&a_rCtrl)");
    if (!bOwned) [[unlikely]]
        return;
    m_pCurrentInputAtlas = &a_rAtlas;
    // A texture that is missing or failed to load leaves the icons blank; the
    // controller still changes, so that the right combinations are shown.
    if (!a_rAtlas.m_oCurrentPlatformControls.IsReady())
    {
        zCTString<char> sRef;
        a_rAtlas.GetTextureRef().AppendDebugText(sRef);
        zLOG_CHANNEL(g_oLogChannelInputs, zSLogLevel::Error, "Input atlas texture {} is not loaded.", sRef);
    }
    for (zUInt uIndex = 0; uIndex < ms_vControllerChangedListeners.GetLength(); ++uIndex)
        ms_vControllerChangedListeners[uIndex].Call(a_rAtlas);
}

void zCGameInputDefList::Clear()
{
    if (m_pDefaultPadInputAtlas != nullptr)
        m_pDefaultPadInputAtlas->ReleaseTexture();
    if (m_pKeyboardInputAtlas != nullptr)
        m_pKeyboardInputAtlas->ReleaseTexture();
    m_vInputDefs.Clear();
    for (zUInt uIndex = 0; uIndex < m_vpInputAtlas.GetLength(); ++uIndex)
        delete m_vpInputAtlas[uIndex];
    m_vpInputAtlas.Clear();
    m_pCurrentInputAtlas = nullptr;
    m_pDefaultPadInputAtlas = nullptr;
    m_pKeyboardInputAtlas = nullptr;
    m_mPadInputAtlasByModel.Clear();
}

void zCGameInputDefList::AddControllerChangedListener(const zTControllerChanged& a_rCall)
{
    ms_vControllerChangedListeners.AddCopy(a_rCall);
}

void zCGameInputDefList::RemoveControllerChangedListener(const zTControllerChanged& a_rCall)
{
    for (zUInt uIndex = 0; uIndex < ms_vControllerChangedListeners.GetLength(); ++uIndex)
        if (ms_vControllerChangedListeners[uIndex] == a_rCall)
        {
            ms_vControllerChangedListeners.RemoveAt(uIndex);
            return;
        }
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
