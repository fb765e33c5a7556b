// The abstract game object: its editor category and edition, the classes offered
// for creation, and files that recorded game objects directly on the atom.

#include "Kernel/zErrorStatus.h"
#include "Kernel/zPlatform.h"
#include "Reflection/zCMetaClassLister.h"
#include "Support/zTestAssert.h"
#include "zBasisTestClasses.h"

#include <gtest/gtest.h>

// Classes of each kind the class listing must tell apart.
class zCTestAudioGo : public zCTestGameObject
{
    zMETA_CLASS(zCTestAudioGo, zCTestGameObject, 4928020) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        SetMetaClassCategory(a_rMetaClass, GetAudioCategory());
    }
};

class zCTestAudioChildGo : public zCTestAudioGo
{
    zMETA_CLASS(zCTestAudioChildGo, zCTestAudioGo, 4928021)
};

class zCTestWorkInProgressGo : public zCTestGameObject
{
    zMETA_CLASS(zCTestWorkInProgressGo, zCTestGameObject, 4928022) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        SetMetaClassEdition(a_rMetaClass, GetWorkInProgressEdition());
    }
};

class zCTestHiddenGo : public zCTestGameObject
{
    zMETA_CLASS(zCTestHiddenGo, zCTestGameObject, 4928023) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        a_rMetaClass.SetFlag(c_uMetaClassHiddenFlag, true);
    }
};

class zCTestAbstractGo : public zCTestGameObject
{
    zMETA_CLASS(zCTestAbstractGo, zCTestGameObject, 4928024) public : virtual void Pure() = 0;
};

// Internal outside development runs: an ordinary class then.
class zCTestInternalGo : public zCTestGameObject
{
    zMETA_CLASS(zCTestInternalGo, zCTestGameObject, 4928025) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        SetMetaClassEdition(a_rMetaClass, GetInternalEdition());
    }
};

namespace
{
std::vector<const zIMetaClass*> _OfferedClasses()
{
    struct zSCollector
    {
        zIteration::EType operator()(const zIMetaClass& a_rClass)
        {
            m_vpClasses.push_back(&a_rClass);
            return zIteration::Continue;
        }
        std::vector<const zIMetaClass*> m_vpClasses;
    } oCollector;
    zIGameObject::IterateGameObjectMetaClasses(zTMetaClassVisitor::FromFunctor(oCollector));
    return oCollector.m_vpClasses;
}

bool _Has(const std::vector<const zIMetaClass*>& a_rvpClasses, const zIMetaClass& a_rClass)
{
    return std::find(a_rvpClasses.begin(), a_rvpClasses.end(), &a_rClass) != a_rvpClasses.end();
}
} // namespace

TEST(GameObject, CategoriesAreInheritedElseDefault)
{
    const zCMetaClassCategory& rChild = zIGameObject::GetMetaClassCategory(zGetMetaClass<zCTestAudioChildGo>());
    EXPECT_EQ(zToStd(rChild.m_sName), "Audio");
    EXPECT_EQ(zToStd(rChild.m_sIconFileName), "Editor\\Icon\\speaker-yellow.png");
    const zCMetaClassCategory& rPlain = zIGameObject::GetMetaClassCategory(zGetMetaClass<zCTestGameObject>());
    EXPECT_EQ(zToStd(rPlain.m_sName), "Default");
    EXPECT_EQ(zToStd(rPlain.m_sIconFileName), "Editor\\Icon\\16-gameobject.png");
    EXPECT_EQ(zToStd(zIGameObject::GetScriptAndStructureCategory().m_sName), "Script & structure");

    // A class of its own, not a game object, is refused; a second category too.
    zCExpectAssertions oExpect;
    EXPECT_EQ(&zIGameObject::GetMetaClassCategory(zGetMetaClass<zCTestAtom>()), &zIGameObject::GetDefaultCategory());
    EXPECT_TRUE(oExpect.Has("a_rMetaClass.IsKindOf(zGetMetaClass<zIGameObject>())"));
    zIGameObject::SetMetaClassCategory(zGetMetaClass<zCTestAudioGo>(), zIGameObject::GetTestCategory());
    EXPECT_TRUE(oExpect.Has("FindUserData(a_uId) == nullptr"));
    EXPECT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(zToStd(zIGameObject::GetMetaClassCategory(zGetMetaClass<zCTestAudioGo>()).m_sName), "Audio");
}

TEST(GameObject, TheInternalEditionExistsInDevelopmentRunsOnly)
{
    const zUInt uDemoMode = zPlatform::IsDemoMode();
    zPlatform::SetDemoMode(1);
    EXPECT_TRUE(zIGameObject::GetInternalEdition().m_sName.IsEmpty());
    zPlatform::SetDemoMode(0);
    EXPECT_EQ(zToStd(zIGameObject::GetInternalEdition().m_sName), "Internal");
    zPlatform::SetDemoMode(uDemoMode);
}

TEST(GameObject, OnlyCreatableClassesOfTheDefaultEditionAreOffered)
{
    const std::vector<const zIMetaClass*> vpOffered = _OfferedClasses();
    EXPECT_FALSE(_Has(vpOffered, zGetMetaClass<zIGameObject>()));
    EXPECT_FALSE(_Has(vpOffered, zGetMetaClass<zCTestAbstractGo>()));
    EXPECT_FALSE(_Has(vpOffered, zGetMetaClass<zCTestHiddenGo>()));
    EXPECT_FALSE(_Has(vpOffered, zGetMetaClass<zCTestWorkInProgressGo>()));
    EXPECT_TRUE(_Has(vpOffered, zGetMetaClass<zCTestGameObject>()));
    EXPECT_TRUE(_Has(vpOffered, zGetMetaClass<zCTestAudioChildGo>()));
    EXPECT_EQ(_Has(vpOffered, zGetMetaClass<zCTestInternalGo>()), zPlatform::IsDemoMode() != 0);
    EXPECT_FALSE(_Has(vpOffered, zGetMetaClass<zCTestAtom>()));
    EXPECT_FALSE(zIGameObject::IsMetaClassInDefaultEdition(zGetMetaClass<zCTestWorkInProgressGo>()));
    EXPECT_FALSE(zIGameObject::IsMetaClassInDefaultEdition(zGetMetaClass<zCTestHiddenGo>()));

    // The walk stops at the first answer other than Continue.
    zUInt uCalls = 0;
    const auto fStop = [&uCalls](const zIMetaClass&)
    {
        ++uCalls;
        return zIteration::Stop;
    };
    zIGameObject::IterateGameObjectMetaClasses(zTMetaClassVisitor::FromFunctor(fStop));
    EXPECT_EQ(uCalls, 1u);
}

TEST(GameObject, ARecordedAtomLevelReadsAsTheComposite)
{
    zCTestGameObject oGo;
    const zCTStr<char>& rsExpected = zGetMetaClassName<zIGameComposite>();
    const zSTestClassChange oChange = zTestClassChange(oGo, "zIGameAtom", rsExpected);
    EXPECT_TRUE(oChange.m_bHandled);
    EXPECT_EQ(oChange.m_sRecorded, "zIGameComposite");
    EXPECT_EQ(oChange.m_uRecordedId, zIGameComposite::c_uMetaClassId);
    EXPECT_EQ(oChange.m_oVersion.m_uMinor, 0u);
    EXPECT_EQ(oChange.m_iSkipCount, 1);

    const zSTestClassChange oKept = zTestClassChange(oGo, "zIGameComposite", rsExpected);
    EXPECT_FALSE(oKept.m_bHandled);
    EXPECT_EQ(oKept.m_sRecorded, "zIGameComposite");
    EXPECT_EQ(oKept.m_iSkipCount, 0);
}

TEST(GameObject, FilesThatRecordedGameObjectsOnTheAtomLoad)
{
    struct zSCase
    {
        const char* m_szName;
        const char* m_szClasses;
        const char* m_szData;
        bool m_bSyncAllowed;
    };
    const zSCase aCases[] = {
        {"atom 1.1 with sync fields",
         "*Classes=5\n*Class0=zIGameObject[6033](1.0)<[45428]\n*Class1=zIGameAtom[45428](1.1)<[836570]\n"
         "*Class2=zISynchronizable[836570](1.1)<[1941868]\n*Class3=zISerializable[1941868](1.0)\n"
         "*Class4=zCTestGameObject[4928003](1.0)<[6033]\n*Objects=0\nObject=C4\n",
         "b|=1\nu|=0\nu|=0\n", true},
        {"atom 1.0 on the serializable base",
         "*Classes=4\n*Class0=zIGameObject[6033](1.0)<[45428]\n*Class1=zIGameAtom[45428](1.0)<[1941868]\n"
         "*Class2=zISerializable[1941868](1.0)\n*Class3=zCTestGameObject[4928003](1.0)<[6033]\n*Objects=0\n"
         "Object=C3\n",
         "", false},
    };
    for (const zSCase& rCase : aCases)
    {
        const std::string sText = std::string("//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n") + rCase.m_szClasses +
                                  "{\n" + rCase.m_szData + "}\n";
        zCTestGameObject oGo;
        const bool bLoaded = zISerializable::PasteInstanceFromString(zCTStr<char>(sText.c_str()), oGo).IsSuccess();
        zCTString<char> sError;
        if (!bLoaded)
        {
            zErrorStatus::AppendErrorText(sError);
            _zSilentError();
        }
        EXPECT_TRUE(bLoaded) << rCase.m_szName << "\n" << zToStd(sError);
        EXPECT_EQ(oGo.GetSyncAllowed(), rCase.m_bSyncAllowed) << rCase.m_szName;
    }
}

TEST(GameObject, IsAbstractAndListsItsCompositeBeforeItAndTheAtomFirst)
{
    const zIMetaClass& rGo = zGetMetaClass<zIGameObject>();
    EXPECT_TRUE(rGo.IsAbstract());
    EXPECT_EQ(rGo.GetId(), 6033u);
    EXPECT_EQ(zToStd(rGo.GetLabel()), "Game object");
    EXPECT_EQ(rGo.GetSuperClass(), &zGetMetaClass<zIGameComposite>());
    EXPECT_EQ(zGetMetaClass<zIGameComposite>().GetSuperClass(), &zGetMetaClass<zIGameAtom>());
    EXPECT_EQ(zGetMetaClass<zIGameAtom>().GetSuperClass(), &zGetMetaClass<zISynchronizable>());
    EXPECT_TRUE(zGetMetaClass<zIGameAtom>().IsAbstract());
    EXPECT_TRUE(zGetMetaClass<zIGameLeaf>().IsAbstract());
    const zCTBuffer<const zIMetaClass*> vpClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    zUInt uAtom = 0, uComposite = 0, uGo = 0;
    vpClasses.Find(&zGetMetaClass<zIGameAtom>(), &uAtom);
    vpClasses.Find(&zGetMetaClass<zIGameComposite>(), &uComposite);
    vpClasses.Find(&rGo, &uGo);
    EXPECT_LT(uAtom, uComposite);
    EXPECT_LT(uComposite, uGo);
}
