#include "Serialization/zCMetaClassSaveInfo.h"

#include "Reflection/zIMetaClass.h"

zCMetaClassSaveInfo::zCMetaClassSaveInfo(const zIMetaClass& a_rMetaClass)
    : m_sName(a_rMetaClass.GetName()), m_uId(a_rMetaClass.GetId()), m_uVersionMaj(a_rMetaClass.GetVersion().m_u16Major),
      m_uVersionMin(a_rMetaClass.GetVersion().m_u16Minor),
      m_uParentId(a_rMetaClass.GetSuperClass() != nullptr ? a_rMetaClass.GetSuperClass()->GetId() : c_uNoParent)
{
}
