#pragma once
// The shared pictures (ribbon, menus, tool buttons) the course build drew into the build folder, read once for
// the whole test binary, so that every component stands where and as large as it does in the program.
#include "CommonArchives.h"
#include "Globals.h"
#include "KM.h"

#include <string>

namespace testsupport {

inline CKM& courseSharedStore()
{
    static CKM* store = [] {
        auto* made = new CKM;  // kept for the binary's life: the questions of every test read from it
        const std::string savedPath = g_strAppPath;
        g_strAppPath = PELORIN_BUILD_DIR;
        runtime::LoadSharedArchives(*made);
        g_strAppPath = savedPath;
        return made;
    }();
    return *store;
}

}  // namespace testsupport
