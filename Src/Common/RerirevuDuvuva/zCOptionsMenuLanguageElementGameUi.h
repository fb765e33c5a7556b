#pragma once

// A row choosing a language.

#include "RerirevuDuvuva/zCOptionsMenuElementGameUi.h"
#include "Serialization/zISerializable.h"

#include <memory>

class zCOptionsMenuLanguageElementGameUi : public zCOptionsMenuElementGameUi
{
public:
    zCTString<char> m_sFirst;
    zCTString<char> m_sSecond;
    bool m_bFlag = false;
    const void* m_pList = nullptr;
    zInt32 m_iSelected = -1;
    void* m_pPointer = nullptr;
    zUInt32 m_uCount = 0;
    // Released with the row.
    std::unique_ptr<zISerializable> m_pOwned;
};
