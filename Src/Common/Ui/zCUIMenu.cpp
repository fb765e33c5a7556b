#include "Ui/zCUIMenu.h"

#include "Ui/zCUIEvent.h"

zCUIMenuItem& zCUIMenu::AddItem(const zCTStr<char>& a_sText, const void* a_pUserData)
{
    zCUIMenuItem& rItem = m_vItems.AddLast(zCUIMenuItem());
    rItem.m_sText = a_sText;
    rItem.m_pUserData = a_pUserData;
    return rItem;
}

const zCUIMenuItem* zCUIMenu::GetChosenItem() const
{
    return m_uChosenItem < m_vItems.GetLength() ? &m_vItems[m_uChosenItem] : nullptr;
}

void zCUIMenu::_Close(zUInt a_uChosenItem)
{
    zASSERT(m_bClosed == false);
    if (m_bClosed) [[unlikely]]
        return;
    m_bClosed = true;
    m_uChosenItem = a_uChosenItem < m_vItems.GetLength() ? a_uChosenItem : c_uNoItem;
    zCUIEvent oEvent(*this);
    m_oClosedSignal.Call(oEvent);
}
