#pragma once

// Style objects: immaterial game objects placed in UI levels, each holding one
// 2D element style and the editor parameters of the screen it was made on. The
// styles themselves are not held yet; a style object is never copied.

#include "Engine/zIImmaterialGo.h"
#include "Ui/zC2dElementEditionParam.h"

class zIUIStyleGo : public zIImmaterialGo
{
    zMETA_CLASS_ABSTRACT(zIUIStyleGo, zIImmaterialGo, 0x0F441754) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIUIStyleGo() = default;
    zIUIStyleGo(const zIUIStyleGo&) = delete;
    zIUIStyleGo& operator=(const zIUIStyleGo&) = delete;

    // The game object's part, then the edition parameters, unnamed.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zC2dElementEditionParam m_oEditionParam;
};

class zCUITextStyleGo : public zIUIStyleGo
{
    zMETA_CLASS(zCUITextStyleGo, zIUIStyleGo, 0x0F441757) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCUISplitPictureStyleGo : public zIUIStyleGo
{
    zMETA_CLASS(zCUISplitPictureStyleGo, zIUIStyleGo, 0x0F44175B) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCUISplitScrollBarStyleGo : public zIUIStyleGo
{
    zMETA_CLASS(zCUISplitScrollBarStyleGo, zIUIStyleGo, 0x0FA09FE8) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCUIGameButtonStyleGo : public zIUIStyleGo
{
    zMETA_CLASS(zCUIGameButtonStyleGo, zIUIStyleGo, 0x0F447D0A) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
