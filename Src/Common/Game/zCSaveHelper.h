#pragma once

// Binds one serializable object to the name of the file it is saved in. The
// saves scene context keeps one for the profile, one for the settings and one
// per progression slot; the helper owns neither the object nor the file.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zStatus.h"

class zISerializable;
class zCMetaClassSaveInfo;

class zCSaveHelper
{
public:
    // Checks a loaded object against the class table of its file.
    using zTValidateFunc = zCStatus (*)(zISerializable& a_rObject, const zCTVector<zCMetaClassSaveInfo>& a_rvInfos);

    zCSaveHelper() = default;
    zCSaveHelper(const zCSaveHelper&) = default;
    zCSaveHelper& operator=(const zCSaveHelper&) = default;
    // Terminate must have run.
    ~zCSaveHelper();

    // Once before Terminate. The file name is a bare name (no folder separator),
    // the folder empty or ending with "\".
    void Initialize(zISerializable& a_rObject, const zCTStr<char>& a_sFileName,
                    const zCTStr<char>& a_sFolderName = zCTStr<char>());
    void Terminate();
    bool IsInitialized() const { return m_sFileName.IsNotEmpty(); }

    zISerializable& GetSerializable() const;
    const zCTString<char>& GetFileName() const { return m_sFileName; }
    const zCTString<char>& GetFolderName() const { return m_sFolderName; }

    void SetValidateFunc(zTValidateFunc a_pfValidate) { m_pfValidate = a_pfValidate; }
    zTValidateFunc GetValidateFunc() const { return m_pfValidate; }
    // Success when no validation is set.
    zCStatus Validate(const zCTVector<zCMetaClassSaveInfo>& a_rvInfos) const;

private:
    zCTString<char> m_sFolderName;
    zCTString<char> m_sFileName;
    zISerializable* m_pSerializable = nullptr;
    zTValidateFunc m_pfValidate = nullptr;
};
