#include "Game/zIUIStyleGo.h"

#include "Kernel/zCTStrLiteral.h"
#include "Serialization/zISerializer.h"

namespace
{
void _SetUpStyleClass(zCMetaClass& a_rMetaClass, const zCTStr<char>& a_sLabel)
{
    a_rMetaClass.SetLabel(a_sLabel);
    a_rMetaClass.SetVersion(1, 0);
}
} // namespace

void zIUIStyleGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _SetUpStyleClass(a_rMetaClass, zCTStrLiteral<char>("Ui Style"));
}

zCStatus zIUIStyleGo::Serialize(zISerializer& a_rSerializer)
{
    if (zCGameObject::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zCGameObject", zCODE_REF);
    if (a_rSerializer.Serialize(m_oEditionParam, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCUITextStyleGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _SetUpStyleClass(a_rMetaClass, zCTStrLiteral<char>("Ui Text Style"));
}

void zCUISplitPictureStyleGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _SetUpStyleClass(a_rMetaClass, zCTStrLiteral<char>("Ui SplitPicture Style"));
}

void zCUISplitScrollBarStyleGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _SetUpStyleClass(a_rMetaClass, zCTStrLiteral<char>("Ui Scrollbar Style"));
}

void zCUIGameButtonStyleGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _SetUpStyleClass(a_rMetaClass, zCTStrLiteral<char>("Ui Button Style"));
}
