#include "Game/zCSaveHelper.h"

#include "Kernel/zAssert.h"

zCSaveHelper::~zCSaveHelper()
{
    zASSERT(m_pSerializable == nullptr);
}

void zCSaveHelper::Initialize(zISerializable& a_rObject, const zCTStr<char>& a_sFileName,
                              const zCTStr<char>& a_sFolderName)
{
    zASSERT(m_pSerializable == nullptr);
    zASSERT(m_sFileName.IsEmpty());
    zASSERT(a_sFileName.IsNotEmpty());
    zASSERT(a_sFileName.FindFirstIndex('\\') == zCt::uMax);
    zASSERT(a_sFileName.FindFirstIndex('/') == zCt::uMax);
    zASSERT(a_sFolderName.IsEmpty() || a_sFolderName.EndsWith('\\'));
    m_pSerializable = &a_rObject;
    m_sFileName = a_sFileName;
    m_sFolderName = a_sFolderName;
}

void zCSaveHelper::Terminate()
{
    zASSERT(m_pSerializable != nullptr);
    zASSERT(m_sFileName.IsNotEmpty());
    m_pSerializable = nullptr;
    m_sFileName.Clear();
    m_sFolderName.Clear();
}

zISerializable& zCSaveHelper::GetSerializable() const
{
    zASSERT(IsInitialized());
    return *m_pSerializable;
}

zCStatus zCSaveHelper::Validate(const zCTVector<zCMetaClassSaveInfo>& a_rvInfos) const
{
    if (m_pfValidate == nullptr || m_pSerializable == nullptr)
        return zSuccess;
    return m_pfValidate(*m_pSerializable, a_rvInfos);
}
