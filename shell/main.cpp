#include "CommonArchives.h"
#include "Globals.h"
#include "HtmlScheme.h"
#include "StudioApp.h"

#include <CWinApp.h>

int main(int argc, char** argv)
{
    // The page engine must be set up before the Qt application exists.
    html::prepareHtmlEngine();
    html::setPageFoldersSource(&Globals::PageFolders);
    runtime::InstallArchiveReader();
    return RunApplication(argc, argv);
}
