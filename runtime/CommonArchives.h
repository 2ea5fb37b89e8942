#pragma once
// Loading of the shared image archives "<app>/dat/common/*.dat" into a subject's shared image store.
class CSharedImageStore;

namespace runtime {

// Reads every shared archive, in name order, into the store. An archive whose list can't be read ends the
// loading with a message; one whose extraction fails shows a message and the next archive follows. Where the
// screen shows dense pictures, their twin archives follow (DenseArchives.h).
void LoadSharedArchives(CSharedImageStore& store);

// Makes CSharedImageStore::s_pfnLoadCommonArchives reach LoadSharedArchives. Start-up calls it once,
// before the catalogue is read.
void InstallArchiveReader();

}  // namespace runtime
