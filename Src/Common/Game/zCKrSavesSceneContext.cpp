#include "Game/zCKrSavesSceneContext.h"

#include "Game/zCKrPlayerProfile.h"
#include "Game/zCKrPlayerSaveData.h"
#include "Game/zCKrSettingsProfile.h"
#include "Kernel/zStringFormat.h"

namespace
{
zCStatus _AcceptEverySlotFile(zISerializable&, const zCTVector<zCMetaClassSaveInfo>&)
{
    return zSuccess;
}
} // namespace

void zCKrSavesSceneContext::StaticConstructor(zCMetaClass&)
{
}

void zCKrSavesSceneContext::AddToScene(zIGameScene& a_rScene)
{
    zCSavesSceneContext::AddToScene(a_rScene);
    zCTVector<zCSaveHelper>& rvoHelpers = GrabProgressionSlotsHelpers();
    for (zUInt uIndex = 0; uIndex < rvoHelpers.GetLength(); ++uIndex)
        rvoHelpers[uIndex].SetValidateFunc(&_AcceptEverySlotFile);
}

const zIMetaClass& zCKrSavesSceneContext::GetProfileMetaClass() const
{
    return zGetMetaClass<zCKrPlayerProfile>();
}

const zIMetaClass& zCKrSavesSceneContext::GetSettingsMetaClass() const
{
    return zGetMetaClass<zCKrSettingsProfile>();
}

const zIMetaClass& zCKrSavesSceneContext::GetProgressionSlotMetaClass() const
{
    return zGetMetaClass<zCKrPlayerSaveData>();
}

zCTString<char> zCKrSavesSceneContext::GetProgressionSlotFileName(zUInt32 a_uIndex) const
{
    zCTString<char> sName;
    zStringFormat(sName, "GameSave_{0}", a_uIndex + 1);
    return sName;
}
