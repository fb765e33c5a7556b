#include "Basis/zIGameObject.h"

#include "Kernel/zPlatform.h"
#include "Reflection/zCMetaClassLister.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zISerializer.h"

namespace
{
bool _IsGameObjectClass(const zIMetaClass& a_rMetaClass)
{
    const bool bKind = a_rMetaClass.IsKindOf(zGetMetaClass<zIGameObject>());
    zASSERT(a_rMetaClass.IsKindOf(zGetMetaClass<zIGameObject>()));
    return bKind;
}

// The editor categories of the basis, by index; other modules define theirs
// next to their classes.
const zCMetaClassCategory& _GetCategory(zUInt a_uIndex)
{
    static const zCMetaClassCategory s_aoCategories[] = {
        {zCTString<char>("Default"), zCTString<char>("Editor\\Icon\\16-gameobject.png")},
        {zCTString<char>("Audio"), zCTString<char>("Editor\\Icon\\speaker-yellow.png")},
        {zCTString<char>("Render"), zCTString<char>("Editor\\Icon\\16-gameobject.png")},
        {zCTString<char>("Level building"), zCTString<char>("Editor\\Icon\\icon_level_16.png")},
        {zCTString<char>("Test"), zCTString<char>("Editor\\Icon\\icon_test_go_24.png")},
        {zCTString<char>("Sample"), zCTString<char>("Editor\\Icon\\icon_help_32.png")},
        {zCTString<char>("Ui"), zCTString<char>("Editor\\Icon\\2dDesc.png")},
        {zCTString<char>("Script & structure"), zCTString<char>("Editor\\Icon\\16-script.png")},
    };
    return s_aoCategories[a_uIndex];
}

// Hands the caller's visitor the creatable classes only; a refused class never
// ends the walk.
class zCGameObjectClassFilter
{
public:
    explicit zCGameObjectClassFilter(const zTMetaClassVisitor& a_rVisitor) : m_oVisitor(a_rVisitor) {}

    zIteration::EType operator()(const zIMetaClass& a_rMetaClass) const
    {
        if (!zIGameObject::IsMetaClassInDefaultEdition(a_rMetaClass))
            return zIteration::Continue;
        return m_oVisitor.Call(a_rMetaClass);
    }

private:
    zTMetaClassVisitor m_oVisitor;
};
} // namespace

void zIGameObject::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game object"));
}

zIGameObject::~zIGameObject()
{
    m_pGame = nullptr;
}

bool zIGameObject::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (a_rInfo.m_pSerializer != nullptr && a_rInfo.m_pSerializer->IsSaving())
        return false;
    // Older records of the levels below are the atom's to read.
    if (!(*a_rInfo.m_psRecordedClassName == zCTStrLiteral<char>("zIGameAtom")))
        return zIGameComposite::HandleSerializationChange(a_rInfo);
    // The record now stands for the composite level, which holds no data: it takes
    // the composite's id and version, so that the version check passes, while the
    // atom keeps the version the file gave it for its own data.
    const zSClassInfo oAtomVersion = *a_rInfo.m_pRecordedVersion;
    const zSMetaClassVersion& rVersion = zGetMetaClass<zIGameComposite>().GetVersion();
    *a_rInfo.m_psRecordedClassName = zGetMetaClassName<zIGameComposite>();
    *a_rInfo.m_pRecordedVersion = zSClassInfo{rVersion.m_u16Major, rVersion.m_u16Minor};
    a_rInfo.m_uRecordedClassId = zIGameComposite::c_uMetaClassId;
    if (a_rInfo.m_pSerializer != nullptr)
        a_rInfo.m_pSerializer->SetLoadedClassInfo(zIGameAtom::c_uMetaClassId, oAtomVersion);
    ++*a_rInfo.m_puSkipCount;
    return true;
}

void zIGameObject::OnNamedEvent(const zCGameNamedEvent&)
{
}

void zIGameObject::SetMetaClassCategory(const zIMetaClass& a_rMetaClass, const zCMetaClassCategory& a_rCategory)
{
    if (_IsGameObjectClass(a_rMetaClass))
        a_rMetaClass.AddUserDataValue(c_uCategoryMetaItemUserDataId, a_rCategory);
}

const zCMetaClassCategory& zIGameObject::GetMetaClassCategory(const zIMetaClass& a_rMetaClass)
{
    if (!_IsGameObjectClass(a_rMetaClass)) [[unlikely]]
        return GetDefaultCategory();
    const zIMetaItemUserData* pData = a_rMetaClass.FindInheritedUserData(c_uCategoryMetaItemUserDataId);
    if (pData == nullptr)
        return GetDefaultCategory();
    return static_cast<const zCTMetaItemUserData<zCMetaClassCategory>*>(pData)->m_tValue;
}

void zIGameObject::SetMetaClassEdition(const zIMetaClass& a_rMetaClass, const zCGameObjectEdition& a_rEdition)
{
    if (_IsGameObjectClass(a_rMetaClass))
        a_rMetaClass.AddUserDataValue(c_uGameObjectEditionMetaItemUserDataId, a_rEdition);
}

const zCGameObjectEdition& zIGameObject::GetMetaClassEdition(const zIMetaClass& a_rMetaClass)
{
    if (!_IsGameObjectClass(a_rMetaClass)) [[unlikely]]
        return GetDefaultEdition();
    const zIMetaItemUserData* pData = a_rMetaClass.FindInheritedUserData(c_uGameObjectEditionMetaItemUserDataId);
    if (pData == nullptr)
        return GetDefaultEdition();
    return static_cast<const zCTMetaItemUserData<zCGameObjectEdition>*>(pData)->m_tValue;
}

bool zIGameObject::IsMetaClassInDefaultEdition(const zIMetaClass& a_rMetaClass)
{
    const zUInt32 uHidden = (zUInt32(1) << zIMetaItem::eFlagAbstract) | (zUInt32(1) << c_uMetaClassHiddenFlag);
    return (a_rMetaClass.GetFlags() & uHidden) == 0 && GetMetaClassEdition(a_rMetaClass).m_sName.IsEmpty();
}

void zIGameObject::IterateGameObjectMetaClasses(const zTMetaClassVisitor& a_rVisitor)
{
    zCGameObjectClassFilter oFilter(a_rVisitor);
    zCMetaClassLister::GrabInstance().IterateAllInheritedClasses(zGetMetaClass<zIGameObject>(),
                                                                 zTMetaClassVisitor::FromFunctor(oFilter));
}

const zCMetaClassCategory& zIGameObject::GetDefaultCategory()
{
    return _GetCategory(0);
}

const zCMetaClassCategory& zIGameObject::GetAudioCategory()
{
    return _GetCategory(1);
}

const zCMetaClassCategory& zIGameObject::GetRenderCategory()
{
    return _GetCategory(2);
}

const zCMetaClassCategory& zIGameObject::GetLevelBuildingCategory()
{
    return _GetCategory(3);
}

const zCMetaClassCategory& zIGameObject::GetTestCategory()
{
    return _GetCategory(4);
}

const zCMetaClassCategory& zIGameObject::GetSampleCategory()
{
    return _GetCategory(5);
}

const zCMetaClassCategory& zIGameObject::GetUiCategory()
{
    return _GetCategory(6);
}

const zCMetaClassCategory& zIGameObject::GetScriptAndStructureCategory()
{
    return _GetCategory(7);
}

const zCGameObjectEdition& zIGameObject::GetDefaultEdition()
{
    static const zCGameObjectEdition s_oEdition;
    return s_oEdition;
}

const zCGameObjectEdition& zIGameObject::GetWorkInProgressEdition()
{
    static const zCGameObjectEdition s_oEdition{zCTString<char>("Work in progress")};
    return s_oEdition;
}

const zCGameObjectEdition& zIGameObject::GetInternalEdition()
{
    static const zCGameObjectEdition s_oEdition{zCTString<char>("Internal")};
    return zPlatform::IsDemoMode() == 0 ? s_oEdition : GetDefaultEdition();
}
