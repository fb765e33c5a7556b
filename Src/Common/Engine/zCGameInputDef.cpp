#include "Engine/zCGameInputDef.h"

#include "Engine/zCGameInputDefList.h"
#include "Input/zCInputKeyAction.h"

void zCGameInputCombo::ApplyToKeyAction(zCInputKeyAction& a_rAction) const
{
    for (zUInt uSlot = 0; uSlot < zCInputKeyAction::eValuesCount; ++uSlot)
    {
        zUInt32 eKey = m_aeKeys[uSlot];
        if (uSlot > 0 && eKey == zSInputKey::_Count)
            eKey = zSInputKey::None;
        a_rAction.GrabValue(uSlot).Set(eKey, eKey == zSInputKey::Shift, eKey == zSInputKey::Ctrl,
                                       eKey == zSInputKey::Alt);
    }
}

const zCGameInputCombo& zCGameInputDef::GetCurrentCombo() const
{
    const zCGameInputDefList* pList = zCGameInputDefList::GetSingle();
    return m_aoCombos[pList != nullptr && pList->IsKeyboardMode() ? 0 : 1];
}
