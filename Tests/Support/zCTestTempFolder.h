#pragma once

// A fresh folder of its own for the files a test writes: under $TMPDIR (else
// /tmp), named after the caller's prefix, removed with all it holds when the
// object goes.

#include <string>

class zCTestTempFolder
{
public:
    explicit zCTestTempFolder(const char* a_szPrefix = "zTest");
    ~zCTestTempFolder();
    zCTestTempFolder(const zCTestTempFolder&) = delete;
    zCTestTempFolder& operator=(const zCTestTempFolder&) = delete;

    // The real path, without a final "/"; empty when no folder could be made.
    const std::string& Path() const { return m_sPath; }
    // The path of an item of the folder ("a/b.txt").
    std::string Item(const std::string& a_sRelative) const { return m_sPath + "/" + a_sRelative; }

private:
    std::string m_sPath;
};
