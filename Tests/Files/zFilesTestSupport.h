#pragma once

// Shared by the file tests: a fresh temporary folder per test, named in engine form
// (backslashes) and in the system's form, the kernel pools and error stack as
// start-up leaves them, and a recorder of the errors that are stopped (reported).

#include "Kernel/zCFreeAllocator.h"
#include "Kernel/zErrorStatus.h"
#include "Support/zCTestTempFolder.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The lines of the errors stopped while it lives, one string per error, newest
// line first, each line followed by "\n".
class zCStoppedErrors
{
public:
    zCStoppedErrors() : m_pfPrevious(zErrorStatus::GetErrorStoppedFunction())
    {
        ms_pCurrent = this;
        zErrorStatus::SetErrorStoppedFunction(&_Record);
    }
    ~zCStoppedErrors()
    {
        zErrorStatus::SetErrorStoppedFunction(m_pfPrevious);
        ms_pCurrent = nullptr;
    }
    zCStoppedErrors(const zCStoppedErrors&) = delete;
    zCStoppedErrors& operator=(const zCStoppedErrors&) = delete;

    const std::vector<std::string>& Errors() const { return m_vErrors; }
    bool Has(const std::string& a_sText) const
    {
        for (const std::string& rsError : m_vErrors)
            if (rsError.find(a_sText) != std::string::npos)
                return true;
        return false;
    }

private:
    static void _Record(const zCErrorEntry* a_pError)
    {
        std::string sText;
        for (const zCErrorLine& rLine : a_pError->GetLines())
        {
            sText.append(rLine.m_sText.GetBuffer(), rLine.m_sText.GetLength());
            sText += "\n";
        }
        ms_pCurrent->m_vErrors.push_back(sText);
    }

    zErrorStatus::zTErrorStoppedFunc m_pfPrevious;
    std::vector<std::string> m_vErrors;
    static inline zCStoppedErrors* ms_pCurrent = nullptr;
};

class zCFilesTest : public ::testing::Test
{
public:
    static std::string ToEngine(std::string a_sPath)
    {
        for (char& rcChar : a_sPath)
            rcChar = rcChar == '/' ? '\\' : rcChar;
        return a_sPath;
    }

protected:
    void SetUp() override
    {
        zCFreeAllocator::InitializeAll();
        zErrorStatus::ThreadInitialize();
        m_pFolder = std::make_unique<zCTestTempFolder>("zFilesTest");
        ASSERT_FALSE(m_pFolder->Path().empty());
        m_sSystemRoot = m_pFolder->Path() + "/";
        m_sRoot = ToEngine(m_sSystemRoot);
    }
    void TearDown() override
    {
        EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << TakeError();
        m_pFolder.reset();
        zErrorStatus::ThreadTerminate();
        zCFreeAllocator::TerminateAll();
    }

    // The engine path and the system path of an item of the folder ("a/b.txt").
    std::string Path(const std::string& a_sRelative) const { return m_sRoot + ToEngine(a_sRelative); }
    std::string SystemPath(const std::string& a_sRelative) const { return m_sSystemRoot + a_sRelative; }

    void WriteRaw(const std::string& a_sRelative, const std::string& a_sContent) const
    {
        std::filesystem::create_directories(std::filesystem::path(SystemPath(a_sRelative)).parent_path());
        std::ofstream oFile(SystemPath(a_sRelative), std::ios::binary);
        oFile << a_sContent;
    }
    std::string ReadRaw(const std::string& a_sRelative) const
    {
        std::ifstream oFile(SystemPath(a_sRelative), std::ios::binary);
        std::stringstream oContent;
        oContent << oFile.rdbuf();
        return oContent.str();
    }
    bool Exists(const std::string& a_sRelative) const { return std::filesystem::exists(SystemPath(a_sRelative)); }

    // The lines of the top error, newest first, then the error is removed.
    static std::string TakeError() { return zTakeErrorText(); }

    std::unique_ptr<zCTestTempFolder> m_pFolder;
    std::string m_sSystemRoot;
    std::string m_sRoot;
};
